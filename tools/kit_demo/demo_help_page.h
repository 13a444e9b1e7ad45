#pragma once

#include "resources/help_file.h"

namespace ohmara {

// The demonstration's help page, made in memory as a stored screen of the help file would be:
// longer than its window, so that the viewer scrolls it.
StoredScreen DemoHelpPage();

}  // namespace ohmara
