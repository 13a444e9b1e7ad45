#include "shell/desktop.h"

#include "platform/kit.h"
#include "shell/screen_attributes.h"

namespace ohmara {

void DrawDesktop() { FillScreen(1, 1, 24, 80, kDesktopCharacter, kDesktopAttribute); }

}  // namespace ohmara
