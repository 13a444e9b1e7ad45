#include "kit/terminal/terminal_guard.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace ohmara {
namespace {

// The guard writes its reset sequence to standard error here, where the death test reads it.
void ArmOnStandardError() {
  termios modes{};
  tcgetattr(STDERR_FILENO, &modes);  // leaves a developer's terminal as it is
  terminal_guard::Install();
  terminal_guard::Arm(STDERR_FILENO, modes, "<terminal reset>");
}

TEST(TerminalGuardDeathTest, RestoresTheTerminalAndLetsTheSignalEndTheProgram) {
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGABRT, SIGSEGV}) {
    EXPECT_EXIT(
        {
          ArmOnStandardError();
          raise(signalNumber);
        },
        testing::KilledBySignal(signalNumber), "<terminal reset>")
        << "signal " << signalNumber;
  }
}

TEST(TerminalGuardDeathTest, LeavesTheTerminalAloneWhileAChildHasIt) {
  EXPECT_EXIT(
      {
        ArmOnStandardError();
        terminal_guard::HandOver();
        raise(SIGINT);  // Ctrl+C meant for the child
        raise(SIGQUIT);
        [[maybe_unused]] const auto written = write(STDERR_FILENO, "still here", 10);
        raise(SIGTERM);
      },
      testing::KilledBySignal(SIGTERM), "^still here$");
}

TEST(TerminalGuardDeathTest, WritesNothingOnceUninstalled) {
  EXPECT_EXIT(
      {
        ArmOnStandardError();
        terminal_guard::Uninstall();
        raise(SIGTERM);
      },
      testing::KilledBySignal(SIGTERM), "^$");
}

TEST(TerminalGuard, DropsPaddingFromCapabilities) {
  EXPECT_EQ(WithoutPadding("\033[m\017$<2>"), "\033[m\017");
  EXPECT_EQ(WithoutPadding("\033[?1049l"), "\033[?1049l");
  EXPECT_EQ(WithoutPadding("a$<5*/>b$<"), "ab$<");
}

}  // namespace
}  // namespace ohmara
