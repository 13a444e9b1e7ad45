#include "demo_help_page.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/cp437.h"

namespace ohmara {
namespace {

constexpr std::array<std::string_view, 31> kLines = {
    "This is a help page of the window kit.",
    "",
    "Scroll it with the arrow keys, PgUp and PgDn, Home and",
    "End; leave it with Enter, Escape, F1 or a click on Ok.",
    "",
    "Keys of the demonstration:",
    "  F1        this page",
    "  F2        windows, borders, shadows and titles",
    "  F3        a dialog with three buttons",
    "  F4        the calculator",
    "  F5        the line editor",
    "  F6        a command shell (type exit to come back)",
    "  F7        a form bound to a small record",
    "  Shift+F1  a dialog with a lone OK",
    "  Escape    leave (so does the right mouse button)",
    "",
    "Code page 437 on the screen:",
    "  \x01 \x02 \x03 \x04 \x05 \x06 \x0e \x0f \x10 \x11 \x18 \x19 \x1a \x1b \x1e \x1f",
    "  \xc9\xcd\xcb\xcd\xbb \xda\xc4\xc2\xc4\xbf \xb0\xb1\xb2\xdb \xe0\xe1\xe2\xe3\xe4 "
    "\xf1\xf2\xf3\xf6\xf7\xf8\xfb\xfd",
    "  \xc8\xcd\xca\xcd\xbc \xc0\xc4\xc1\xc4\xd9 \xdc\xdf\xdd\xde \x80\x81\x82\x83\x84 "
    "\x9b\x9c\x9d\x9e\x9f",
    "",
    "The clock at the top right keeps going while the",
    "program waits; waiting costs almost no processor time.",
    "",
    "A terminal smaller than 80 x 25 shows a message until",
    "it is made larger again.",
    "",
    "The terminal is put back as it was however the program",
    "ends: normally, by an error, or killed by a signal.",
    "",
    "                        End of the page",
};

}  // namespace

StoredScreen DemoHelpPage() {
  StoredScreen page;
  page.number = 1;
  page.borderStyle = 1;
  page.shadowPosition = 2;
  page.helpPage = true;
  page.colour = 0x1F;
  page.row = 4;
  page.column = 10;
  page.rowsShown = 18;
  page.columnsShown = 60;
  page.windowRows = static_cast<std::uint8_t>(kLines.size() + 4);  // room for the footer
  page.windowColumns = 60;
  page.options = kWindowViewerFooter;
  page.titlePosition = TitlePosition::TopCentre;
  page.title = " Help ";
  const int columns = page.InsideColumns();
  page.cells.assign(static_cast<std::size_t>(page.InsideRows() * columns),
                    ScreenCell{' ', page.colour});
  for (std::size_t row = 0; row < kLines.size(); ++row) {
    const std::string_view line = kLines[row];
    for (std::size_t c = 0; c < std::min<std::size_t>(line.size(), columns - 2); ++c) {
      page.cells[row * columns + c + 1].ch = static_cast<unsigned char>(line[c]);
    }
  }
  return page;
}

}  // namespace ohmara
