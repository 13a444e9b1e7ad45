#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp437.h"
#include "base/file_replace.h"

namespace ohmara {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Cp437, ConvertsBothWays) {
  const std::string bytes = "A\x01\xB3\xC9\xE1\xFB";
  EXPECT_EQ(Cp437ToUtf8(bytes, Cp437Controls::AsGlyphs), "A☺│╔ß√");
  EXPECT_EQ(Cp437ToUtf8("a\r\n"), "a\r\n");
  EXPECT_EQ(Utf8ToCp437("A☺│╔ß√"), bytes);
  EXPECT_EQ(Utf8ToCp437("caf\xC3\xA9"), std::string("caf\x82"));
  EXPECT_FALSE(Utf8ToCp437("\xE2\x82\xAC"));  // the euro sign has no code page 437 byte
  EXPECT_FALSE(Utf8ToCp437("\xC3"));          // cut in the middle of a character
}

TEST(ReplaceFile, WritesWholeFileAndKeepsOldOneOnFailure) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("ohmara-replace-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "report.txt";

  EXPECT_EQ(ReplaceFile(file.string(), "first\r\n"), "");
  EXPECT_EQ(ReplaceFile(file.string(), "second\r\n"), "");
  EXPECT_EQ(ReadAll(file), "second\r\n");

  // A folder that does not exist: the failure is reported and nothing is left behind.
  const auto missing = dir / "no-such-folder" / "report.txt";
  EXPECT_NE(ReplaceFile(missing.string(), "x"), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::remove_all(dir);
}

// A folder of the test's own, removed at the end.
class ReplaceFileFolder : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_),
                                                  std::filesystem::directory_iterator()));
  }
  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("ohmara-replace-" + std::to_string(::getpid()));
};

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST_F(ReplaceFileFolder, KeepsTheModeAndRefusesReadOnlyFiles) {
  const auto file = dir_ / "REPORT.TXT";
  ASSERT_EQ(ReplaceFile(file.string(), "old\r\n"), "");
  ::chmod(file.c_str(), 0640);
  ASSERT_EQ(ReplaceFile(file.string(), "new\r\n"), "");
  EXPECT_EQ(ModeOf(file), 0640u);

  // Read-only is refused even where the system would let this user replace it (root).
  ::chmod(file.c_str(), 0444);
  const std::string refused = ReplaceFile(file.string(), "lost\r\n");
  EXPECT_NE(refused.find("read-only"), std::string::npos) << refused;
  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_EQ(ModeOf(file), 0444u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplaceFileFolder, WritesThroughSymbolicLinksToTheTarget) {
  std::filesystem::create_directories(dir_ / "kept");
  const auto target = dir_ / "kept" / "real.txt";
  ASSERT_EQ(ReplaceFile(target.string(), "old\r\n"), "");
  std::filesystem::create_symlink("kept/real.txt", dir_ / "relative");  // relative to its folder
  std::filesystem::create_symlink(dir_ / "relative", dir_ / "chain");   // a link to a link
  std::filesystem::create_symlink(dir_ / "kept" / "new.txt", dir_ / "dangling");

  ASSERT_EQ(ReplaceFile((dir_ / "chain").string(), "through\r\n"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "chain"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "relative"));
  EXPECT_EQ(ReadAll(target), "through\r\n");
  ASSERT_EQ(ReplaceFile((dir_ / "dangling").string(), "made\r\n"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(ReadAll(dir_ / "kept" / "new.txt"), "made\r\n");

  std::filesystem::create_symlink("loop", dir_ / "loop");
  EXPECT_NE(ReplaceFile((dir_ / "loop").string(), "x"), "");
}

TEST_F(ReplaceFileFolder, RemovesOnlyTheSaveFilesOfProgramsThatEnded) {
  // A process id that no longer runs: a child that has ended and been waited for.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  int status = 0;
  ::waitpid(ended, &status, 0);
  const std::string dead = std::string(kSavingMark) + std::to_string(ended) + "-a1B2c3";
  const std::string alive = std::string(kSavingMark) + std::to_string(::getppid()) + "-a1B2c3";
  for (const std::string& name : {"homevolt.cfg" + dead, "REPORT.TXT" + dead, "REPORT.TXT" + alive,
                                  "REPORT.TXT" + dead + "x", dead, std::string("REPORT.TXT")}) {
    std::ofstream(dir_ / name) << "x";
  }
  EXPECT_EQ(RemoveStaleSaveFiles(dir_.string()), 2);
  EXPECT_FALSE(std::filesystem::exists(dir_ / ("homevolt.cfg" + dead)));
  EXPECT_FALSE(std::filesystem::exists(dir_ / ("REPORT.TXT" + dead)));
  EXPECT_EQ(Entries(), 4u);  // the running program's, the look-alikes and the report
}

}  // namespace
}  // namespace ohmara
