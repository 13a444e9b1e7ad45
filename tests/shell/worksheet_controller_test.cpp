#include "app/worksheet_controller.h"

#include <gtest/gtest.h>

#include "app/run_state.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

using namespace keys;

int ownKeyRuns = 0;
bool ownKeyOnAddressScreen = false;

void CountRun(WorksheetController& worksheet) {
  ++ownKeyRuns;
  ownKeyOnAddressScreen = worksheet.OnAddressScreen();
}

constexpr WorksheetKey kOwnKeys[] = {{AltLetter('J'), CountRun}};

// A worksheet of its own on the circuit directory's screen and form, with one key added.
WorksheetVariant TestVariant() {
  WorksheetVariant v;
  v.screen = 7;
  v.monochromeScreen = 55;
  v.form = 3;
  v.record = []() -> std::span<std::byte> {
    return std::as_writable_bytes(std::span(&CurrentRunState().circuitDirectory.record, 1));
  };
  v.keyLine = " test key line";
  v.pointerRow = 2;
  v.pointerColumn = 1;
  v.setDefaults = [] {};
  v.clear = [](CalculationScreen&) {};
  v.keys = kOwnKeys;
  return v;
}

TEST_F(ShellTest, AWorksheetsOwnKeyRunsOnBothScreensAndIsGoneOnceItIsLeft) {
  InstallSupportFiles();
  ASSERT_TRUE(StartUp());
  ownKeyRuns = 0;
  backend.Key(AltLetter('J')).Key(kF5).Key(AltLetter('J')).Key(kEscape).Key('y');
  const WorksheetVariant variant = TestVariant();
  WorksheetController(variant).Run();
  EXPECT_EQ(ownKeyRuns, 2);
  EXPECT_TRUE(ownKeyOnAddressScreen);
  EXPECT_EQ(backend.TextAtInput(0, 25, 1, 14), " test key line");

  // The main screen gets the keys back: neither the worksheet's own key nor F2 is a hot key.
  backend.Key(AltLetter('J')).Key(kF2);
  EXPECT_NE(GetEvent(kWaitEvent), kEventHotKey);
  EXPECT_NE(GetEvent(kWaitEvent), kEventHotKey);
  EXPECT_EQ(ownKeyRuns, 2);
}

}  // namespace
}  // namespace ohmara::shell_test
