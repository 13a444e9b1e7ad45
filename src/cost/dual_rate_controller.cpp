// The dual-rate cost worksheet: its row of the controller's variant table.
#include <array>

#include "app/dialogs.h"
#include "app/run_state.h"
#include "cost/cost_controller.h"
#include "cost/cost_worksheet_controller.h"
#include "reports/dual_rate_calculation.h"
#include "reports/dual_rate_report.h"

namespace ohmara {
namespace {

// Each row's month cost, then the six totals.
constexpr std::array<int, 14> kDisplayOnlyFields = {12, 21, 30, 39, 48, 57, 66,
                                                    75, 76, 77, 78, 79, 80, 81};

CostWorksheetVariant MakeVariant() {
  CostWorksheetVariant v;
  v.screen = 8;
  v.monochromeScreen = 56;
  v.form = 4;
  v.displayOnlyFields = kDisplayOnlyFields;
  v.clearPrompt = kClearDualRatePrompt;
  v.modeTextRow = 1;
  v.pointerRow = 2;
  v.pointerColumn = 1;
  v.repaintDesktop = false;
  v.record = []() -> std::span<std::byte> {
    return std::as_writable_bytes(std::span<DualRateWorksheet, 1>(&CurrentRunState().dualRate, 1));
  };
  v.setDefaults = [] {
    SetCostDefaults(CurrentRunState().dualRate, CurrentRunState().dualRateState);
  };
  v.clear = [](CalculationScreen& screen) {
    ClearCostWorksheet(CurrentRunState().dualRate, &screen);
  };
  v.calculate = [](CalculationScreen& screen) {
    CalculateDualRate(CurrentRunState().dualRate, CurrentRunState().dualRateState, &screen);
  };
  v.print = [](std::string_view date, ReportSink& printer) {
    return PrintDualRateReport(CurrentRunState().dualRate, CurrentRunState().address, date,
                               printer);
  };
  v.writeFile = [](const std::string& name, std::string_view date) {
    return WriteDualRateReportFile(name, CurrentRunState().dualRate, CurrentRunState().address,
                                   date);
  };
  v.emptyReportAttribute = kDualRateEmptyReportAttribute;
  v.emptyReportText = kDualRateEmptyReportText;
  return v;
}

}  // namespace

const CostWorksheetVariant& DualRateVariant() {
  static const CostWorksheetVariant variant = MakeVariant();
  return variant;
}

void RunDualRateWorksheet() { CostWorksheetController(DualRateVariant()).Run(); }

}  // namespace ohmara
