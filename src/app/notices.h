#pragma once

#include <string_view>

namespace ohmara {

// Opens and shows, centred, the notice that stays up while a blank form prints. Gives its
// window handle for CloseWindow once the form has gone to the printer.
int ShowPrintingNotice();

// What happens to a key pressed while a brief notice is up.
enum class NoticeKey { Consume, Keep };

// Shows text in a small centred notice (5 rows, 24 columns) for one second, or until a key is
// pressed, then closes it. " Screen saved" and " File to disk" are shown this way.
void ShowBriefNotice(std::string_view text, NoticeKey key);

// Shows text in a centred notice as wide as it needs for one second, or until a key is pressed
// (the key stays for the next read), then closes it: what became of a print job.
void ShowOutcomeNotice(std::string_view text);

// Puts what has been drawn on the display now, before work that takes a while (printing), as
// the kit otherwise does only when it waits for input. A key already typed stays for the next
// read.
void ShowScreenNow();

}  // namespace ohmara
