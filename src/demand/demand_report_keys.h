#pragma once

#include <string_view>

#include "app/worksheet_controller.h"

namespace ohmara::demand {

// Row 25 while the worksheet waits.
inline constexpr std::string_view kKeyLine =
    " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc ";

// F7, F8, F9 and F10: every report follows a fresh calculation.
void ShowReportOnScreen(WorksheetController& worksheet);
void PrintReport(WorksheetController& worksheet);
void WriteReportToFile(WorksheetController& worksheet);
void CalculateNow(WorksheetController& worksheet);

}  // namespace ohmara::demand
