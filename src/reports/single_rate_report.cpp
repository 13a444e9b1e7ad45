#include "reports/single_rate_report.h"

#include <cstdint>

#include "base/fixed_text.h"
#include "records/cost_limits.h"
#include "reports/report_file.h"

namespace ohmara {
namespace {

// The lines where the printer and the file differ.
struct Layout {
  int emptyLinesFirst;
  std::string_view title;
  std::string_view dateIndent;
  int emptyLinesBeforeLegend;
  std::string_view legendFirst;
  int emptyLinesAfterLegend;
  bool fillPage;
};

constexpr Layout kPrinter = {
    0,
    "                    COST ANALYSIS REPORT FOR ELECTRIC ENERGY                  ",
    "  ",
    7,
    "  NAME  = Description of Unit          VOLTS = Voltage of Unit.",
    3,
    true};

constexpr Layout kFile = {
    1,    "                    COST ANALYSIS REPORT FOR ELECTRIC ENERGY",    " ",
    8,    "  NAME  = Description of Unit.         VOLTS = Voltage of Unit.", 1,
    false};

constexpr std::string_view kTitleRule =
    "                    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
constexpr std::string_view kCents = "  Cost in Cents Per Kilowatt Hour: ##.#  ";
constexpr std::string_view kBillingDays = "  Billing or Evaluation Period: ## Days.";
constexpr std::string_view kLongRule =
    "  ____________________________________________________________________________";
constexpr std::string_view kColumnHeads =
    "  NAME             VOLTS  AMPS  WATTS   HOPD   DOPM   HOPM     KWH        COST";
constexpr std::string_view kColumnRule =
    "  ~~~~             ~~~~~  ~~~~  ~~~~~   ~~~~   ~~~~   ~~~~     ~~~        ~~~~";
constexpr std::string_view kRow =
    "  \\               \\ ###  ###.#  #####   ##.#    ##    #### #####.# $$#####,.##";
constexpr std::string_view kTotals =
    "  Total Kilowatt Hours: ######              Total Cost of Energy: $$######,.##";
constexpr std::string_view kProject = "  Project:  \\                                        \\";
constexpr std::string_view kComments = "  Comments: \\                                        \\";
constexpr std::string_view kShortRule =
    "  _________________________________________________________________";
constexpr std::string_view kLegendRest[] = {
    "  AMPS  = Amperage of Unit.            WATTS = Wattage of Unit.",
    "  HOPD  = Average Hours On Per Day.    DOPM  = Days On Per Month.",
    "  HOPM  = Hours On Per Month.          KWH   = Kilowatt Hour Usage.",
    "  COST  = Cost Per Month.",
};

static_assert(kPrinter.title.size() == 78 && kFile.title.size() == 60);
static_assert(kRow.size() == 78 && kLongRule.size() == 78 && kShortRule.size() == 67);

bool RowCounts(const SingleRateRow& row) {
  const Currency cost = row.cost;
  return cost.units > kSmallestCountedCostUnits;
}

void WriteReport(SingleRateWorksheet& sheet, const AddressRecord& address, std::string_view date,
                 const Layout& layout, ReportSink& sink) {
  CostReportWriter out(sink);
  out.EmptyLines(layout.emptyLinesFirst);
  out.Line(layout.title);
  out.Line(kTitleRule);
  WriteCostReportHeading(out, layout.dateIndent, date, address);
  out.EmptyLines(2);
  out.Fill(kCents, {Currency{sheet.centsPerKwh}});
  out.Fill(kBillingDays, {std::int16_t{sheet.billingDays}});
  out.EmptyLines(1);
  out.Line(kLongRule);
  out.EmptyLines(1);
  out.Line(kColumnHeads);
  out.Line(kColumnRule);
  for (SingleRateRow& row : sheet.rows) {
    if (!RowCounts(row)) continue;
    NormaliseUnitName(row.unitName);
    out.Fill(kRow,
             {TextOf(row.unitName), std::int16_t{row.volts}, double{row.amps},
              std::int32_t{row.watts}, double{row.hoursOnPerDay}, std::int16_t{row.daysOnPerMonth},
              double{row.hoursOnPerMonth}, double{row.kwh}, Currency{row.cost}});
    out.EmptyLines(2);
  }
  out.EmptyLines(2);
  out.Fill(kTotals, {double{sheet.totalKwh}, Currency{sheet.totalCost}});
  out.EmptyLines(1);
  out.Fill(kProject, {TextOf(address.project)});
  out.Fill(kComments, {TextOf(address.comments)});
  out.EmptyLines(layout.emptyLinesBeforeLegend);
  out.Line(kShortRule);
  out.Line(layout.legendFirst);
  for (std::string_view line : kLegendRest) out.Line(line);
  out.EmptyLines(layout.emptyLinesAfterLegend);
  if (layout.fillPage) out.FillPage();
}

}  // namespace

PrintOutcome PrintSingleRateReport(SingleRateWorksheet& sheet, const AddressRecord& address,
                                   std::string_view date, ReportSink& sink) {
  const Currency totalCost = sheet.totalCost;
  if (totalCost.units < kSmallestCountedCostUnits) return PrintOutcome::EmptyReport;
  // The printer cleans up every name, also those of rows it leaves out.
  for (SingleRateRow& row : sheet.rows) NormaliseUnitName(row.unitName);
  WriteReport(sheet, address, date, kPrinter, sink);
  return PrintOutcome::Printed;
}

void FileSingleRateReport(SingleRateWorksheet& sheet, const AddressRecord& address,
                          std::string_view date, ReportSink& sink) {
  WriteReport(sheet, address, date, kFile, sink);
}

std::string WriteSingleRateReportFile(const std::string& reportFileName, SingleRateWorksheet& sheet,
                                      const AddressRecord& address, std::string_view date) {
  StringSink report(ReportEncoding::File);
  FileSingleRateReport(sheet, address, date, report);
  return WriteReportFile(reportFileName, report.text());
}

}  // namespace ohmara
