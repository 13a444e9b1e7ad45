#include <gtest/gtest.h>

#include "kit/core/kit.h"
#include "kit/dialogs/calculator_engine.h"
#include "kit_fixture.h"

namespace ohmara {
namespace {

TEST(CalculatorEngine, Sequences) {
  struct Case {
    double start;
    const char* keys;
    const char* display;
  };
  const Case cases[] = {
      {0, "12*3=", "36"},
      {0, "1+2*3=", "9"},  // a plain calculator works left to right
      {0, "10-4-3=", "3"},
      {0, "7/2=", "3.5"},
      {0, "5+=", "10"},   // the shown number is the second operand
      {0, "2+*3=", "6"},  // a second operation replaces the first
      {0, "200+10%=", "220"},
      {0, "200-10%", "20"},
      {0, "50*10%=", "5"},
      {0, "45%", "0.45"},
      {0, "12S", "-12"},
      {0, "12=S", "-12"},
      {0, "12+5E3=", "15"},  // clear entry keeps the first number
      {0, "12+5C3=", "3"},   // clear forgets it
      {0, "123\b\b4", "14"},
      {0, "..5.5", "0.55"},
      {0, "0.1+0.2=", "0.3"},
      {0, "007", "7"},
      {0, "5/0=", "Error"},
      {0, "5/0=9", "Error"},  // until cleared
      {0, "5/0=C9", "9"},
      {42, "", "42"},
      {42, "+1=", "43"},
      {42, "7", "7"},  // typing replaces the starting value
      {0, "9999999999999999", "999999999999999"},
  };
  for (const Case& c : cases) {
    CalculatorEngine engine(c.start);
    for (const char* k = c.keys; *k != '\0'; ++k) engine.Press(*k);
    EXPECT_EQ(engine.Display(), c.display) << c.keys;
  }
}

TEST(CalculatorEngine, ResultCompletesTheOperation) {
  CalculatorEngine engine;
  for (char k : std::string("12*3")) engine.Press(k);
  EXPECT_EQ(engine.Result(), 36.0);
  CalculatorEngine broken;
  for (char k : std::string("1/0=")) broken.Press(k);
  EXPECT_EQ(broken.Result(), std::nullopt);
}

using KitCalculatorTest = KitTest;

TEST_F(KitCalculatorTest, TwelveTimesThreePastedGivesThirtySix) {
  double value = 0;
  backend.Keys("12x3").Key('p');
  EXPECT_EQ(PopUpCalculator(10, 1, 112, 7, value), 1);
  EXPECT_EQ(value, 36.0);
}

TEST_F(KitCalculatorTest, LeavingKeepsTheValue) {
  double value = 8;
  backend.Keys("12*3=").Key(27);
  EXPECT_EQ(PopUpCalculator(10, 1, 112, 7, value), 0);
  EXPECT_EQ(value, 8.0);
  backend.Click(12, 12, MouseButton::Right);
  EXPECT_EQ(PopUpCalculator(10, 1, 112, 7, value), 0);
}

TEST_F(KitCalculatorTest, ShowsTheValueAndWorksByMouse) {
  FillScreen(1, 1, 24, 80, 177, 63);
  const ScreenCells before = kit.Screen();
  double value = 2.5;
  // Box at rows 10..19, columns 1..24; pad rows on screen rows 13..16, keys from column 3 every
  // 4 columns; Paste and Exit on row 18.
  backend
      .Click(14, 15)  // "*"
      .Click(15, 3)   // "1"
      .Click(16, 3)   // "0"
      .Click(16, 19)  // "="
      .Key(27);
  EXPECT_EQ(PopUpCalculator(10, 1, 112, 7, value), 0);
  EXPECT_EQ(backend.Text(10, 1, 24), "╔═════ Calculator ═════╗");
  EXPECT_EQ(backend.Text(11, 1, 24), "║                  25  ║");
  EXPECT_EQ(backend.At(11, 5).attr, 7);
  EXPECT_EQ(backend.Text(13, 2, 20), " 7   8   9   /   C  ");
  EXPECT_EQ(backend.Text(16, 2, 20), " 0   .   +/- +   =  ");
  EXPECT_EQ(kit.Screen(), before);

  backend.Click(15, 3).Click(15, 7).Click(14, 19).Click(18, 3);  // 1 2 CE, then Paste
  EXPECT_EQ(PopUpCalculator(10, 1, 112, 7, value), 1);
  EXPECT_EQ(value, 0.0);
  backend.Keys("7").Click(16, 46);  // Exit, with the box centred at rows 8..17, columns 29..52
  EXPECT_EQ(PopUpCalculator(0, 0, 112, 7, value), 0);
}

}  // namespace
}  // namespace ohmara
