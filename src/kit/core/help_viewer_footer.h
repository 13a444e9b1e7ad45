#pragma once

#include "kit/core/backend.h"
#include "kit/core/kit_window.h"

namespace ohmara {

// The help viewer's footer over the bottom rows of a shown window: a line, then "< Ok >" and,
// when the image is taller than the part shown, where PgUp and PgDn lead. Gives the screen
// rectangle of "< Ok >".
ScreenRect DrawViewerFooter(ScreenCells& screen, const KitWindow& window);

}  // namespace ohmara
