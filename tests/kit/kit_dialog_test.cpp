#include <gtest/gtest.h>

#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit_fixture.h"

namespace ohmara {
namespace {

class KitDialogTest : public KitTest {
 protected:
  void SetUp() override { FillScreen(1, 1, 24, 80, 177, 63); }

  int AskQuit() {
    return ShowDialog(0, 0, 112, 127, "Are you sure you want to quit?", "Yes", 'Y', "No", 'N');
  }
};

TEST_F(KitDialogTest, BoxIsCentredWithPromptLineAndButtons) {
  const ScreenCells before = kit.Screen();
  backend.Key(27);
  EXPECT_EQ(AskQuit(), 0);
  // 7 rows, prompt + 4 = 34 columns wide, centred: rows 10..16, columns 24..57.
  EXPECT_EQ(backend.Text(10, 24, 34), "┌────────────────────────────────┐");
  EXPECT_EQ(backend.Text(11, 24, 34), "│ Are you sure you want to quit? │");
  EXPECT_EQ(backend.Text(13, 24, 34), "├────────────────────────────────┤");
  EXPECT_EQ(backend.Text(14, 24, 34), "│        < Yes >  < No >         │");
  EXPECT_EQ(backend.At(11, 30).attr, 112);
  EXPECT_EQ(backend.At(14, 42).attr, 127);   // "< No >", not the focused button
  EXPECT_EQ(backend.At(14, 44).attr, 0x74);  // its hot letter
  EXPECT_EQ(backend.At(17, 57).attr, 0x08);  // shadow
  EXPECT_EQ(kit.Screen(), before);           // all restored
}

TEST_F(KitDialogTest, AnswersByKeyHotLetterAndEscape) {
  struct Case {
    std::vector<int> keys;
    int result;
  };
  const Case cases[] = {
      {{13}, 1},                      // Enter on the first button
      {{9, 13}, 2},                   // Tab to the second
      {{keys::kRight, 13}, 2},        // Right
      {{9, keys::kShiftTab, 13}, 1},  // Tab and Shift+Tab
      {{'n'}, 2},                     // hot letters in either case
      {{'Y'}, 1},
      {{'q', 27}, 0},  // other letters do nothing; Escape gives 0
  };
  for (const Case& c : cases) {
    for (int key : c.keys) backend.Key(key);
    EXPECT_EQ(AskQuit(), c.result);
    EXPECT_EQ(backend.ScriptLeft(), 0u);
  }
}

TEST_F(KitDialogTest, AnswersByMouse) {
  backend.Click(14, 45);  // on "< No >"
  EXPECT_EQ(AskQuit(), 2);
  backend
      .Mouse(14, 36, MouseButton::Left, MouseAction::Press)    // on "< Yes >" ...
      .Mouse(14, 40, MouseButton::Left, MouseAction::Release)  // ... let go elsewhere
      .Click(3, 3)                                             // outside the box
      .Click(14, 36, MouseButton::Right);                      // the right button is Escape
  EXPECT_EQ(AskQuit(), 0);
}

TEST_F(KitDialogTest, EmptyFirstButtonGivesALoneOk) {
  backend.Key('o');
  EXPECT_EQ(ShowDialog(0, 0, 112, 127, "The result was: 36"), 1);
  EXPECT_EQ(backend.Text(14, 30, 22), "│       < OK >       │");
  backend.Key(13);
  EXPECT_EQ(ShowDialog(0, 0, 112, 127, "Message", "", 0, "Ignored", 'I'), 1);
  EXPECT_NE(backend.Row(14).find("< OK >"), std::string::npos);
  EXPECT_EQ(backend.Row(14).find("Ignored"), std::string::npos);
}

TEST_F(KitDialogTest, ThreeButtonsWidenTheBox) {
  backend.Key('c');
  EXPECT_EQ(ShowDialog(0, 0, 112, 127, "Go?", "Alpha", 'A', "Beta", 'B', "Gamma", 'C'), 3);
  EXPECT_NE(backend.Row(14).find("< Alpha >  < Beta >  < Gamma >"), std::string::npos);
}

TEST_F(KitDialogTest, ClockRunsWhileTheDialogWaits) {
  ShowClock(0, 1, 71, 23, true);
  backend.WaitMilliseconds(2000).Key(27);
  EXPECT_EQ(AskQuit(), 0);
  EXPECT_EQ(backend.Text(1, 71, 8), "09:00:02");
}

}  // namespace
}  // namespace ohmara
