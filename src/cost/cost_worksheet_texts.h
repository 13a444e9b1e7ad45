#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// What the cost worksheets write straight onto the screen.
inline constexpr int kModeTextColumn = 4;
inline constexpr std::string_view kManualModeText = " Manual Calculate   ";
inline constexpr std::string_view kAutomaticModeText = " Automatic Calculate ";

inline constexpr int kKeyLineRow = 25;
// Written at column 1 whenever a screen is built.
inline constexpr std::string_view kCostKeyLine1 =
    " F1=Help F2=Clear F3=Switch F4=P.U.C F5=Addr F6=Cost F8=Print F9=File F10=calc  ";
// Written at column 2 after each busy text; the busy texts start there too.
inline constexpr std::string_view kCostKeyLine2 =
    "F1=Help F2=Clear F3=Switch F4=P.U.C F5=Addr F6=Cost F8=Print F9=File F10=calc ";
inline constexpr int kBusyTextColumn = 2;

// Before printing.
inline std::string CostBusyText1() {
  return std::string(10, '\xB1') + "PLEASE BE PATIENT WHILE I CALCULATE THIS SCREEN THANK YOU!" +
         std::string(10, '\xB1');
}
// Before writing the report file.
inline constexpr std::string_view kCostBusyText2 =
    "PLEASE BE PATIENT WHILE I CALCULATE THIS SCREEN BEFORE GOING TO DISK THANK YOU";
// Before a calculation on request.
inline std::string CostBusyText3() {
  return std::string(30, '\xB1') + ">>> Calculating <<<" + std::string(29, '\xB1');
}

inline constexpr std::string_view kCalculatorResultText = "The result was:";
inline constexpr std::string_view kFileToDiskText = " File to disk";

}  // namespace ohmara
