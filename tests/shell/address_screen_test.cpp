#include "app/address_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/run_state.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "records/address_config_text.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

using namespace keys;

class AddressScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    InstallSupportFiles();
    ASSERT_TRUE(StartUp());
  }
  std::string Line(int index) const {
    return std::string(CurrentRunState().address.Line(index), AddressRecord::kLineLength);
  }
  static std::string Padded(std::string text) {
    text.resize(AddressRecord::kLineLength, ' ');
    return text;
  }
  void Run() {
    RunAddressScreen();
    EXPECT_EQ(backend.ScriptLeft(), 0u);
  }
};

TEST_F(AddressScreenTest, SavedLinesComeBackAtTheNextStart) {
  backend.Keys("John Smith").Key(kTab).Keys("12 Main St").Key(kF3).Key(' ');
  Run();
  EXPECT_TRUE(EverShown(" Screen saved"));
  EXPECT_TRUE(EverShown("F2 = Clear the current screen"));
  const std::string saved = test::ReadAll("homevolt.cfg");
  ASSERT_EQ(saved.size(), 343u);
  EXPECT_EQ(saved, AddressConfigText(CurrentRunState().address));
  EXPECT_EQ(saved.substr(0, 38), "\"" + Padded("John Smith") + "\",");
  EXPECT_EQ(saved.substr(76, 3), std::string("\"\0\0", 3));  // never typed: code 0 as held

  std::memset(static_cast<void*>(&CurrentRunState().address), 'x', sizeof(AddressRecord));
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(Line(0), Padded("John Smith"));
  EXPECT_EQ(Line(1), Padded("12 Main St"));
  backend.Key(kEscape).Key('y');
  Run();
  const std::string screen = backend.TextAtInput(backend.ScreensAtInput().size() - 2, 8, 1, 80) +
                             backend.TextAtInput(backend.ScreensAtInput().size() - 2, 9, 1, 80);
  EXPECT_NE(screen.find("John Smith"), std::string::npos) << screen;
  EXPECT_NE(screen.find("12 Main St"), std::string::npos) << screen;
}

TEST_F(AddressScreenTest, ScreenSavedNoticeClosesAfterOneSecond) {
  backend.Keys("A").Key(kF3).WaitTicks(40);
  RunAddressScreen();
  EXPECT_EQ(backend.ScriptLeft(), 1u);  // the notice did not wait it all out
  EXPECT_GE(backend.NowMilliseconds(), 950);
  EXPECT_LE(backend.NowMilliseconds(), 1100);
  EXPECT_TRUE(std::filesystem::exists("homevolt.cfg"));
}

TEST_F(AddressScreenTest, F2EmptiesEveryLineWithoutAsking) {
  std::memset(static_cast<void*>(&CurrentRunState().address), 'x', sizeof(AddressRecord));
  backend.Key(kF2).Key(kEscape).Key('y');
  Run();
  for (int i = 0; i < AddressRecord::kLineCount; ++i) EXPECT_EQ(Line(i), Padded("")) << i;
  EXPECT_FALSE(EverShown("You are about to CLEAR"));
  EXPECT_FALSE(std::filesystem::exists("homevolt.cfg"));
}

TEST_F(AddressScreenTest, EscapeAsksAndLeavingKeepsTheLinesUnsaved) {
  backend.Keys("Kept")
      .Key(kEscape)
      .Key('n')
      .Key(kEscape)
      .Key(kEscape)
      .Keys(" too")
      .Click(10, 10, MouseButton::Right)
      .Key('y');
  Run();
  EXPECT_TRUE(EverShown("Exit to main menu?"));
  EXPECT_EQ(Line(0), Padded("Kept too"));  // the screen stayed after No and after Escape
  EXPECT_FALSE(std::filesystem::exists("homevolt.cfg"));
}

TEST_F(AddressScreenTest, TooLittleRoomKeepsTheOldFile) {
  test::WriteAll("homevolt.cfg", "old");
  disk->SetFreeBytes(4999);
  backend.Keys("New").Key(kF3).Key('k');
  Run();
  EXPECT_TRUE(EverShown("Insufficient Disk Space"));
  EXPECT_FALSE(EverShown(" Screen saved"));
  EXPECT_EQ(test::ReadAll("homevolt.cfg"), "old");
}

TEST_F(AddressScreenTest, AFileThatCannotBeWrittenIsReportedAndTheScreenStays) {
  std::filesystem::create_directory("homevolt.cfg");  // cannot be replaced by a file
  backend.Keys("Lines").Key(kF3).Key(kEnter).Key(kEscape).Key('y');
  Run();
  EXPECT_TRUE(EverShown("Not saved: homevolt.cfg"));
  EXPECT_FALSE(EverShown(" Screen saved"));
  EXPECT_TRUE(std::filesystem::is_directory("homevolt.cfg"));
  EXPECT_EQ(Line(0), Padded("Lines"));
}

}  // namespace
}  // namespace ohmara::shell_test
