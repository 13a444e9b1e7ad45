#pragma once

#include <string_view>

namespace ohmara {

inline constexpr std::string_view kThanksMessage = "Thanks for running Ohmara!";

// The closing screen for at most 3 seconds (a key ends it early), then the cleared screen with
// the thanks on its first line. The program ends after it.
void RunEndingSequence();

}  // namespace ohmara
