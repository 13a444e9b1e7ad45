#pragma once

#include <string_view>

namespace ohmara {

// The blank forms that are mostly literal text, one printed line per text line ("\n" between
// lines), compiled in from content/blank-forms/ so the program needs no file for them.
extern const std::string_view kSingleDwellingDemandText;
extern const std::string_view kProposalText;

}  // namespace ohmara
