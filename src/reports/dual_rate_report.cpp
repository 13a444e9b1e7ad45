#include "reports/dual_rate_report.h"

#include <cstdint>

#include "base/fixed_text.h"
#include "records/cost_limits.h"
#include "reports/dual_rate_calculation.h"
#include "reports/report_file.h"

namespace ohmara {
namespace {

// The lines where the printer and the file differ.
struct Layout {
  std::string_view costColumnRule;
  std::string_view costRow;
  std::string_view kwhHeading;
  std::string_view kwhHeadingRule;
  int emptyLinesAfterKwhHeading;
  std::string_view kwhRow;
  std::string_view totalA;
  std::string_view totalB;
  std::string_view totalsRule;  // empty: none
  std::string_view totalBoth;
  bool fillPage;
};

constexpr Layout kPrinter = {
    "  ~~~~             ~~~~~  ~~~~   ~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~",
    "  \\               \\ ###  ###.#  #####,  $$####,.##    $$####,.##  $$######,.##",
    "                             KILOWATT HOUR SUMMARY",
    "                             ~~~~~~~~~~~~~~~~~~~~~",
    0,
    "  \\               \\ ##.#    ##  #####.#        ##.#    ##  #####.#   ######,.#",
    "  Total KWH Rate A:#########,.#                Total Cost Rate A: $$######,.##",
    "  Total KWH Rate B:#########,.#                Total Cost Rate B: $$######,.##",
    "                       ========                                       ========",
    "  Total KWH  A + B:#########,.#                Total Cost  A + B: $$######,.##",
    true};

constexpr Layout kFile = {
    "  ~~~~             ~~~~~  ~~~~   ~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~         ",
    "  \\               \\ ###  ###.#  #####, $$####,.##    $$####,.##  $$######,.##",
    "                             KILOWATT HOUR  SUMMARY",
    "                             ~~~~~~~~~~~~~~~~~~~~~~",
    1,
    "  \\               \\ ##.#    ##  #####.#        ##.#    ##  #####.#   ######.#",
    "  Total KWH Rate A:#########,.#             Total Cost Rate A: $$########,.##",
    "  Total KWH Rate B:#########,.#             Total Cost Rate B: $$########,.##",
    "",
    "  Total KWH  A - B:#########,.#             Total Cost  A - B: $$########,.##",
    false};

constexpr std::string_view kTitle =
    "               COST ANALYSIS REPORT FOR DUAL RATE ELECTRIC ENERGY";
constexpr std::string_view kTitleRule =
    "               ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
constexpr std::string_view kRateACents = "  Cost in Cents for Rate A Per Kilowatt Hour: ##.# ";
constexpr std::string_view kRateBCents = "  Cost in Cents for Rate B Per Kilowatt Hour: ##.# ";
constexpr std::string_view kBillingDays = "  Billing or Evaluation Period ##  Days.";
constexpr std::string_view kLongRule =
    "  ____________________________________________________________________________";
constexpr std::string_view kCostHeading = "                                  COST SUMMARY";
constexpr std::string_view kCostHeadingRule = "                                  ~~~~~~~~~~~~";
constexpr std::string_view kCostColumnHeads =
    "  NAME             VOLTS  AMPS   WATTS   RATE A COST   RATE B COST   PER MONTH";
constexpr std::string_view kKwhColumnHeads =
    "  NAME             A-HRS  A-DAYS  A-KWH       B-HRS  B-DAYS  B-KWH   MONTH KWH";
constexpr std::string_view kKwhColumnRule =
    "  ~~~~             ~~~~~  ~~~~~~  ~~~~~       ~~~~~  ~~~~~~  ~~~~~   ~~~~~~~~~";

static_assert(kPrinter.costColumnRule.size() == 78 && kFile.costColumnRule.size() == 87);
static_assert(kPrinter.costRow.size() == 78 && kFile.costRow.size() == 77);
static_assert(kPrinter.kwhRow.size() == 78 && kFile.kwhRow.size() == 77);
static_assert(kPrinter.kwhHeadingRule.size() == 50 && kFile.kwhHeadingRule.size() == 51);

bool RowCounts(const DualRateRow& row) {
  const Currency cost = row.monthCost;
  return cost.units > kSmallestCountedCostUnits;
}

void WriteReport(DualRateWorksheet& sheet, const AddressRecord& address, std::string_view date,
                 const Layout& layout, ReportSink& sink) {
  CostReportWriter out(sink);
  out.Line(kTitle);
  out.Line(kTitleRule);
  WriteCostReportHeading(out, "  ", date, address);
  out.EmptyLines(2);
  out.Fill(kRateACents, {Currency{sheet.rateACents}});
  out.Fill(kRateBCents, {Currency{sheet.rateBCents}});
  out.Fill(kBillingDays, {std::int16_t{sheet.billingDays}});
  out.EmptyLines(1);
  out.Line(kLongRule);
  out.EmptyLines(1);
  out.Line(kCostHeading);
  out.Line(kCostHeadingRule);
  out.Line(kCostColumnHeads);
  out.Line(layout.costColumnRule);
  out.EmptyLines(1);
  for (DualRateRow& row : sheet.rows) {
    if (!RowCounts(row)) continue;
    NormaliseUnitName(row.unitName);
    const DualRateRowAmounts amounts = WorkOutDualRateRow(row, sheet.rateACents, sheet.rateBCents);
    out.Fill(layout.costRow, {TextOf(row.unitName), std::int16_t{row.volts}, double{row.amps},
                              std::int32_t{row.watts}, Currency::FromDouble(amounts.costA),
                              Currency::FromDouble(amounts.costB), Currency{row.monthCost}});
    out.EmptyLines(1);
  }
  out.Line(kLongRule);
  out.EmptyLines(1);
  out.Line(layout.kwhHeading);
  out.Line(layout.kwhHeadingRule);
  out.EmptyLines(layout.emptyLinesAfterKwhHeading);
  out.Line(kKwhColumnHeads);
  out.Line(kKwhColumnRule);
  out.EmptyLines(1);
  for (const DualRateRow& row : sheet.rows) {
    if (!RowCounts(row)) continue;
    const DualRateRowAmounts amounts = WorkOutDualRateRow(row, sheet.rateACents, sheet.rateBCents);
    out.Fill(layout.kwhRow,
             {TextOf(row.unitName), double{row.rateAHours}, std::int16_t{row.rateADays},
              amounts.kwhA, double{row.rateBHours}, std::int16_t{row.rateBDays}, amounts.kwhB,
              amounts.kwhA + amounts.kwhB});
    out.EmptyLines(1);
  }
  out.Fill(layout.totalA, {double{sheet.totalKwhA}, Currency{sheet.totalCostA}});
  out.Fill(layout.totalB, {double{sheet.totalKwhB}, Currency{sheet.totalCostB}});
  if (!layout.totalsRule.empty()) out.Line(layout.totalsRule);
  out.Fill(layout.totalBoth, {double{sheet.totalKwh}, Currency{sheet.totalCost}});
  if (layout.fillPage) out.FillPage();
}

}  // namespace

PrintOutcome PrintDualRateReport(DualRateWorksheet& sheet, const AddressRecord& address,
                                 std::string_view date, ReportSink& sink) {
  const Currency totalCost = sheet.totalCost;
  if (totalCost.units < kSmallestCountedCostUnits) return PrintOutcome::EmptyReport;
  // The printer cleans up every name, also those of rows it leaves out.
  for (DualRateRow& row : sheet.rows) NormaliseUnitName(row.unitName);
  WriteReport(sheet, address, date, kPrinter, sink);
  return PrintOutcome::Printed;
}

void FileDualRateReport(DualRateWorksheet& sheet, const AddressRecord& address,
                        std::string_view date, ReportSink& sink) {
  WriteReport(sheet, address, date, kFile, sink);
}

std::string WriteDualRateReportFile(const std::string& reportFileName, DualRateWorksheet& sheet,
                                    const AddressRecord& address, std::string_view date) {
  StringSink report(ReportEncoding::File);
  FileDualRateReport(sheet, address, date, report);
  return WriteReportFile(reportFileName, report.text());
}

}  // namespace ohmara
