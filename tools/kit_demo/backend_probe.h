#pragma once

#include "kit/core/backend.h"

namespace ohmara {

// A screen straight on a backend, without the kit: every glyph and colour, and each key,
// click and resize shown as it was decoded. Ctrl+Q ends it.
int RunBackendProbe(Backend& backend);

}  // namespace ohmara
