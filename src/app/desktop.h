#pragma once

namespace ohmara {

// Repaints the background: rows 1 to 24 of the patterned desktop. Row 25 (the status or key
// line) is the caller's.
void DrawDesktop();

}  // namespace ohmara
