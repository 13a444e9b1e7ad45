#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "demand/demand_controller.h"
#include "demand_fixtures.h"
#include "demand_ui_fixture.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "reports/calculate_demand.h"
#include "reports/demand_report.h"
#include "reports/report_sink.h"
#include "shell/start_up.h"

namespace ohmara::demand_ui_test {
namespace {

using namespace keys;
constexpr int kNotReady = 0x10;

// Where fields of form 1 stand on the screen: the window's inside starts at row 3, column 2.
struct Place {
  int row, column, width;
};
constexpr Place kSquareFeet{3, 15, 6};
constexpr Place kCookingUnit1{5, 43, 5};
constexpr Place kMotor1Volts{8, 15, 3};
constexpr Place kDemandWatts{12, 72, 7};
constexpr Place kGeneralAmps{13, 72, 7};
constexpr Place kOptionalTotal{16, 72, 7};
constexpr Place kOptionalAmps{17, 72, 7};

constexpr std::string_view kManual = " Manual Calculate   ";
constexpr std::string_view kAutomatic = " Automatic Calculate ";
constexpr std::string_view kKeyLine =
    " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc ";

class DemandControllerTest : public DemandUiTest {
 protected:
  void SetUp() override {
    backend.SetTimeOfDay({9, 0, 0, 2026, 3, 7});
    ASSERT_TRUE(StartUp());
  }

  DemandWorksheet& Sheet() { return CurrentRunState().demand.worksheet; }

  // Adds a key to the script and gives its number among the scripted inputs, so that the
  // screen as it stood when the key was read can be looked at.
  std::size_t Key(int key) {
    backend.Key(key);
    return inputs_++;
  }
  std::size_t RightButton() {
    backend.Mouse(10, 10, MouseButton::Right, MouseAction::Press);
    return inputs_++;
  }
  void Keys(std::string_view text) {
    for (char c : text) Key(static_cast<unsigned char>(c));
  }
  void Leave() {
    Key(kEscape);
    Key('y');
  }
  void Run() {
    RunDemandWorksheet();
    EXPECT_EQ(backend.ScriptLeft(), 0u);
  }
  std::string At(std::size_t input, const Place& p) const {
    return backend.TextAtInput(input, p.row, p.column, p.width);
  }
  std::string RowAt(std::size_t input, int row) const {
    return backend.TextAtInput(input, row, 1, 80);
  }
  // The mode text on row 1 as that input was read.
  bool ModeShown(std::size_t input, std::string_view text) const {
    return backend.TextAtInput(input, 1, 3, static_cast<int>(text.size())) == text;
  }
  // True when the text stood on some row of the screen as that input was read.
  bool ShownAt(std::size_t input, std::string_view text) const {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (RowAt(input, row).find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::size_t inputs_ = 0;
};

TEST_F(DemandControllerTest, OpeningShowsVoltsModeAndKeysAndKeepsValuesBetweenOpenings) {
  for (int i = 0; i < 12; ++i) Key(kTab);  // to motor 1's volts
  Keys("230");
  const std::size_t typed = Key(kEscape);
  Key('y');
  Run();
  EXPECT_EQ(At(0, kMotor1Volts), "120");
  EXPECT_TRUE(ModeShown(0, kManual));
  EXPECT_EQ(RowAt(0, 25), kKeyLine);
  EXPECT_EQ(At(typed, kMotor1Volts), "230");
  EXPECT_EQ(+Sheet().motors[0].motorVolts, 230);
  EXPECT_EQ(+Sheet().motors[1].motorVolts, 120);

  const std::size_t again = Key(kEscape);
  Key('y');
  Run();
  EXPECT_EQ(At(again, kMotor1Volts), "230");
}

TEST_F(DemandControllerTest, CalculateKeyShowsTheResults) {
  Sheet() = test::CompleteWorksheet();
  Key(F(10));
  const std::size_t after = Key(kEscape);
  Key('y');
  Run();
  EXPECT_EQ(At(after, kDemandWatts), "  38338");
  EXPECT_EQ(At(after, kGeneralAmps), "    160");
  EXPECT_EQ(At(after, kOptionalTotal), "  27614");
  EXPECT_EQ(At(after, kOptionalAmps), "    115");
  EXPECT_EQ(RowAt(after, 25), kKeyLine);
}

TEST_F(DemandControllerTest, BackToManualModeTheDesktopReturnsAfterTheShorterText) {
  Key(F(3));
  Key(F(3));
  const std::size_t manual = Key(kEscape);
  Key('y');
  Run();
  EXPECT_TRUE(ModeShown(manual, kManual));
  const int after = 3 + static_cast<int>(kManual.size());
  EXPECT_EQ(backend.TextAtInput(manual, 1, after, 1), "▒");  // not the automatic text's blank
}

TEST_F(DemandControllerTest, AutomaticModeRecalculatesWhenTheKeyboardRests) {
  for (const bool automatic : {false, true}) {
    CurrentRunState().demand = DemandRunState{};
    if (automatic) Key(F(3));
    for (int i = 0; i < 8; ++i) Key(kTab);  // to cooking unit 1
    Keys("60000");
    backend.WaitTicks(40);
    const std::size_t rested = Key(kEscape);
    Key('y');
    Run();
    SCOPED_TRACE(automatic ? "automatic" : "manual");
    EXPECT_TRUE(ModeShown(rested, automatic ? kAutomatic : kManual));
    // Above 50000 a cooking unit is limited, then one over 8750 W counts as 12000.
    EXPECT_EQ(At(rested, kCookingUnit1), automatic ? "12000" : "60000");
    EXPECT_EQ(+Sheet().cookingUnitWatts[0], automatic ? 12000 : 60000);
  }
}

TEST_F(DemandControllerTest, AddressScreenSuspendsAutomaticModeUntilF6) {
  Key(F(3));
  const std::size_t onAddress = Key(F(5));
  const std::size_t switched = Key(F(3));  // does nothing on the address screen
  const std::size_t back = Key(F(6));
  const std::size_t demand = Key(kEscape);
  Key('y');
  Run();
  EXPECT_TRUE(ModeShown(onAddress, kAutomatic));
  EXPECT_TRUE(ShownAt(switched, "Report Heading"));
  EXPECT_EQ(RowAt(switched, 1).find("Calculate"), std::string::npos);
  EXPECT_EQ(RowAt(back, 1).find("Calculate"), std::string::npos);
  EXPECT_EQ(RowAt(back, 25), kKeyLine);
  EXPECT_TRUE(ModeShown(demand, kAutomatic));
  EXPECT_TRUE(ShownAt(demand, "Dwelling demand worksheet"));
}

TEST_F(DemandControllerTest, NoRecalculationBeforeTheIntervalNorOnTheAddressScreen) {
  Key(F(3));
  for (int i = 0; i < 8; ++i) Key(kTab);
  Keys("60000");
  backend.WaitTicks(30);
  const std::size_t early = Key(F(5));  // the address screen: back to 18 ticks, no calculation
  backend.WaitTicks(40);
  const std::size_t later = Key(F(6));
  Leave();
  Run();
  EXPECT_EQ(+Sheet().cookingUnitWatts[0], 60000);
  EXPECT_EQ(At(early, kCookingUnit1), "60000");
  EXPECT_TRUE(ShownAt(later, "Report Heading"));
  EXPECT_EQ(CurrentWindowKit().IdleTicks(), 36);  // left in automatic mode; the menu resets it
}

TEST_F(DemandControllerTest, ClearAsksFirstAndKeepsTheHeatingFlags) {
  Sheet() = test::CompleteWorksheet();
  Sheet().fourOrMoreUnits = 1;
  Sheet().motors[0].motorVolts = 240;
  Key(F(10));  // results on the screen, then cleared with the inputs
  Key(F(2));
  const std::size_t no = Key('n');
  Key(F(2));
  Key('y');
  const std::size_t cleared = Key(kEscape);
  Key('y');
  Run();
  EXPECT_TRUE(ShownAt(no, "You are about to CLEAR the demand screen"));
  EXPECT_EQ(At(cleared, kSquareFeet), "     0");
  EXPECT_EQ(At(cleared, kMotor1Volts), "120");
  EXPECT_EQ(At(cleared, kOptionalTotal), "      0");
  EXPECT_EQ(At(cleared, kDemandWatts), "      0");
  EXPECT_EQ(+Sheet().squareFeet, 0);
  EXPECT_EQ(+Sheet().electricHeat, 1);
  EXPECT_EQ(+Sheet().fourOrMoreUnits, 1);
  EXPECT_EQ(TextOf(Sheet().motors[0].motorName), "        ");
}

TEST_F(DemandControllerTest, ClearOnTheAddressScreenEmptiesTheHeading) {
  StoreText(CurrentRunState().address.preparedFor1, "J. Client");
  Sheet().squareFeet = 1500;
  Key(F(5));
  Key(F(2));
  const std::size_t asked = Key('y');
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(asked, "You are about to CLEAR the address screen"));
  EXPECT_EQ(TextOf(CurrentRunState().address.preparedFor1), std::string(35, ' '));
  EXPECT_EQ(+Sheet().squareFeet, 1500);
}

TEST_F(DemandControllerTest, CalculatorResultIsShownAndKeptForTheNextTime) {
  Key(F(4));
  Keys("12x3");
  Key('p');
  const std::size_t message = Key(kEnter);
  const std::size_t second = Key(F(4));
  Key(kEscape);
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(message, "The result was: 36"));
  EXPECT_EQ(backend.TextAtInput(second + 1, 11, 1, 24), "║                  36  ║");
}

TEST_F(DemandControllerTest, PrinterRule) {
  struct Case {
    const char* what;
    std::deque<unsigned char> statuses;
    char answer;  // to the printer question, 0 when none is asked
    bool printed;
  };
  const Case cases[] = {
      {"ready", {kPrinterReadyStatus}, 0, true},
      {"made ready", {kNotReady, kPrinterReadyStatus}, 'r', true},
      {"still off", {kNotReady}, 'r', false},
      {"exit", {kNotReady, kPrinterReadyStatus}, 'e', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentRunState().demand = DemandRunState{};
    Sheet() = test::CompleteWorksheet();
    printer->jobs.clear();
    printer->statuses = c.statuses;
    Key(F(8));
    if (c.answer != 0) Key(c.answer);
    if (!c.printed && c.answer == 'r') Key(13);  // the message saying why nothing printed
    const std::size_t after = Key(kEscape);
    Key('y');
    Run();
    // No second question before the worksheet waits again.
    EXPECT_FALSE(ShownAt(after, "Turn on or enable printer"));
    EXPECT_EQ(RowAt(after, 25), kKeyLine);
    DemandWorksheet expected = test::CompleteWorksheet();
    CalculateDemand(expected, nullptr);
    StringSink job;
    PrintDemandReport(job, expected, CurrentRunState().address, "03-07-2026");
    EXPECT_EQ(printer->jobs, c.printed ? job.text() : "");
  }
}

TEST_F(DemandControllerTest, PrinterFailureIsReported) {
  printer->failure = "The printer stopped taking the job";
  Key(F(8));
  const std::size_t message = Key(kEnter);
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(message, "The printer stopped taking the job"));
}

TEST_F(DemandControllerTest, FileKeyWritesTheReportOrExplainsTheRefusal) {
  Sheet() = test::CompleteWorksheet();
  Key(F(9));
  Keys("REPORT.TXT");
  Key(kEnter);
  const std::size_t notice = Key(' ');  // ends the notice's second early
  Key(F(9));
  Key(kEscape);                             // in the name box
  const std::size_t refused = Key(kEnter);  // closes the page on file names
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(notice, " File to disk"));
  DemandWorksheet expected = test::CompleteWorksheet();
  CalculateDemand(expected, nullptr);
  StringSink report(ReportEncoding::File);
  WriteDemandReport(report, expected, CurrentRunState().address, "03-07-2026");
  EXPECT_EQ(test::ReadAll("REPORT.TXT"), report.text());
  EXPECT_TRUE(ShownAt(refused, " File Name Not Accepted "));
}

TEST_F(DemandControllerTest, FileKeyLeavesAnExistingFileWhenTheUserSaysExit) {
  std::ofstream("REPORT.TXT") << "keep me";
  Key(F(9));
  Keys("REPORT.TXT");
  Key(kEnter);
  const std::size_t answered = Key('e');
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(answered, "File already EXIST"));
  EXPECT_EQ(test::ReadAll("REPORT.TXT"), "keep me");
  EXPECT_FALSE(EverShown(" File Name Not Accepted "));
  EXPECT_FALSE(EverShown("File to disk"));
}

TEST_F(DemandControllerTest, FileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory("REPORT.TXT");
  Key(F(9));
  Keys("REPORT.TXT");
  Key(kEnter);
  const std::size_t message = Key(kEnter);
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(message, "Report not written: REPORT.TXT"));
  EXPECT_FALSE(EverShown("File to disk"));
  EXPECT_TRUE(std::filesystem::is_directory("REPORT.TXT"));
}

TEST_F(DemandControllerTest, ReportKeysWorkOnTheAddressScreen) {
  Sheet() = test::CompleteWorksheet();
  Key(F(5));
  Key(F(7));
  const std::size_t report = Key(kEscape);  // closes the report
  const std::size_t back = Key(F(10));
  const std::size_t calculated = Key(kEscape);
  Key('y');
  Run();
  EXPECT_TRUE(ShownAt(report, "GENERAL METHOD OF CALCULATION FOR A SINGLE DWELLING UNIT"));
  std::string bar = " ";
  for (int i = 0; i < 79; ++i) bar += "▒";
  EXPECT_EQ(RowAt(report, 25), bar);
  EXPECT_EQ(backend.ScreensAtInput()[report][24][1].attr, 19);
  EXPECT_TRUE(ShownAt(back, "Report Heading"));
  EXPECT_EQ(RowAt(back, 25), kKeyLine);
  EXPECT_TRUE(ShownAt(calculated, "Report Heading"));
  EXPECT_EQ(+Sheet().generalDemandWatts, 38338);
}

TEST_F(DemandControllerTest, HelpKeys) {
  Key(kF1);
  const std::size_t fieldPage = Key(kEnter);
  Key(ShiftF(1));
  const std::size_t keysPage = Key(kEnter);
  Leave();
  Run();
  EXPECT_TRUE(ShownAt(fieldPage, "Square feet"));
  EXPECT_TRUE(ShownAt(fieldPage, "3 volt-amperes per square foot"));
  EXPECT_TRUE(ShownAt(keysPage, "Keys of the demand worksheet"));
}

TEST_F(DemandControllerTest, LeavingAsksAndForgetsTheHotKeys) {
  Key(kEscape);
  const std::size_t stayed = Key('n');
  RightButton();
  const std::size_t asked = Key('y');
  Run();
  EXPECT_TRUE(ShownAt(stayed, "Exit to main menu?"));
  EXPECT_TRUE(ShownAt(asked, "Exit to main menu?"));
  // Back on the main screen the function keys are plain keys again, and nothing is left open.
  EXPECT_EQ(kit.TopWindow(), 0);
  backend.Key(F(2));
  EXPECT_NE(GetEvent(kWaitEvent), kEventHotKey);
}

TEST_F(DemandControllerTest, HelpFileGoneSinceStartUpGoesBackToTheMenu) {
  std::filesystem::remove("HOMEVOLT.HLP");
  Run();  // returns without waiting for a key
  EXPECT_EQ(kit.TopWindow(), 0);
}

}  // namespace
}  // namespace ohmara::demand_ui_test
