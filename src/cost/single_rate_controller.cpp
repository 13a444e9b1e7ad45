// The single-rate cost worksheet: its row of the controller's variant table.
#include <array>

#include "app/dialogs.h"
#include "app/run_state.h"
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
  v.screen = 9;
  v.monochromeScreen = 57;
  v.form = 5;
  v.displayOnlyFields = kDisplayOnlyFields;
  v.clearPrompt = kClearSingleRatePrompt;
  v.modeTextRow = 2;
  v.pointerRow = 3;
  v.pointerColumn = 1;
  v.repaintDesktop = true;
  v.record = []() -> std::span<std::byte> {
    return std::as_writable_bytes(
        std::span<SingleRateWorksheet, 1>(&CurrentRunState().singleRate, 1));
  };
  v.setDefaults = [] {
    SetCostDefaults(CurrentRunState().singleRate, CurrentRunState().singleRateState);
  };
  v.clear = [](CalculationScreen& screen) {
    ClearCostWorksheet(CurrentRunState().singleRate, &screen);
  };
  v.calculate = [](CalculationScreen& screen) {
    CalculateSingleRate(CurrentRunState().singleRate, CurrentRunState().singleRateState, &screen);
  };
  v.print = [](std::string_view date, ReportSink& printer) {
    return PrintSingleRateReport(CurrentRunState().singleRate, CurrentRunState().address, date,
                                 printer);
  };
  v.writeFile = [](const std::string& name, std::string_view date) {
    return WriteSingleRateReportFile(name, CurrentRunState().singleRate, CurrentRunState().address,
                                     date);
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
