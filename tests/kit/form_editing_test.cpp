#include <gtest/gtest.h>

#include <cstdint>

#include "form_fixture.h"

namespace ohmara::form_test {
namespace {

class FormEditingTest : public FormTest {
 protected:
  void Reopen(const std::vector<FieldRecord>& fields) {
    if (kit.IsOpen(1)) CloseWindow(1);
    Open(fields);
  }
  int ChangedCells(const ScreenCells& before, const ScreenCells& after) const {
    int changed = 0;
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) changed += before[r][c] == after[r][c] ? 0 : 1;
    }
    return changed;
  }
};

TEST_F(FormEditingTest, KeysEditTheTextInPlace) {
  struct Case {
    const char* start;
    std::vector<int> keys;
    const char* stored;
  };
  const Case cases[] = {
      {"ABCD    ", {'X'}, "XABCD   "},  // the cursor starts at the left, inserting
      {"ABCD    ", {kEnd, 'E'}, "ABCDE   "},
      {"ABCD    ", {kInsert, 'X', 'Y', kInsert}, "XYCD    "},  // overwriting
      {"ABCD    ", {kRight, kBackspace}, "BCD     "},
      {"ABCD    ", {kRight, kDelete}, "ACD     "},
      {"ABCD    ", {kEnd, kLeft, kLeft, 'z'}, "ABzCD   "},
      {"ABCD    ", {kEnd, kHome, kDelete, kDelete}, "CD      "},
      {"ABCDEFGH", {'X'}, "ABCDEFGH"},  // full: nothing is pushed off the end
      {"ABCDEFGH", {kInsert, kEnd, 'X', kInsert}, "ABCDEFGX"},
  };
  for (const Case& c : cases) {
    SetBytes(0, c.start);
    Reopen({Edit(1, 1, 1, 8, 1, 0, 8)});
    Press(c.keys);
    EXPECT_EQ(Bytes(0, 8), c.stored) << c.start;
    EXPECT_EQ(Shown(1, 1, 8), c.stored) << c.start;
  }
}

TEST_F(FormEditingTest, TheFirstKeyTypedIntoANumberReplacesIt) {
  struct NumberCase {
    std::vector<int> keys;
    std::int32_t stored;
  };
  const NumberCase cases[] = {
      {{'5'}, 5},
      {{'5', '6'}, 56},
      {{kEnd, '5'}, 12345},  // moving first keeps the value to edit
      {{kEnd, kBackspace}, 123},
      {{kHome, kDelete}, 234},
      {{'x', '7'}, 7},  // a refused key does not start the typing
  };
  for (const NumberCase& c : cases) {
    SetValue(0, std::int32_t{1234});
    Reopen({Edit(1, 1, 1, 8, 7, 0, 4)});
    Press(c.keys);
    EXPECT_EQ(Value<std::int32_t>(0), c.stored);
  }
}

TEST_F(FormEditingTest, ANumberRefusesLettersAndASecondPointWithABeep) {
  struct Case {
    std::vector<int> keys;
    double stored;
    int beeps;
  };
  const Case cases[] = {
      {{'1', '.', '2', '.', '3'}, 1.23, 1},
      {{'1', 'e', '3'}, 13, 1},  // the refused letter is heard, not silently dropped
      {{'.', '5', kHome, kInsert, '.', kInsert}, 0.5, 0},  // overwriting the point keeps one
      {{'2', '.', '5', kHome, '.'}, 2.5, 1},
  };
  for (const Case& c : cases) {
    SetValue(0, 0.0);
    Reopen({Edit(1, 1, 1, 8, 9, 0, 8, 2)});
    const int before = backend.Beeps();
    Press(c.keys);
    EXPECT_DOUBLE_EQ(Value<double>(0), c.stored) << c.keys.size();
    EXPECT_EQ(backend.Beeps() - before, c.beeps) << c.keys.size();
  }
}

TEST_F(FormEditingTest, TheRecordHoldsWhatWasTypedBeforeTheProgramActs) {
  DefineHotKey(1, kF10);
  Open({Edit(1, 1, 1, 8, 9, 0, 8, 2), Edit(2, 2, 1, 8, 1, 8, 8)});
  backend.Keys("12").Key(kF10);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventFieldChanged);
  EXPECT_EQ(LastFormField(), 1);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventFieldChanged);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventHotKey);  // a calculate key sees the 12
  EXPECT_EQ(Value<double>(0), 12.0);
  EXPECT_EQ(Shown(1, 1, 8), "12      ");  // still being typed

  backend.Key('3').Key(kEscape);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventFieldChanged);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEscape);
  EXPECT_EQ(Value<double>(0), 123.0);

  SetIdleTicks(18);
  backend.Key('4').WaitTicks(20);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventFieldChanged);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventIdle);
  EXPECT_EQ(Value<double>(0), 1234.0);

  // Leaving the field shows the number through its template.
  backend.Key(kTab);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventFieldEntered);
  EXPECT_EQ(Shown(1, 1, 8), " 1234.00");
}

TEST_F(FormEditingTest, ARedrawKeepsTypingUnlessTheProgramChangedTheValue) {
  Open({Edit(1, 1, 1, 8, 6, 0, 2)});
  Type("12");
  RedrawForm();  // a calculation that left the value alone
  Type("3");
  EXPECT_EQ(Value<std::int16_t>(0), 123);
  EXPECT_EQ(Shown(1, 1, 8), "123     ");

  SetValue(0, std::int16_t{500});  // a calculation that brought it to its limit
  RedrawForm();
  EXPECT_EQ(Shown(1, 1, 8), "     500");
  Type("4");
  EXPECT_EQ(Value<std::int16_t>(0), 4);
}

TEST_F(FormEditingTest, ATypedDigitChangesOneCellAndMovesTheCursor) {
  Open({Edit(1, 1, 1, 10, 9, 0, 8, 2), Edit(2, 2, 1, 10, 9, 8, 8, 2)});
  Type("12");
  const int column = backend.CursorColumn();
  Type("3");
  EXPECT_EQ(ChangedCells(backend.ScreensAtInput().back(), backend.Screen()), 1);
  EXPECT_EQ(backend.CursorColumn(), column + 1);
  EXPECT_EQ(backend.CursorRow(), kTop);
  EXPECT_TRUE(backend.CursorVisible());
}

TEST_F(FormEditingTest, TheCursorLeavesWithTheForm) {
  Open({Edit(1, 1, 1, 10, 1, 0, 10)});
  Type("a");
  EXPECT_TRUE(backend.CursorVisible());
  OpenWindow(2, 5, 20, 0x70, 1, 0, 0, 581);  // a window of the program above the form
  ShowWindow(2, 10, 10, 0, 0);
  Type("b");
  EXPECT_FALSE(backend.CursorVisible());
  EXPECT_EQ(Bytes(0, 2), "a ");  // the form does not take keys from below another window
  CloseWindow(2);
  Type("b");
  EXPECT_TRUE(backend.CursorVisible());
  EXPECT_EQ(Bytes(0, 2), "ab");
}

}  // namespace
}  // namespace ohmara::form_test
