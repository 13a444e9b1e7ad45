#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "machine/system/clock.h"
#include "machine/system/command_interpreter.h"
#include "machine/system/disk_space.h"
#include "machine/system/files.h"
#include "printer_test_support.h"

namespace ohmara {
namespace {

TEST(FileExists, GivesZeroOrMinusTheSystemsErrorCode) {
  const test::TempFolder folder;
  test::WriteAll(folder / "HOMEVOLT.API", "x");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(FileExists(folder / "HOMEVOLT.API"), 0);
  EXPECT_EQ(FileExists(folder / "pipe"), 0);  // opened without waiting for a writer
  EXPECT_EQ(FileExists(folder / "MISSING.TXT"), -ENOENT);
  EXPECT_EQ(FileExists(folder / "MISSING/REPORT"), -ENOENT);
  EXPECT_EQ(FileExists(folder.path().string()), -EISDIR);
  EXPECT_EQ(FileExists(""), -ENOENT);
}

TEST(DiskFreeSpace, GivesTheCurrentFileSystemInSixtyFourBits) {
  FileSystemSpace disk;
  const std::optional<DiskFigures> figures = disk.Figures(0);
  ASSERT_TRUE(figures);
  struct statvfs info {};
  ASSERT_EQ(::statvfs(".", &info), 0);
  EXPECT_EQ(figures->TotalBytes(), std::uint64_t{info.f_blocks} * info.f_frsize);
  EXPECT_EQ(figures->bytesPerSector * figures->sectorsPerCluster, info.f_frsize);
  EXPECT_LE(figures->freeClusters, figures->totalClusters);
  EXPECT_FALSE(disk.Figures(3));  // no drive C: beside the current one

  // A 2 TB disk: the products pass 32 bits and must still come out whole.
  const DiskFigures big{488378646, 8, 512, 300000000};
  EXPECT_EQ(big.TotalBytes(), 2000398934016u);
  EXPECT_EQ(big.FreeBytes(), 1228800000000u);
}

TEST(Clock, GivesTheDateAndTimeAsReportsAndTheScreenShowThem) {
  FixedClock clock(TimeOfDay{9, 5, 3, 2026, 3, 7});
  EXPECT_EQ(DateText(clock.Now()), "03-07-2026");
  EXPECT_EQ(TimeText(clock.Now()), "09:05:03");
  EXPECT_EQ(DateText({23, 59, 59, 1999, 12, 31}), "12-31-1999");

  const TimeOfDay now = SystemClock().Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
  EXPECT_EQ(DateText(now).size(), 10u);
}

// Sets SHELL for one test and puts the old value back.
class ShellSetting {
 public:
  explicit ShellSetting(const std::string& shell) {
    if (const char* old = std::getenv("SHELL")) old_ = old;
    ::setenv("SHELL", shell.c_str(), 1);
  }
  ~ShellSetting() {
    if (old_) {
      ::setenv("SHELL", old_->c_str(), 1);
    } else {
      ::unsetenv("SHELL");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST(CommandInterpreter, RunsTheUsersShellAndWaitsForIt) {
  const test::TempFolder folder;
  const std::string shell = folder / "shell";
  const std::string marker = folder / "marker";
  // Ctrl+C reaches both the program and the shell: the program must live on, and the shell
  // must get the keyboard signals back (here it interrupts itself and ends at once).
  test::WriteAll(shell, "#!/bin/sh\necho started > '" + marker +
                            "'\nkill -INT $PPID\nkill -QUIT $PPID\nsleep 0.2\n"
                            "kill -INT $$\necho survived >> '" +
                            marker + "'\n");
  std::filesystem::permissions(shell, std::filesystem::perms::owner_all);

  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  {
    const ShellSetting setting(shell);
    EXPECT_EQ(CommandInterpreterPath(), shell);
    EXPECT_EQ(SystemCommandInterpreter().Run(), "");
  }
  EXPECT_EQ(test::ReadAll(marker), "started\n");
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);

  const ShellSetting missing(folder / "no-such-shell");
  EXPECT_NE(SystemCommandInterpreter().Run().find("no-such-shell"), std::string::npos);
}

TEST(CommandInterpreter, ShellsThatAllowItStartWithExitDefined) {
  // Stand-ins named after the shells report the start-up file they were handed.
  const test::TempFolder folder;
  const std::string report = folder / "report";
  struct Case {
    const char* name;
    const char* body;
    const char* expected;
  };
  const Case cases[] = {
      {"bash", "[ \"$1\" = --rcfile ] && grep -c 'alias EXIT=exit' \"$2\"", "1\n"},
      {"sh", "grep -c 'alias EXIT=exit' \"$ENV\"; echo \"$OHMARA_USER_ENV\"", "1\n/home/u/.shrc\n"},
      {"zsh", "echo \"$# ${ENV-unset}\"", "0 /home/u/.shrc\n"},  // left as it is
  };
  const char* oldEnv = std::getenv("ENV");
  ::setenv("ENV", "/home/u/.shrc", 1);
  for (const Case& c : cases) {
    const std::string shell = folder / c.name;
    test::WriteAll(shell, std::string("#!/bin/sh\n{ ") + c.body + "; } > '" + report + "'\n");
    std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
    const ShellSetting setting(shell);
    EXPECT_EQ(SystemCommandInterpreter().Run(), "") << c.name;
    EXPECT_EQ(test::ReadAll(report), c.expected) << c.name;
  }
  if (oldEnv) {
    ::setenv("ENV", oldEnv, 1);
  } else {
    ::unsetenv("ENV");
  }
}

TEST(CommandInterpreter, FallsBackToBinSh) {
  const ShellSetting empty("");
  EXPECT_EQ(CommandInterpreterPath(), "/bin/sh");
}

}  // namespace
}  // namespace ohmara
