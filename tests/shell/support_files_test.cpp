#include "shell/support_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../machine/printer_test_support.h"

namespace ohmara {
namespace {

namespace fs = std::filesystem;

// Three folders in search order, each holding the support files a case names.
class SupportFilesTest : public ::testing::Test {
 protected:
  void Place(const std::vector<std::vector<const char*>>& present) {
    folders.clear();
    for (std::size_t i = 0; i < present.size(); ++i) {
      const fs::path folder = root.path() / std::to_string(i);
      fs::remove_all(folder);
      fs::create_directories(folder);
      for (const char* name : present[i]) test::WriteAll(folder / name, "x");
      folders.push_back({folder.string(), "folder " + std::to_string(i)});
    }
  }

  test::TempFolder root;
  std::vector<SupportFolder> folders;
};

TEST_F(SupportFilesTest, TheFirstFolderHoldingBothFilesIsUsed) {
  struct Case {
    std::vector<std::vector<const char*>> present;
    int expected;  // -1: none
  };
  const Case cases[] = {
      {{{"HOMEVOLT.API", "HOMEVOLT.HLP"}, {"HOMEVOLT.API", "HOMEVOLT.HLP"}, {}}, 0},
      {{{"HOMEVOLT.API"}, {"HOMEVOLT.API", "HOMEVOLT.HLP"}, {}}, 1},
      {{{}, {"HOMEVOLT.HLP"}, {"HOMEVOLT.API", "HOMEVOLT.HLP"}}, 2},
      {{{"HOMEVOLT.API"}, {"HOMEVOLT.HLP"}, {}}, -1},
  };
  for (const Case& c : cases) {
    Place(c.present);
    const auto found = FindSupportFiles(folders);
    if (c.expected < 0) {
      EXPECT_FALSE(found) << found->path;
    } else {
      ASSERT_TRUE(found);
      EXPECT_EQ(found->path, folders[c.expected].path);
    }
  }
}

TEST_F(SupportFilesTest, TheMessageNamesTheFilesAndEveryFolderLookedIn) {
  Place({{"HOMEVOLT.API"}, {}});
  const std::string text = MissingSupportFilesDetails(folders);
  EXPECT_NE(text.find(folders[0].path + " (folder 0): HOMEVOLT.HLP not found\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find(folders[1].path + " (folder 1): both not found\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("set OHMARA_DATA"), std::string::npos) << text;
  // A file there but unreadable is told from a missing one.
  fs::permissions(folders[0].path + "/HOMEVOLT.API", fs::perms::none);
  if (::access((folders[0].path + "/HOMEVOLT.API").c_str(), R_OK) != 0) {
    EXPECT_NE(MissingSupportFilesDetails(folders).find(
                  "(folder 0): HOMEVOLT.API not readable, HOMEVOLT.HLP not found"),
              std::string::npos);
  }
}

TEST(SupportFolders, TheCurrentFolderThenOhmaraDataThenTheInstalledShare) {
  const char* before = std::getenv("OHMARA_DATA");
  const std::string saved = before == nullptr ? "" : before;
  ::setenv("OHMARA_DATA", "/somewhere/data", 1);
  const std::vector<SupportFolder> folders = SupportFolders();
  ASSERT_GE(folders.size(), 3u);
  EXPECT_EQ(folders[0].path, "");
  EXPECT_EQ(folders[1].path, "/somewhere/data");
  EXPECT_EQ(folders.back().path, OHMARA_INSTALLED_DATA_FOR_TESTS);
  ::unsetenv("OHMARA_DATA");
  EXPECT_EQ(SupportFolders()[1].why, "installed");
  if (before != nullptr) ::setenv("OHMARA_DATA", saved.c_str(), 1);
}

}  // namespace
}  // namespace ohmara
