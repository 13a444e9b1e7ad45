#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// What the worksheets write straight onto the screen, word for word.
inline constexpr std::string_view kManualModeText = " Manual Calculate   ";
inline constexpr std::string_view kAutomaticModeText = " Automatic Calculate ";
inline constexpr std::string_view kCalculatorResultText = "The result was:";
inline constexpr std::string_view kFileToDiskText = " File to disk";

// The key line stands on row 25 from column 1; the busy texts go over it from column 2 while
// the work they announce runs.
inline constexpr int kKeyLineRow = 25;
inline constexpr int kBusyTextColumn = 2;

// Before a report is printed or shown.
inline std::string ReportBusyText() {
  return std::string(10, '\xB1') + "PLEASE BE PATIENT WHILE I CALCULATE THIS SCREEN THANK YOU!" +
         std::string(10, '\xB1');
}
// Before the report file is written.
inline constexpr std::string_view kDiskBusyText =
    "PLEASE BE PATIENT WHILE I CALCULATE THIS SCREEN BEFORE GOING TO DISK THANK YOU";
// Before a calculation on request.
inline std::string CalculatingBusyText() {
  return std::string(30, '\xB1') + ">>> Calculating <<<" + std::string(29, '\xB1');
}

}  // namespace ohmara
