#pragma once

#include "platform/backend.h"
#include "platform/kit_window.h"

namespace ohmara {

// The help viewer's footer over the bottom rows of a shown window: a line, then "< Ok >" and,
// when the image is taller than the part shown, where PgUp and PgDn lead. Gives the screen
// rectangle of "< Ok >".
ScreenRect DrawViewerFooter(ScreenCells& screen, const KitWindow& window);

}  // namespace ohmara
