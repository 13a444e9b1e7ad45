// The dwelling demand worksheet: its row of the worksheet controller's table, and the keys
// that show, print, file or only calculate its report (demand_report_keys.cpp).
#include "demand/demand_controller.h"

#include <array>

#include "app/dialogs.h"
#include "app/run_state.h"
#include "app/worksheet_controller.h"
#include "content/content_ids.h"
#include "demand/crosscheck_screen.h"
#include "demand/demand_report_keys.h"
#include "kit/core/keys.h"
#include "records/demand_worksheet.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

constexpr WorksheetKey kKeys[] = {
    {keys::F(7), demand::ShowReportOnScreen},
    {keys::F(8), demand::PrintReport},
    {keys::F(9), demand::WriteReportToFile},
    {keys::F(10), demand::CalculateNow},
    {keys::F(11),
     [](WorksheetController& worksheet) {
       RunCodeCrossCheck();
       worksheet.Resume();
     }},
};

DemandWorksheet& Worksheet() { return CurrentRunState().demand.worksheet; }

const WorksheetVariant kVariant{
    .screen = content::kDemandScreen,
    .monochromeScreen = content::kDemandScreenMono,
    .form = content::kDemandForm,
    .record = []() -> std::span<std::byte> {
      return std::as_writable_bytes(std::span(&Worksheet(), 1));
    },
    .keyLine = demand::kKeyLine,
    .pointerRow = 2,
    .pointerColumn = 1,
    .desktopBeforeOwnScreen = false,
    .desktopBeforeAddress = true,
    .leaveWithoutScreen = true,
    .setDefaults = [] { SetDemandDefaults(CurrentRunState().demand); },
    .clearPrompt = kClearDemandPrompt,
    .clear = [](CalculationScreen& screen) { ClearDemandWorksheet(Worksheet(), &screen); },
    .calculate = [](CalculationScreen& screen) { CalculateDemand(Worksheet(), &screen); },
    .modeTextRow = 1,
    .modeTextColumn = 3,
    .calculatorRow = 10,
    .calculatorColumn = 1,
    .keysHelpPage = content::kDemandKeysPage,
    .keys = kKeys};

}  // namespace

void RunDemandWorksheet() { WorksheetController(kVariant).Run(); }

}  // namespace ohmara
