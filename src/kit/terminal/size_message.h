#pragma once

#include <string>
#include <vector>

namespace ohmara {

// The message shown while the terminal is smaller than the 80 x 25 screen, wrapped at word
// boundaries to the given width (a word longer than the width is cut into pieces) so that no
// sentence loses its end or its punctuation; at most `rows` lines.
std::vector<std::string> SizeMessageLines(int columns, int rows);

// The keys that end the program from that message: Escape, q (either case) and Ctrl+C.
bool LeavesSizeMessage(unsigned ch);

}  // namespace ohmara
