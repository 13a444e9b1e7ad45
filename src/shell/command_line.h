#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ohmara {

// Splits the command tail into at most wanted words. Leading blanks are dropped and a to z made
// capitals; a word is a run of characters other than blank and tab; the tail ends at its end or
// at a carriage return, and what follows the last wanted word is ignored.
std::vector<std::string> SplitCommandLine(std::string_view tail, int wanted);

// The main-menu command a first word runs at start: 101 for DEMAND, 201 SINGLE, 202 DUAL,
// 301 PANEL (compared as capitals), 0 for any other word.
int WorksheetCommandForWord(std::string_view word);

// Job file: the first or second word when it ends in ".json" (in any case), exactly as typed;
// else empty.
std::string JobFileWord(std::string_view tail);

}  // namespace ohmara
