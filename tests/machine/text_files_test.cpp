#include <gtest/gtest.h>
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

}  // namespace
}  // namespace ohmara
