#include <gtest/gtest.h>

#include "form_fixture.h"

namespace ohmara::form_test {
namespace {

class FormNavigationTest : public FormTest {
 protected:
  // Field numbers are not in reading order on purpose; 3 is display-only and 5 hidden.
  void SetUp() override {
    FormTest::SetUp();
    std::vector<FieldRecord> fields = {
        Edit(1, 1, 20, 5, 1, 0, 5),
        Edit(2, 1, 1, 5, 1, 5, 5),
        Edit(3, 2, 1, 5, 1, 10, 5),
        Edit(4, 2, 20, 5, 1, 15, 5),
        Edit(5, 3, 10, 5, 1, 20, 5),
        Captioned(Field(6, FieldKind::CheckBox, 3, 1, 8, 6, 30, 2), "Cool", 'c'),
        Captioned(Field(7, FieldKind::PushButton, 4, 20, 9, 6, 32, 2), "Apply", 'A'),
    };
    fields[2].enabled = 0;
    fields[4].enabled = -1;
    for (FieldRecord& f : fields) f.helpNumber = static_cast<std::int16_t>(100 + f.fieldNumber);
    SetBytes(0, "one  two  threefour five ");
    Open(fields);
  }
};

TEST_F(FormNavigationTest, KeysWalkTheEnabledFieldsInReadingOrder) {
  EXPECT_EQ(ActiveFormField(), 2);  // the first field of the top row
  EXPECT_EQ(HelpContext(), 102);
  struct Step {
    int key;
    int event;
    int active;
  };
  const Step steps[] = {
      {kTab, kEventFieldEntered, 1},      {kTab, kEventFieldEntered, 4},
      {kTab, kEventFieldEntered, 6},      {kTab, kEventFieldEntered, 7},
      {kTab, kEventFieldEntered, 2},      {kShiftTab, kEventFieldEntered, 7},
      {kShiftTab, kEventFieldEntered, 6}, {kUp, kEventFieldEntered, 4},
      {kUp, kEventFieldEntered, 1},       {kUp, kEventUp, 1},  // nothing above: the kit's event
      {kEnter, kEventFieldEntered, 4},    {kDown, kEventFieldEntered, 6},
      {kDown, kEventFieldEntered, 7},     {kDown, kEventDown, 7},
      {kLeft, kEventFieldEntered, 6},     {kRight, kEventFieldEntered, 7},
  };
  for (const Step& s : steps) {
    backend.Key(s.key);
    EXPECT_EQ(Run(), std::vector<int>{s.event}) << s.key;
    EXPECT_EQ(ActiveFormField(), s.active) << s.key;
    EXPECT_EQ(HelpContext(), 100 + s.active);
  }
  EXPECT_EQ(LastFormField(), 7);
}

TEST_F(FormNavigationTest, TheArrowsLeaveAnEditFieldAtItsEnds) {
  Press({kRight, kRight, kRight, kRight});  // within "two"
  EXPECT_EQ(ActiveFormField(), 2);
  Press({kRight});
  EXPECT_EQ(ActiveFormField(), 1);
  Press({kLeft});
  EXPECT_EQ(ActiveFormField(), 2);
}

TEST_F(FormNavigationTest, DisabledFieldsAreShownAndHiddenOnesAreNot) {
  EXPECT_EQ(Shown(2, 1, 5), "three");
  EXPECT_EQ(Shown(3, 10, 5), "     ");
  ClickOn(2, 2);
  EXPECT_EQ(Run(), std::vector<int>({kEventLeftPress, kEventLeftRelease}));
  EXPECT_EQ(ActiveFormField(), 2);

  SetFieldEnabled(5, 1);
  EXPECT_EQ(Shown(3, 10, 5), "five ");
  SetFieldEnabled(3, 1);
  Press({kDown});
  EXPECT_EQ(ActiveFormField(), 3);
  SetFieldEnabled(3, -1);  // the active field hides: the next one takes over
  EXPECT_EQ(Shown(2, 1, 5), "     ");
  EXPECT_EQ(ActiveFormField(), 4);
}

TEST_F(FormNavigationTest, AClickMakesAFieldActive) {
  ClickOn(2, 22);
  EXPECT_EQ(Run(), std::vector<int>({kEventFieldEntered, kEventLeftRelease}));
  EXPECT_EQ(ActiveFormField(), 4);
  EXPECT_EQ(ShownAt(2, 20).attr, kActive);
  EXPECT_EQ(ShownAt(1, 1).attr, kNormal);
  Type("X");  // the cursor went where the click was
  EXPECT_EQ(Bytes(15, 5), "foXur");
}

TEST_F(FormNavigationTest, HotLettersNeedAltInsideAnEditField) {
  Type("c");  // typed into field 2
  EXPECT_EQ(Bytes(5, 5), "ctwo ");
  EXPECT_EQ(ActiveFormField(), 2);
  backend.Key(kAltC);
  EXPECT_EQ(Run(), std::vector<int>{kEventCheckBoxToggled});
  EXPECT_EQ(ActiveFormField(), 6);
  EXPECT_EQ(Value<std::int16_t>(30), 1);
  EXPECT_EQ(Type("a"), std::vector<int>{kEventButtonPressed});  // away from an edit field
  EXPECT_EQ(ActiveFormField(), 7);
  EXPECT_EQ(Type("C"), std::vector<int>{kEventCheckBoxToggled});
  EXPECT_EQ(Value<std::int16_t>(30), 0);
  EXPECT_EQ(Type("q"), std::vector<int>{kEventOtherKey});  // no field has it
}

TEST(FormScrollingTest, ATallWideFormScrollsToTheActiveField) {
  HeadlessBackend backend;
  WindowKit kit{backend};
  CurrentKit current{kit};
  InitForms();
  std::array<std::byte, 64> record{};
  OpenWindow(1, 32, 102, 0x1F, 1, 0, 0, 581);  // 30 rows and 100 columns inside
  ShowWindow(1, 3, 5, 7, 42);                  // 5 rows and 40 columns shown
  SetFormBuffer(record);
  kit.Forms().LoadForm(
      Form{{Edit(1, 1, 1, 4, 1, 0, 4), Edit(2, 12, 60, 4, 1, 4, 4), Edit(3, 30, 97, 4, 1, 8, 4)}},
      1);
  RedrawForm();
  backend.Key(kTab).Key('a').Key(kTab).Key('b').Key(kShiftTab).Key(kShiftTab).Key('c');
  // Where the view stands after each event.
  std::vector<std::pair<int, int>> views;
  for (int i = 0; i < 7; ++i) {
    GetEvent(kWaitEvent);
    views.emplace_back(kit.Window(1).scrollRow, kit.Window(1).scrollColumn);
  }
  const std::vector<std::pair<int, int>> expected = {{7, 23},  {7, 23}, {25, 60}, {25, 60},
                                                     {11, 59}, {0, 0},  {0, 0}};
  EXPECT_EQ(views, expected);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()), 12), "c   a   b   ");
  // The field shows on the screen where the window's view of it is.
  backend.Key(kTab);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventFieldEntered);
  EXPECT_THROW(GetEvent(kWaitEvent), std::runtime_error);
  EXPECT_EQ(backend.CursorRow(), 4 + 11 - 7);
  EXPECT_EQ(backend.CursorColumn(), 6 + 59 - 23);
}

}  // namespace
}  // namespace ohmara::form_test
