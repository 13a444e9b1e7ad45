#pragma once

#include <string_view>

#include "app/worksheet_texts.h"

namespace ohmara {

// Written at column 1 whenever a screen is built, and after each busy text.
inline constexpr std::string_view kCostKeyLine1 =
    " F1=Help F2=Clear F3=Switch F4=P.U.C F5=Addr F6=Cost F8=Print F9=File F10=calc  ";
// What stands from column 2 once a busy text has gone.
inline constexpr std::string_view kCostKeyLine2 = kCostKeyLine1.substr(1, 78);

// Where the mode text starts on the row the worksheet names.
inline constexpr int kModeTextColumn = 4;

}  // namespace ohmara
