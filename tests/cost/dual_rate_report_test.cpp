#include "reports/dual_rate_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/fixed_text.h"
#include "golden.h"
#include "reports/dual_rate_calculation.h"
#include "sample_address.h"
#include "stored_value.h"

namespace ohmara {
namespace {

struct DualRateReport : testing::Test {
  DualRateWorksheet sheet{};
  DualRateRunState state;
  AddressRecord address = SampleAddress();

  DualRateReport() { SetCostDefaults(sheet, state); }
  DualRateRow& row(int n) { return sheet.rows[n - 1]; }
  void Unit(int n, const char* name, std::int32_t watts, double hoursA, std::int16_t daysA,
            double hoursB, std::int16_t daysB) {
    if (name != nullptr) StoreText(row(n).unitName, name);
    row(n).watts = watts;
    row(n).rateAHours = hoursA;
    row(n).rateADays = daysA;
    row(n).rateBHours = hoursB;
    row(n).rateBDays = daysB;
  }

  // Every kind of row: leading blanks, a name never typed, amps instead of watts, a row without
  // cost, the largest unit, one below a cent.
  void FillWorksheet() {
    sheet.rateBCents = {52500};  // 5.25 cents
    Unit(1, "   Water heater", 4500, 2, 31, 1.5, 31);
    Unit(2, "Space heater", 1000, 10, 20, 4, 31);
    Unit(3, nullptr, 0, 0.5, 31, 0, 31);
    row(3).volts = 240;
    row(3).amps = 12;
    Unit(5, " Dryer", 5000, 0, 31, 1.5, 12);
    Unit(6, "Kiln", 48000, 24, 31, 24, 31);
    Unit(7, "  Spare", 0, 3, 31, 3, 31);
    Unit(8, "Doorbell", 100, 1, 1, 0, 31);  // $0.008
    CalculateDualRate(sheet, state, nullptr);
  }

  std::string Printed() {
    StringSink sink;
    EXPECT_EQ(PrintDualRateReport(sheet, address, kSampleDate, sink), PrintOutcome::Printed);
    return sink.Take();
  }
  std::string Filed() {
    StringSink sink;
    FileDualRateReport(sheet, address, kSampleDate, sink);
    return sink.Take();
  }
};

TEST_F(DualRateReport, FullWorksheetOnPaper) {
  FillWorksheet();
  const std::string report = Printed();
  EXPECT_EQ(CountLines(report), 66);
  ExpectMatchesGolden(report, "dual_rate_printer.txt");
  EXPECT_EQ(TextOf(row(1).unitName), "Water heater        ");
  EXPECT_EQ(TextOf(row(3).unitName), std::string(20, ' '));
  EXPECT_EQ(TextOf(row(7).unitName), "Spare               ");
}

TEST_F(DualRateReport, FullWorksheetOnDisk) {
  FillWorksheet();
  ExpectMatchesGolden(Filed(), "dual_rate_file.txt");
  EXPECT_EQ(TextOf(row(1).unitName), "Water heater        ");
  EXPECT_EQ(TextOf(row(7).unitName), "  Spare             ");  // not written, not cleaned up
}

TEST_F(DualRateReport, EmptyWorksheetPrintsNothingButFilesTheFixedLines) {
  Unit(1, "   Doorbell", 100, 1, 1, 0, 31);  // $0.008
  CalculateDualRate(sheet, state, nullptr);
  StringSink sink;
  EXPECT_EQ(PrintDualRateReport(sheet, address, kSampleDate, sink), PrintOutcome::EmptyReport);
  EXPECT_EQ(sink.text(), "");
  EXPECT_EQ(TextOf(row(1).unitName), "   Doorbell         ");

  const std::string file = Filed();
  EXPECT_EQ(CountLines(file), 31);  // the fixed lines only
  EXPECT_EQ(file.find("Doorbell"), std::string::npos);
  EXPECT_NE(
      file.find("  Total KWH  A - B:         0.1             Total Cost  A - B:          $0.01"),
      std::string::npos);
}

TEST_F(DualRateReport, OneCentRowIsLeftOutOfBothSummaries) {
  sheet.rateACents = {100000};             // 10 cents
  Unit(1, "Night light", 1, 4, 25, 0, 0);  // 0.1 kWh, $0.01
  CalculateDualRate(sheet, state, nullptr);
  ASSERT_EQ(Stored(row(1).monthCost), Currency{100});
  const std::string report = Printed();
  EXPECT_EQ(CountLines(report), 66);
  EXPECT_EQ(report.find("Night light"), std::string::npos);
}

TEST_F(DualRateReport, RateAboveTheLimitPrintsAsTheLimit) {
  FillWorksheet();
  sheet.rateACents = {990000};
  CalculateDualRate(sheet, state, nullptr);
  EXPECT_NE(Printed().find("Rate A Per Kilowatt Hour: 50.0 \r\n"), std::string::npos);
}

TEST_F(DualRateReport, WritesTheNamedFileOrSaysWhyNot) {
  FillWorksheet();
  const std::filesystem::path dir =
      std::filesystem::path(OHMARA_BUILD_DIR) / "dual_rate_report_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "DUAL.RPT").string();
  DualRateWorksheet copy = sheet;
  EXPECT_EQ(WriteDualRateReportFile(path, sheet, address, kSampleDate), "");
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  StringSink expected;
  FileDualRateReport(copy, address, kSampleDate, expected);
  EXPECT_EQ(written, expected.text());

  EXPECT_NE(
      WriteDualRateReportFile((dir / "missing" / "DUAL.RPT").string(), sheet, address, kSampleDate),
      "");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ohmara
