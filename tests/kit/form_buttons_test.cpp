#include <gtest/gtest.h>

#include "form_fixture.h"

namespace ohmara::form_test {
namespace {

using FormButtonsTest = FormTest;

// One of each field type: the edit field first, so that it is the active one.
std::vector<FieldRecord> EveryType() {
  FieldRecord list = Captioned(Field(9, FieldKind::ListBox, 6, 1, 3, 6, 20, 2), "Fuel", 0, 2);
  list.secondSize = 8;
  FieldRecord area = Field(5, FieldKind::ClickArea, 8, 30, 4, 6, 0, 0);
  area.secondSize = 2;
  return {
      Edit(1, 1, 1, 6, 6, 0, 2),
      Captioned(Field(2, FieldKind::PushButton, 1, 10, 9, 6, 2, 2), "Apply", 'p'),
      Captioned(Field(3, FieldKind::CheckBox, 2, 1, 8, 6, 4, 2), "Cool", 'C'),
      Captioned(Field(4, FieldKind::RadioButton, 3, 1, 7, 6, 6, 2), "Low", 'L', 1),
      Captioned(Field(11, FieldKind::RadioButton, 3, 12, 8, 6, 6, 2), "High", 'H', 1),
      area,
      Field(6, FieldKind::VerticalScrollBar, 1, 40, 5, 6, 8, 2),
      Field(7, FieldKind::HorizontalScrollBar, 7, 40, 6, 6, 10, 2),
      Captioned(Field(8, FieldKind::FramedPushButton, 4, 20, 6, 6, 12, 2), "OK", 'O'),
      list,
      Captioned(Field(10, FieldKind::RaisedPushButton, 1, 25, 8, 6, 14, 2), "Go", 'G'),
  };
}

TEST_F(FormButtonsTest, EveryFieldTypeIsDrawn) {
  SetValue(4, std::int16_t{1});
  SetValue(6, std::int16_t{2});
  SetValue(8, std::int16_t{2});
  SetValue(20, std::int16_t{2});
  SetFormList(2, {"Gas", "Oil", "Wood", "Coal"});
  Open(EveryType());
  EXPECT_EQ(Shown(1, 10, 9), "< Apply >");
  EXPECT_EQ(ShownAt(1, 13).attr, kActive);  // the hot letter in the active colour
  EXPECT_EQ(ShownAt(1, 12).attr, kNormal);
  EXPECT_EQ(Shown(2, 1, 8), "[X] Cool");
  EXPECT_EQ(Shown(3, 1, 7), "( ) Low");
  EXPECT_EQ(Shown(3, 12, 8), "(\x07) High");
  EXPECT_EQ(Shown(1, 25, 5), " Go \xDC");  // the raised button's shadow
  EXPECT_EQ(Shown(2, 26, 4), "\xDF\xDF\xDF\xDF");
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(Shown(r, 40, 1), std::string(1, "\x18\xB0\xB2\xB0\x19"[r - 1])) << r;
  }
  EXPECT_EQ(Shown(7, 40, 6), "\x1B\xB2\xB0\xB0\xB0\x1A");  // 0 shows as the first place
  EXPECT_EQ(Shown(4, 20, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(Shown(5, 20, 6), "\xB3 OK \xB3");
  EXPECT_EQ(Shown(6, 20, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(Shown(6, 1, 10),
            "\xDA"
            "Fuel\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(Shown(7, 1, 10), "\xB3Gas     \xB3");
  EXPECT_EQ(Shown(8, 2, 8), "Oil     ");
  EXPECT_EQ(ShownAt(8, 2).attr, kActive);  // the chosen row
  EXPECT_EQ(ShownAt(7, 2).attr, kNormal);
  EXPECT_EQ(Shown(8, 30, 4), "    ");  // a click area is not drawn
}

TEST_F(FormButtonsTest, ButtonsAnswerSpaceClicksAndHotLetters) {
  Open(EveryType());
  struct Step {
    std::vector<int> keys;
    int click[2];  // image row and column, or 0
    int event;
    int field;
  };
  const Step steps[] = {
      {{kAltC}, {0, 0}, kEventCheckBoxToggled, 3}, {{' '}, {0, 0}, kEventCheckBoxToggled, 3},
      {{}, {2, 2}, kEventCheckBoxToggled, 3},      {{'h'}, {0, 0}, kEventRadioChosen, 11},
      {{}, {3, 2}, kEventRadioChosen, 4},          {{'p'}, {0, 0}, kEventButtonPressed, 2},
      {{kEnter}, {0, 0}, kEventButtonPressed, 2},  {{}, {5, 22}, kEventButtonPressed, 8},
      {{}, {2, 27}, kEventButtonPressed, 10},  // the raised button's shadow row counts
      {{}, {9, 33}, kEventClickArea, 5},
  };
  std::vector<std::int16_t> checks, radios;
  for (const Step& s : steps) {
    for (int key : s.keys) backend.Key(key);
    if (s.click[0] != 0) ClickOn(s.click[0], s.click[1]);
    const std::vector<int> codes = Run();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), s.event) << s.field;
    EXPECT_EQ(LastFormField(), s.field);
    checks.push_back(Value<std::int16_t>(4));
    radios.push_back(Value<std::int16_t>(6));
  }
  EXPECT_EQ(checks, (std::vector<std::int16_t>{1, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(radios, (std::vector<std::int16_t>{0, 0, 0, 2, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Shown(3, 1, 2), "(\x07");
  EXPECT_EQ(Shown(3, 12, 2), "( ");
  EXPECT_EQ(ActiveFormField(), 10);  // a click area never becomes active
}

TEST_F(FormButtonsTest, ListBoxesAndScrollBarsMoveTheirValues) {
  SetFormList(2, {"Gas", "Oil", "Wood", "Coal", "Sun"});
  Open(EveryType());
  ClickOn(8, 3);  // the second row of the list
  EXPECT_EQ(Run(), (std::vector<int>{kEventListRowChosen, kEventLeftRelease}));
  EXPECT_EQ(Value<std::int16_t>(20), 2);
  EXPECT_EQ(Press({kDown, kDown, kDown}),
            (std::vector<int>{kEventListRowChosen, kEventListRowChosen, kEventListRowChosen}));
  EXPECT_EQ(Value<std::int16_t>(20), 5);
  EXPECT_EQ(Shown(7, 2, 4), "Wood");  // scrolled so that the chosen row shows
  EXPECT_EQ(Shown(9, 2, 4), "Sun ");
  EXPECT_EQ(Press({kDown}), (std::vector<int>{}));  // already the last row
  Press({kHome});
  EXPECT_EQ(Value<std::int16_t>(20), 1);

  for (int i = 0; i < 3; ++i) ClickOn(5, 40);  // the vertical bar's down arrow
  ClickOn(1, 40);                              // its up arrow
  std::vector<int> moves;
  for (int i = 0; i < 4; ++i) moves.insert(moves.end(), {kEventScrollBarMoved, kEventLeftRelease});
  EXPECT_EQ(Run(), moves);
  EXPECT_EQ(Value<std::int16_t>(8), 2);
  EXPECT_EQ(Shown(3, 40, 1), "\xB2");
  // Dragging the horizontal bar's thumb along its track.
  backend.Mouse(kTop + 6, kLeftColumn + 40, MouseButton::Left, MouseAction::Press)
      .Mouse(kTop + 6, kLeftColumn + 43, MouseButton::Left, MouseAction::Move)
      .Mouse(kTop + 6, kLeftColumn + 43, MouseButton::Left, MouseAction::Release);
  Run();
  EXPECT_EQ(Value<std::int16_t>(10), 4);
  EXPECT_EQ(Shown(7, 40, 6), "\x1B\xB0\xB0\xB0\xB2\x1A");
}

TEST_F(FormButtonsTest, MonochromeKeepsFieldsReadableAndTheActiveOneApart) {
  backend.SetMonochrome(true);
  FieldRecord plain = Edit(1, 1, 1, 4, 1, 0, 4);
  plain.normalColour = 0x1F;
  plain.activeColour = 0x1E;  // both bright text on blue: alike in black and white
  FieldRecord hidden = Edit(2, 2, 1, 4, 1, 4, 4);
  hidden.normalColour = 0x11;  // text in the background's colour
  Open({plain, hidden});
  EXPECT_EQ(ShownAt(1, 1).attr, 0x70);
  EXPECT_EQ(ShownAt(2, 1).attr, 0x07);
  Press({kTab});
  EXPECT_EQ(ShownAt(1, 1).attr, 0x0F);
}

}  // namespace
}  // namespace ohmara::form_test
