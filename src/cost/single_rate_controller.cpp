// The single-rate cost worksheet: its row of the controller's variant table.
#include <array>

#include "app/cost_records.h"
#include "app/dialogs.h"
#include "app/run_state.h"
#include "content/content_ids.h"
#include "cost/cost_controller.h"
#include "cost/cost_worksheet_controller.h"
#include "reports/single_rate_calculation.h"
#include "reports/single_rate_report.h"

namespace ohmara {
namespace {

// Each row's kilowatt hours and cost, then the two totals.
constexpr std::array<int, 18> kDisplayOnlyFields = {10, 11, 19, 20, 28, 29, 37, 38, 46,
                                                    47, 55, 56, 64, 65, 73, 74, 75, 76};

CostWorksheetVariant MakeVariant() {
  CostWorksheetVariant v;
  v.screen = content::kSingleRateScreen;
  v.monochromeScreen = content::kSingleRateScreenMono;
  v.form = content::kSingleRateForm;
  v.displayOnlyFields = kDisplayOnlyFields;
  v.clearPrompt = kClearSingleRatePrompt;
  v.modeTextRow = 2;
  v.pointerRow = 3;
  v.pointerColumn = 1;
  v.repaintDesktop = true;
  v.record = []() -> std::span<std::byte> {
    return std::as_writable_bytes(std::span<SingleRateWorksheet, 1>(&TheSingleRateWorksheet(), 1));
  };
  v.setDefaults = [] { SetCostDefaults(TheSingleRateWorksheet(), TheSingleRateRunState()); };
  v.clear = [](CalculationScreen& screen) {
    ClearCostWorksheet(TheSingleRateWorksheet(), &screen);
  };
  v.calculate = [](CalculationScreen& screen) {
    CalculateSingleRate(TheSingleRateWorksheet(), TheSingleRateRunState(), &screen);
  };
  v.print = [](std::string_view date, ReportSink& printer) {
    return PrintSingleRateReport(TheSingleRateWorksheet(), TheAddressRecord(), date, printer);
  };
  v.writeFile = [](const std::string& name, std::string_view date) {
    return WriteSingleRateReportFile(name, TheSingleRateWorksheet(), TheAddressRecord(), date);
  };
  v.emptyReportAttribute = kSingleRateEmptyReportAttribute;
  v.emptyReportText = kSingleRateEmptyReportText;
  return v;
}

}  // namespace

const CostWorksheetVariant& SingleRateVariant() {
  static const CostWorksheetVariant variant = MakeVariant();
  return variant;
}

void RunSingleRateWorksheet() { CostWorksheetController(SingleRateVariant()).Run(); }

}  // namespace ohmara
