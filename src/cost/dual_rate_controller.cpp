// The dual-rate cost worksheet: its row of the controller's variant table.
#include <array>

#include "app/cost_records.h"
#include "app/dialogs.h"
#include "app/run_state.h"
#include "content/content_ids.h"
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
  v.screen = content::kDualRateScreen;
  v.monochromeScreen = content::kDualRateScreenMono;
  v.form = content::kDualRateForm;
  v.displayOnlyFields = kDisplayOnlyFields;
  v.clearPrompt = kClearDualRatePrompt;
  v.modeTextRow = 1;
  v.pointerRow = 2;
  v.pointerColumn = 1;
  v.repaintDesktop = false;
  v.record = []() -> std::span<std::byte> {
    return std::as_writable_bytes(std::span<DualRateWorksheet, 1>(&TheDualRateWorksheet(), 1));
  };
  v.setDefaults = [] { SetCostDefaults(TheDualRateWorksheet(), TheDualRateRunState()); };
  v.clear = [](CalculationScreen& screen) { ClearCostWorksheet(TheDualRateWorksheet(), &screen); };
  v.calculate = [](CalculationScreen& screen) {
    CalculateDualRate(TheDualRateWorksheet(), TheDualRateRunState(), &screen);
  };
  v.print = [](std::string_view date, ReportSink& printer) {
    return PrintDualRateReport(TheDualRateWorksheet(), TheAddressRecord(), date, printer);
  };
  v.writeFile = [](const std::string& name, std::string_view date) {
    return WriteDualRateReportFile(name, TheDualRateWorksheet(), TheAddressRecord(), date);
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
