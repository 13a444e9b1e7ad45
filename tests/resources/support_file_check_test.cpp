#include "resources/support_file_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "resource_test_files.h"

namespace ohmara {
namespace {

std::string BuiltFile(const char* name) {
  return testing::ReadBytes(std::filesystem::path(OHMARA_BUILD_DIR) / "resources" / name);
}

std::string Patched(std::string bytes, std::size_t at, std::string_view patch) {
  return bytes.replace(at, patch.size(), patch);
}

std::uint16_t Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

TEST(SupportFileCheck, FindsDamageInAnyEntryAndNamesIt) {
  const std::string help = BuiltFile("HOMEVOLT.HLP");
  const std::string api = BuiltFile("HOMEVOLT.API");
  ASSERT_GT(help.size(), 1000u);
  ASSERT_GT(api.size(), 1000u);
  EXPECT_EQ(CheckHelpFileBytes(help, "HOMEVOLT.HLP"), "");
  EXPECT_EQ(CheckScreenDefinitionBytes(api, "HOMEVOLT.API"), "");

  // The last screen cut short; screen 12's index entry pointing outside the file.
  const unsigned screens = Word(help, 80);
  std::string damage = CheckHelpFileBytes(help.substr(0, help.size() - 10), "HOMEVOLT.HLP");
  EXPECT_TRUE(damage.starts_with("HOMEVOLT.HLP: screen ")) << damage;
  damage = CheckHelpFileBytes(Patched(help, 82 + 4 * 12, "\xFF\xFF\xFF\x7F"), "HOMEVOLT.HLP");
  EXPECT_TRUE(damage.starts_with("HOMEVOLT.HLP: screen 12 is damaged: its position")) << damage;
  EXPECT_GT(screens, 12u);

  // The last entry's index word beyond the end; the file cut inside its last entry.
  const std::size_t sections = Word(api, 84);
  std::size_t entries = 0;
  for (std::size_t s = 0; s < sections; ++s) entries += Word(api, 86 + 2 * s);
  const std::size_t lastWord = 86 + 2 * sections + 2 * (entries - 1);
  damage = CheckScreenDefinitionBytes(Patched(api, lastWord, "\xFF\xFF"), "HOMEVOLT.API");
  EXPECT_TRUE(damage.starts_with("HOMEVOLT.API: the index is damaged: the position of ")) << damage;
  damage = CheckScreenDefinitionBytes(api.substr(0, 200), "HOMEVOLT.API");
  EXPECT_TRUE(damage.starts_with("HOMEVOLT.API: ")) << damage;
  EXPECT_NE(CheckScreenDefinitionBytes("", "HOMEVOLT.API"), "");
  EXPECT_NE(CheckHelpFileBytes("", "HOMEVOLT.HLP"), "");
}

}  // namespace
}  // namespace ohmara
