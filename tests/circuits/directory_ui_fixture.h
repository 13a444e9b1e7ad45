#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../shell/shell_fixture.h"
#include "app/run_state.h"
#include "circuits/circuit_directory_controller.h"
#include "content_compiler.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "records/circuit_directory.h"
#include "shell/start_up.h"

namespace ohmara::directory_ui_test {

using namespace keys;

// Tabs from the panel name (the field a visit starts in) to description n.
inline int TabsToDescription(int n) { return 5 + n; }

// The program started in a folder of its own with the support files built from content/, the
// directory and address lines as a fresh run has them, a fake printer, and a fixed date.
class DirectoryUiTest : public shell_test::ShellTest {
 protected:
  DirectoryUiTest() {
    const CompiledContent content = CompileContent(
        std::filesystem::path(OHMARA_TEST_DATA).parent_path().parent_path() / "content");
    EXPECT_EQ(WriteResourceFiles(content, folder.path()), "");
    backend.SetTimeOfDay({10, 0, 0, 2024, 3, 1});
    EXPECT_TRUE(StartUp());
  }

  // One visit over the keys scripted so far, which must leave it.
  void Visit() {
    RunCircuitDirectory();
    EXPECT_EQ(backend.ScriptLeft(), 0u) << "the visit ended before its keys were read";
  }
  void Keys(std::initializer_list<int> keys) {
    for (int key : keys) backend.Key(key);
  }
  void Tabs(int count) {
    for (int i = 0; i < count; ++i) backend.Key(kTab);
  }
  // Escape, then Yes to "Exit to main menu?".
  void Leave() { Keys({kEscape, 'y'}); }

  CircuitDirectory& Directory() { return CurrentRunState().circuitDirectory.record; }
  static std::string Description(const CircuitDirectory& d, int n) {
    return std::string(d.circuitDescription[n - 1], CircuitDirectory::kDescriptionLength);
  }
};

}  // namespace ohmara::directory_ui_test
