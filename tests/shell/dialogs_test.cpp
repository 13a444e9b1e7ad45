#include "app/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/desktop.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

class DialogsTest : public ShellTest {
 protected:
  void SetUp() override {
    DrawDesktop();
    MouseInit();
  }
};

TEST_F(DialogsTest, YesNoIsTrueOnlyForYesAndPlacesThePointer) {
  struct Case {
    std::vector<int> keys;
    bool yes;
  };
  const Case cases[] = {
      {{'y'}, true},
      {{'Y'}, true},
      {{keys::kEnter}, true},  // Enter picks the first button, Yes
      {{'n'}, false},
      {{keys::kEscape}, false},
      {{keys::kTab, keys::kEnter}, false},
  };
  for (const Case& c : cases) {
    for (int key : c.keys) backend.Key(key);
    MoveMouseTo(1, 1);
    EXPECT_EQ(AskYesNo(kLeavePrompt, kLeavePointerColumn), c.yes);
    EXPECT_EQ(LastMouseRow(), 15);
    EXPECT_EQ(LastMouseColumn(), 38);
    EXPECT_EQ(backend.ScriptLeft(), 0u);
  }
  EXPECT_TRUE(EverShown("Exit to main menu?"));
  EXPECT_TRUE(EverShown("< Yes >  < No >"));
  backend.Key('n');
  AskYesNo(kClearAddressPrompt, kClearPointerColumn);
  EXPECT_EQ(LastMouseColumn(), 34);
  EXPECT_TRUE(DesktopShown());  // the box took nothing with it
}

TEST_F(DialogsTest, MessageHasOneOkButton) {
  backend.Key(keys::kEnter);
  ShowMessage("The result was: 42");
  const std::string row = backend.TextAtInput(0, 14, 1, 80);
  EXPECT_NE(row.find("< OK >"), std::string::npos) << row;
  EXPECT_EQ(row.find("<", row.find("< OK >") + 1), std::string::npos) << row;
  EXPECT_TRUE(EverShown("The result was: 42"));
}

TEST_F(DialogsTest, WorksheetPrinterRule) {
  constexpr unsigned char kOff = kPrinterSelected;  // selected but busy: not ready
  struct Case {
    const char* what;
    std::vector<unsigned char> statuses;
    std::vector<int> keys;
    bool print;
  };
  const Case cases[] = {
      {"ready at once: no question", {kPrinterReadyStatus}, {}, true},
      {"switched on, then Ready", {kOff, kPrinterReadyStatus}, {'r'}, true},
      {"Ready while still off: no second question, a message", {kOff}, {'r', 13}, false},
      {"Exit", {kOff, kPrinterReadyStatus}, {'e'}, false},
      {"Escape", {kOff, kPrinterReadyStatus}, {keys::kEscape}, false},
      {"out of paper", {kPrinterReadyStatus | kPrinterPaperOut}, {'e'}, false},
      {"error bit", {kPrinterReadyStatus | kPrinterError}, {'e'}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer->statuses.assign(c.statuses.begin(), c.statuses.end());
    for (int key : c.keys) backend.Key(key);
    EXPECT_EQ(EnsurePrinterReady(kPrinterPointerColumn), c.print);
    EXPECT_EQ(backend.ScriptLeft(), 0u);
    if (!c.keys.empty()) {
      EXPECT_EQ(LastMouseColumn(), 37);
    }
  }
  EXPECT_TRUE(EverShown("Turn on or enable printer"));
  EXPECT_TRUE(EverShown("< Ready >  < Exit >"));
}

TEST_F(DialogsTest, BlankFormPrinterRuleShowsThePointerAndRepaintsOnNo) {
  printer->statuses = {kPrinterSelected};
  ShowMouse();
  HideMouse();  // as the main menu leaves it
  FillScreen(5, 5, 6, 20, 'X', 7);
  backend.Key('e');
  EXPECT_FALSE(EnsurePrinterReady(38, PrinterRule::BlankForm));
  EXPECT_EQ(LastMouseColumn(), 38);
  EXPECT_TRUE(DesktopShown());
  EXPECT_FALSE(kit.MousePointerVisible());

  printer->statuses = {kPrinterSelected, kPrinterReadyStatus};
  backend.Key('r');
  EXPECT_TRUE(EnsurePrinterReady(37, PrinterRule::BlankForm));
  EXPECT_TRUE(kit.MousePointerVisible());  // shown for the question
}

TEST_F(DialogsTest, PrinterQuestionSaysWhyAndReadyThatFailsExplains) {
  printer->statuses = {kPrinterSelected};
  printer->reason = "The CUPS printer q is paused";
  printer->advice = "OHMARA_PRINTER=lpt1 names no printer\nUse cups, ...";
  backend.Key(13).Key('r').Key(13);  // the advice, the question, the message
  EXPECT_FALSE(EnsurePrinterReady(kPrinterPointerColumn));
  EXPECT_EQ(backend.ScriptLeft(), 0u);
  // The advice comes first, both of its lines in one box.
  EXPECT_NE(backend.TextAtInput(0, 11, 1, 80).find("OHMARA_PRINTER=lpt1 names no printer"),
            std::string::npos);
  EXPECT_NE(backend.TextAtInput(0, 12, 1, 80).find("Use cups, ..."), std::string::npos);
  // The question on its row, the reason on the row under it.
  EXPECT_NE(backend.TextAtInput(1, 11, 1, 80).find("Turn on or enable printer"), std::string::npos);
  EXPECT_NE(backend.TextAtInput(1, 12, 1, 80).find("The CUPS printer q is paused"),
            std::string::npos);
  EXPECT_NE(backend.TextAtInput(2, 11, 1, 80).find(kNothingPrinted), std::string::npos);
  EXPECT_NE(backend.TextAtInput(2, 12, 1, 80).find("The CUPS printer q is paused"),
            std::string::npos);

  // The advice is heard once; a printer without a reason keeps the box as it always was.
  printer->reason.clear();
  backend.Key('e');
  EXPECT_FALSE(EnsurePrinterReady(kPrinterPointerColumn));
  EXPECT_EQ(backend.ScriptLeft(), 0u);
  EXPECT_NE(backend.TextAtInput(3, 11, 1, 80).find("Turn on or enable printer"), std::string::npos);
  const std::string under = backend.TextAtInput(3, 12, 1, 80);
  EXPECT_TRUE(std::none_of(under.begin(), under.end(), [](char c) { return std::isalpha(c); }))
      << under;
}

}  // namespace
}  // namespace ohmara::shell_test
