#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "../machine/printer_test_support.h"
#include "app/machine_services.h"
#include "app/run_state.h"
#include "kit/core/window_kit.h"
#include "kit/headless/headless_backend.h"

namespace ohmara::shell_test {

// A printer whose status the test sets (one status per question, the last one kept) and whose
// jobs it reads back.
class FakePrinter : public Printer {
 public:
  std::deque<unsigned char> statuses{kPrinterReadyStatus};
  std::string jobs;
  std::string failure;                  // what Print answers
  std::function<void()> whilePrinting;  // runs as a job arrives
  int statusQuestions = 0;

  unsigned char Status() override {
    ++statusQuestions;
    const unsigned char status = statuses.front();
    if (statuses.size() > 1) statuses.pop_front();
    return status;
  }
  std::string Print(std::string_view job) override {
    if (whilePrinting) whilePrinting();
    if (failure.empty()) jobs += job;
    return failure;
  }
  std::string reason;   // NotReadyReason
  std::string outcome;  // JobOutcome
  std::string advice;   // TakeOneTimeAdvice, once
  std::string NotReadyReason() override { return reason; }
  std::string JobOutcome() override { return outcome; }
  std::string TakeOneTimeAdvice() override { return std::exchange(advice, {}); }
};

class FakeDisk : public DiskSpace {
 public:
  std::optional<DiskFigures> figures = DiskFigures{1000000, 8, 512, 500000};
  std::optional<DiskFigures> Figures(int) override { return figures; }
  void SetFreeBytes(std::uint64_t bytes) { figures = DiskFigures{1000000, 1, 1, bytes}; }
};

class FakeInterpreter : public CommandInterpreter {
 public:
  int runs = 0;
  std::string failure;
  std::function<void()> whileRunning;
  std::string Run() override {
    ++runs;
    if (whileRunning) whileRunning();
    return failure;
  }
};

// A headless kit and a fresh run state made current, a folder of its own as the current
// directory, and fakes on the run's printer port, disk figures and command interpreter.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    run.services.firstParallelPort = std::make_unique<FakePrinter>();
    printer = static_cast<FakePrinter*>(run.services.firstParallelPort.get());
    run.services.disk = std::make_unique<FakeDisk>();
    disk = static_cast<FakeDisk*>(run.services.disk.get());
    run.services.commandInterpreter = std::make_unique<FakeInterpreter>();
    interpreter = static_cast<FakeInterpreter*>(run.services.commandInterpreter.get());
  }
  ~ShellTest() override { std::filesystem::current_path(previousFolder_); }

  // The support files the build generated, copied into the test's folder.
  static void InstallSupportFiles() {
    for (const char* name : {"HOMEVOLT.API", "HOMEVOLT.HLP"}) {
      std::filesystem::copy_file(std::filesystem::path(OHMARA_BUILD_DIR) / "resources" / name, name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  // A row of the kit's screen as code page 437 bytes.
  std::string ScreenRow(int row) const {
    std::string bytes;
    for (const Cell& cell : kit.Screen()[row - 1]) bytes.push_back(static_cast<char>(cell.ch));
    return bytes;
  }

  // True when the text stood on a row of the screen as any scripted input was read, or stands
  // on the screen now.
  bool EverShown(std::string_view text) const {
    auto in = [text](const ScreenCells& screen) {
      for (int row = 0; row < kScreenRows; ++row) {
        std::string bytes;
        for (const Cell& cell : screen[row]) bytes.push_back(static_cast<char>(cell.ch));
        if (bytes.find(text) != std::string::npos) return true;
      }
      return false;
    };
    for (const ScreenCells& screen : backend.ScreensAtInput()) {
      if (in(screen)) return true;
    }
    return in(kit.Screen());
  }

  // Rows 1 to 24 hold the desktop pattern.
  bool DesktopShown() const {
    for (int row = 0; row < 24; ++row) {
      for (const Cell& cell : kit.Screen()[row]) {
        if (cell.ch != 177 || cell.attr != 63) return false;
      }
    }
    return true;
  }

  test::TempFolder folder;
  HeadlessBackend backend;
  WindowKit kit{backend};
  CurrentKit current{kit};
  RunState run;
  CurrentRun currentRun{run};
  FakePrinter* printer = nullptr;
  FakeDisk* disk = nullptr;
  FakeInterpreter* interpreter = nullptr;

 private:
  std::filesystem::path previousFolder_;
};

}  // namespace ohmara::shell_test
