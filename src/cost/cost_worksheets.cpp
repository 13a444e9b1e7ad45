// The single-rate and the dual-rate cost worksheet: one row of the worksheet controller's table
// each, made from what sets the two apart.
#include <array>
#include <string>
#include <string_view>

#include "app/dialogs.h"
#include "app/run_state.h"
#include "app/worksheet_report_keys.h"
#include "content/content_ids.h"
#include "cost/cost_controller.h"
#include "cost/cost_worksheet_texts.h"
#include "cost/cost_worksheet_variant.h"
#include "kit/core/keys.h"
#include "reports/dual_rate_calculation.h"
#include "reports/dual_rate_report.h"
#include "reports/single_rate_calculation.h"
#include "reports/single_rate_report.h"

namespace ohmara {
namespace {

struct SingleRate {
  static constexpr auto sheet = &RunState::singleRate;
  static constexpr auto state = &RunState::singleRateState;
  static constexpr int screen = content::kSingleRateScreen,
                       monochromeScreen = content::kSingleRateScreenMono,
                       form = content::kSingleRateForm;
  // Each row's kilowatt hours and cost, then the two totals.
  static constexpr int modeTextRow = 2, pointerRow = 3;
  static constexpr bool repaintDesktop = true;
  static constexpr std::string_view clearPrompt = kClearSingleRatePrompt;
  static constexpr auto calculate = CalculateSingleRate;
  static constexpr auto print = PrintSingleRateReport;
  static constexpr auto writeFile = WriteSingleRateReportFile;
  static constexpr int emptyReportAttribute = kSingleRateEmptyReportAttribute;
  static constexpr auto emptyReportText = kSingleRateEmptyReportText;
};

struct DualRate {
  static constexpr auto sheet = &RunState::dualRate;
  static constexpr auto state = &RunState::dualRateState;
  static constexpr int screen = content::kDualRateScreen,
                       monochromeScreen = content::kDualRateScreenMono,
                       form = content::kDualRateForm;
  // Each row's month cost, then the six totals.
  static constexpr int modeTextRow = 1, pointerRow = 2;
  static constexpr bool repaintDesktop = false;
  static constexpr std::string_view clearPrompt = kClearDualRatePrompt;
  static constexpr auto calculate = CalculateDualRate;
  static constexpr auto print = PrintDualRateReport;
  static constexpr auto writeFile = WriteDualRateReportFile;
  static constexpr int emptyReportAttribute = kDualRateEmptyReportAttribute;
  static constexpr auto emptyReportText = kDualRateEmptyReportText;
};

template <typename Rate>
auto& Sheet() {
  return CurrentRunState().*Rate::sheet;
}

template <typename Rate>
auto& State() {
  return CurrentRunState().*Rate::state;
}

template <typename Rate>
const CostReport kReport{
    .print =
        [](std::string_view date, ReportSink& printer) {
          return Rate::print(Sheet<Rate>(), CurrentRunState().address, date, printer);
        },
    .writeFile =
        [](const std::string& name, std::string_view date) {
          return Rate::writeFile(name, Sheet<Rate>(), CurrentRunState().address, date);
        },
    .emptyReportAttribute = Rate::emptyReportAttribute,
    .emptyReportText = Rate::emptyReportText};

template <typename Rate>
const WorksheetKey kKeys[] = {
    {keys::F(7),
     nullptr},  // taken from the form, yet the cost worksheets have no report on the screen
    {keys::F(8), [](WorksheetController& w) { PrintCostReport(w, kReport<Rate>); }},
    {keys::F(9), [](WorksheetController& w) { FileCostReport(w, kReport<Rate>); }},
    {keys::F(10), [](WorksheetController& w) { CalculateOnRequest(w, true); }}};

template <typename Rate>
const WorksheetVariant kVariant{
    .screen = Rate::screen,
    .monochromeScreen = Rate::monochromeScreen,
    .form = Rate::form,
    .record = []() -> std::span<std::byte> {
      return std::as_writable_bytes(std::span(&Sheet<Rate>(), 1));
    },
    .keyLine = kCostKeyLine1,
    .pointerRow = Rate::pointerRow,
    .pointerColumn = 1,
    .desktopBeforeOwnScreen = Rate::repaintDesktop,
    .desktopBeforeAddress = Rate::repaintDesktop,
    .leaveWithoutScreen = false,
    .setDefaults = [] { SetCostDefaults(Sheet<Rate>(), State<Rate>()); },
    .clearPrompt = Rate::clearPrompt,
    .clear = [](CalculationScreen& screen) { ClearCostWorksheet(Sheet<Rate>(), &screen); },
    .calculate =
        [](CalculationScreen& screen) { Rate::calculate(Sheet<Rate>(), State<Rate>(), &screen); },
    .modeTextRow = Rate::modeTextRow,
    .modeTextColumn = kModeTextColumn,
    .calculatorRow = 0,
    .calculatorColumn = 3,
    .keysHelpPage = content::kCostKeysPage,
    .keys = kKeys<Rate>};

}  // namespace

const WorksheetVariant& SingleRateVariant() { return kVariant<SingleRate>; }
const WorksheetVariant& DualRateVariant() { return kVariant<DualRate>; }

void RunSingleRateWorksheet() { WorksheetController(SingleRateVariant()).Run(); }
void RunDualRateWorksheet() { WorksheetController(DualRateVariant()).Run(); }

}  // namespace ohmara
