// F8 and F9 of the cost worksheets: the printer rule, the empty report, the file name entry and
// what reaches the printer and the disk.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/machine_services.h"
#include "base/cp437.h"
#include "cost/cost_worksheet_texts.h"
#include "cost_ui_fixture.h"
#include "kit/core/kit.h"
#include "machine/system/files.h"
#include "reports/dual_rate_report.h"
#include "reports/report_sink.h"
#include "reports/single_rate_report.h"
#include "stored_value.h"

namespace ohmara::cost_ui_test {
namespace {

constexpr unsigned char kPrinterOff = 0;

class CostReportsUiTest : public CostUiTest {
 protected:
  CostReportsUiTest() {
    std::memcpy(CurrentRunState().address.Line(0), "Ann Smith                          ", 35);
    std::memcpy(CurrentRunState().address.Line(5), "J. Wirer, Electrician              ", 35);
  }
  // The 1500-watt unit on 4 hours a day for 30 days, named with three leading blanks.
  void TypeSingleRateUnit() {
    ClickField(kSingleRateForm, 5, 5);
    Keys("   Heater").Key(kTab);
    Enter(kSingleRateForm, 5, 39, "1500");
    Enter(kSingleRateForm, 5, 45, "4");
    Enter(kSingleRateForm, 5, 52, "30");
  }
  // The attribute the first character of the text had on the screen, -1 when it was not there.
  int AttributeOf(std::size_t input, std::string_view text) const {
    for (int row = 1; row <= kScreenRows; ++row) {
      const std::size_t at = At(input, row, 1, kScreenColumns).find(text);
      if (at != std::string::npos) {
        return backend.ScreensAtInput()[input][row - 1][at].attr;
      }
    }
    return -1;
  }
  std::string PrintedNow() {
    SingleRateWorksheet sheet = CurrentRunState().singleRate;
    StringSink job(ReportEncoding::Printer);
    EXPECT_EQ(PrintSingleRateReport(sheet, CurrentRunState().address, CurrentDate(), job),
              PrintOutcome::Printed);
    return job.Take();
  }
  std::string FiledNow() {
    SingleRateWorksheet sheet = CurrentRunState().singleRate;
    StringSink file(ReportEncoding::File);
    FileSingleRateReport(sheet, CurrentRunState().address, CurrentDate(), file);
    return file.Take();
  }
};

TEST_F(CostReportsUiTest, F8CalculatesAndPrintsWhatTheReportEnginePrints) {
  std::string keyLineWhilePrinting;
  printer->whilePrinting = [&] { keyLineWhilePrinting = Now(25, 2, 78); };
  TypeSingleRateUnit();
  Key(F(8));  // no F10 first: printing calculates
  Leave();
  RunSingle();
  EXPECT_EQ(Stored(CurrentRunState().singleRate.rows[0].cost.units), 144000);
  EXPECT_EQ(printer->jobs, PrintedNow());
  EXPECT_NE(printer->jobs.find("Heater"), std::string::npos);
  EXPECT_EQ(keyLineWhilePrinting, ReportBusyText());
  EXPECT_EQ(Last(25, 2, 78), kCostKeyLine2);
  // The report cleaned the name up in the record, and the form shows it so.
  EXPECT_EQ(LastField(kSingleRateForm, 5, 5, 20), "Heater              ");
}

TEST_F(CostReportsUiTest, F8WithThePrinterStillOffAfterReadyDoesNothingMore) {
  printer->statuses = {kPrinterOff};
  TypeSingleRateUnit();
  Key(F(8));
  Keys("r");  // Ready, but the printer stays off
  Key(13);    // the message that says so
  Leave();
  RunSingle();
  EXPECT_TRUE(ScreenHolds(backend.ScreensAtInput().size() - 4, "Turn on or enable printer"));
  EXPECT_TRUE(ScreenHolds(backend.ScreensAtInput().size() - 3, "nothing was printed"));
  EXPECT_EQ(printer->statusQuestions, 2);  // one question, no second one
  EXPECT_TRUE(printer->jobs.empty());
  EXPECT_EQ(Stored(CurrentRunState().singleRate.rows[0].cost.units), 0);  // nothing was calculated
  EXPECT_EQ(Last(25, 1, 80), kCostKeyLine1);
}

TEST_F(CostReportsUiTest, AnEmptyReportShowsItsWindowInsteadOfPrinting) {
  struct Case {
    void (*run)();
    const char* firstLine;
    int attribute;
  };
  for (const Case& c : {Case{RunSingleRateWorksheet, "At lease one line should be", 48},
                        Case{RunDualRateWorksheet, "Fill in at least one line", 63}}) {
    SCOPED_TRACE(c.firstLine);
    Key(F(8));
    Leave();  // the Escape closes the window and then asks to leave: the key is kept
    const std::size_t escape = backend.ScreensAtInput().size() + 1;
    Run(c.run);
    EXPECT_TRUE(ScreenHolds(escape, c.firstLine));
    EXPECT_FALSE(ScreenHolds(escape + 1, c.firstLine));
    EXPECT_TRUE(ScreenHolds(escape + 1, "Exit to main menu?"));
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_EQ(AttributeOf(escape, c.firstLine), c.attribute);
    EXPECT_EQ(At(escape + 1, 25, 2, 78), kCostKeyLine2);
  }
}

TEST_F(CostReportsUiTest, APrinterThatFailsOnTheWayIsReported) {
  printer->failure = "The print queue refused the job";
  TypeSingleRateUnit();
  Key(F(8));
  Key(kEnter);
  Leave();
  RunSingle();
  EXPECT_TRUE(ScreenHolds(backend.ScreensAtInput().size() - 3, "The print queue refused the job"));
}

TEST_F(CostReportsUiTest, F9WritesWhatTheReportEngineFiles) {
  TypeSingleRateUnit();
  Key(F(9));
  Keys("COST.TXT\r");
  Leave();  // the Escape also ends the notice's second early
  RunSingle();
  const std::size_t escape = backend.ScreensAtInput().size() - 2;
  EXPECT_TRUE(ScreenHolds(escape, " File to disk"));
  EXPECT_EQ(At(escape, 25, 2, 78), kDiskBusyText);
  EXPECT_EQ(test::ReadAll("COST.TXT"), FiledNow());
  EXPECT_NE(FiledNow().find("Heater"), std::string::npos);
}

TEST_F(CostReportsUiTest, F9WithoutAUsableNameWritesNothingAndExplainsTheRules) {
  TypeSingleRateUnit();
  Key(F(9));
  Key(kEscape);  // leaves the name box
  Key(kEnter);   // closes help page 12
  Key(F(9));
  Keys("BAD NAME\r");
  Key(kEnter);
  Leave();
  RunSingle();
  const std::size_t last = backend.ScreensAtInput().size() - 1;
  EXPECT_TRUE(ScreenHolds(last - 13, "File Name Not Accepted"));
  EXPECT_TRUE(ScreenHolds(last - 2, "File Name Not Accepted"));
  EXPECT_EQ(Stored(CurrentRunState().singleRate.rows[0].cost.units), 0);  // nothing was calculated
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // the support files
}

TEST_F(CostReportsUiTest, F9KeepsAnExistingFileUnlessTheUserOverwritesIt) {
  test::WriteAll("COST.TXT", "old");
  TypeSingleRateUnit();
  Key(F(9));
  Keys("COST.TXT\re");  // Exit
  Leave();
  RunSingle();
  EXPECT_EQ(test::ReadAll("COST.TXT"), "old");
  EXPECT_FALSE(EverShown("File Name Not Accepted"));

  Key(F(9));
  Keys("COST.TXT\ro");  // Overwrite
  Leave();
  RunSingle();
  EXPECT_EQ(test::ReadAll("COST.TXT"), FiledNow());
}

TEST_F(CostReportsUiTest, AReportFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory("REPORT");
  TypeSingleRateUnit();
  Key(F(9));
  Keys("REPORT\r");
  if (FileExists("REPORT") == 0) Keys("o");  // the folder counts as a file: overwrite it
  Key(kEnter);
  Leave();
  RunSingle();
  EXPECT_TRUE(EverShown("Report not written: REPORT"));
  EXPECT_FALSE(EverShown(" File to disk"));
  EXPECT_TRUE(std::filesystem::is_directory("REPORT"));
  EXPECT_EQ(Last(25, 2, 78), kCostKeyLine2);
}

}  // namespace
}  // namespace ohmara::cost_ui_test
