#include "app/desktop.h"

#include "app/screen_attributes.h"
#include "kit/core/kit.h"

namespace ohmara {

void DrawDesktop() { FillScreen(1, 1, 24, 80, kDesktopCharacter, kDesktopAttribute); }

}  // namespace ohmara
