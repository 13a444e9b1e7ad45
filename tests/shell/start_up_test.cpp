#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/notices.h"
#include "app/run_state.h"
#include "app/stored_screens.h"
#include "base/fatal.h"
#include "base/file_replace.h"
#include "kit/core/kit.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

class StartUpTest : public ShellTest {
 protected:
  // Start-up reads every entry of the two files: sound ones are needed.
  void PlaceSupportFiles() { InstallSupportFiles(); }
  std::string Line(int index) const {
    return std::string(CurrentRunState().address.Line(index), AddressRecord::kLineLength);
  }
};

TEST_F(StartUpTest, WithoutEitherSupportFileItSaysSoAndStops) {
  for (const char* present : {"", "HOMEVOLT.API", "HOMEVOLT.HLP"}) {
    SCOPED_TRACE(present);
    std::filesystem::remove("HOMEVOLT.API");
    std::filesystem::remove("HOMEVOLT.HLP");
    if (*present != '\0') test::WriteAll(present, "x");
    FillScreen(1, 1, 25, 80, 'X', 7);
    EXPECT_FALSE(StartUp());
    EXPECT_EQ(backend.ScriptLeft(), 0u);
    EXPECT_EQ(kit.Screen()[0][0].ch, 'C');
    std::string first;
    for (const Cell& cell : kit.Screen()[0]) first.push_back(static_cast<char>(cell.ch));
    EXPECT_EQ(first, std::string(kMissingSupportFilesMessage) + std::string(50, ' '));
    for (int row = 1; row < kScreenRows; ++row) {
      for (const Cell& cell : kit.Screen()[row]) ASSERT_EQ(cell.ch, ' ');
    }
  }
}

TEST_F(StartUpTest, PreparesTheKitDesktopAndClock) {
  PlaceSupportFiles();
  ASSERT_TRUE(StartUp());
  const KitCapacities& capacities = kit.Capacities();
  EXPECT_EQ(capacities.windows, 5);
  EXPECT_EQ(capacities.windowStack, 6);
  EXPECT_EQ(capacities.imageWords, 32001);
  EXPECT_EQ(capacities.workWords, 8192);
  EXPECT_EQ(capacities.menus, 10);
  EXPECT_EQ(capacities.menuItems, 7);
  EXPECT_EQ(capacities.formFields, 100);
  EXPECT_EQ(kit.IdleTicks(), 18);
  EXPECT_EQ(CurrentRunState().helpFile.displayMode, 2);
  EXPECT_EQ(CurrentRunState().helpFile.fileName, "HOMEVOLT.HLP");
  ShowScreenNow();
  EXPECT_EQ(backend.Text(1, 71, 8), "09:00:00");
  EXPECT_EQ(backend.At(1, 71).attr, 23);
  EXPECT_EQ(backend.At(2, 1).ch, 177);
  EXPECT_EQ(backend.At(24, 80).attr, 63);
}

TEST_F(StartUpTest, WithoutConfigurationTheLinesStayCodeZeroAndNoFileIsMade) {
  PlaceSupportFiles();
  std::memset(static_cast<void*>(&CurrentRunState().address), 'x', sizeof(AddressRecord));
  ASSERT_TRUE(StartUp());
  for (char c : std::string_view(CurrentRunState().address.Line(0), sizeof(AddressRecord))) {
    ASSERT_EQ(c, '\0');
  }
  EXPECT_FALSE(std::filesystem::exists("homevolt.cfg"));
}

TEST_F(StartUpTest, ConfigurationLinesAreFittedToThirtyFiveCharacters) {
  PlaceSupportFiles();
  const std::string longLine(40, 'L');
  test::WriteAll("homevolt.cfg", "\"Short\",\"" + longLine + "\",\"" + std::string(35, 'C') +
                                     "\",\"\",\"\",\"\",\"\",\"\",\"Nine\"\r\n");
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(Line(0), "Short" + std::string(30, ' '));
  EXPECT_EQ(Line(1), std::string(35, 'L'));
  EXPECT_EQ(Line(2), std::string(35, 'C'));
  EXPECT_EQ(Line(3), std::string(35, ' '));
  EXPECT_EQ(Line(8), "Nine" + std::string(31, ' '));
}

TEST_F(StartUpTest, ADamagedSupportFileStopsTheStartNamingFileAndEntry) {
  PlaceSupportFiles();
  const std::string help = test::ReadAll("HOMEVOLT.HLP");
  std::filesystem::remove("HOMEVOLT.HLP");  // a copy of its own, not the build's
  test::WriteAll("HOMEVOLT.HLP", help.substr(0, help.size() - 10));
  try {
    StartUp();
    ADD_FAILURE() << "a truncated help file was accepted";
  } catch (const FatalError& error) {
    const std::string message = error.what();
    EXPECT_TRUE(message.starts_with("HOMEVOLT.HLP: screen ")) << message;
    EXPECT_NE(message.find("replace the file"), std::string::npos) << message;
  }
}

TEST_F(StartUpTest, SaveFilesLeftByAKilledRunAreRemoved) {
  PlaceSupportFiles();
  const std::string stale =
      std::string("homevolt.cfg") + std::string(kSavingMark) + "999999999-Ab1Cd2";
  test::WriteAll(stale, "complete, never renamed");
  ASSERT_TRUE(StartUp());
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_FALSE(std::filesystem::exists("homevolt.cfg"));
}

TEST_F(StartUpTest, AHelpPageDamagedDuringTheRunSaysHelpIsNotAvailable) {
  PlaceSupportFiles();
  ASSERT_TRUE(StartUp());
  std::string help = test::ReadAll("HOMEVOLT.HLP");
  std::filesystem::remove("HOMEVOLT.HLP");
  help.replace(82 + 4 * kFileNameRulesPage, 4, "\xFF\xFF\xFF\x7F");  // its index entry
  test::WriteAll("HOMEVOLT.HLP", help);
  backend.Key(13);
  ShowHelpPage(kFileNameRulesPage);
  EXPECT_EQ(backend.ScriptLeft(), 0u);
  EXPECT_TRUE(EverShown(std::string(kHelpNotAvailable)));
  EXPECT_EQ(TopWindow(), 0);  // nothing left open
}

}  // namespace
}  // namespace ohmara::shell_test
