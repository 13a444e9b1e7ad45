#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/load_status.h"

namespace ohmara {

// HOMEVOLT.HLP, the help file: stored screens (window images with their own geometry, border,
// shadow, title and options) found through a 32-bit position index, or one screen per file in
// separate-files mode.

// Where the stored screens are and how the kit leaves their windows. One instance for the run.
struct HelpFileRecord {
  std::int16_t displayMode = 2;    // 0 drop the window, 1 keep it, 2 keep it and mark help pages
  std::int16_t separateFiles = 0;  // not 0: one file per screen, named number + extension
  std::string fileName = "HOMEVOLT.HLP";  // up to 12 characters
  std::string directory;                  // up to 52; put in front of a name without a separator
  std::string extension = ".BKI";         // up to 4
};

// The file a screen number is read from. Separate-files mode: the decimal digits of the number
// (no sign) and the extension; otherwise the file name. Trailing blanks are not part of any of
// the three texts. A name holding no "\" or "/" gets the directory in front as it stands; "\" is
// then taken as this system's "/".
std::string HelpScreenPath(const HelpFileRecord& record, int number);

// One cell of a window image: a code page 437 character and a text attribute.
struct ScreenCell {
  unsigned char ch = ' ';
  unsigned char attr = 0;
  friend bool operator==(ScreenCell, ScreenCell) = default;
};

// Window option bits a stored screen may carry (the kit's OpenWindow options).
constexpr std::uint16_t kWindowNoBorder = 0x80;
constexpr std::uint16_t kWindowViewerFooter = 0x400;
constexpr std::uint16_t kWindowScrollKeys = 0x2000;

enum class TitlePosition : std::uint8_t {
  None = 0,
  TopLeft = 1,
  TopCentre = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomCentre = 5,
  BottomRight = 6,
};

// A stored screen: the 20-byte header, its title and the decoded image. Geometry is as stored
// (rows and columns of the screen from 1; sizes are outer sizes, border included); the kit
// clips what does not fit the screen.
struct StoredScreen {
  int number = 0;  // the screen actually read: 0 when the number asked for was beyond the count

  // Packed word at offset 0.
  std::uint8_t borderStyle = 0;     // bits 0-3
  std::uint8_t shadowPosition = 0;  // bits 4-5: 0 none, 1 to 4
  std::uint8_t openingEffect = 0;   // bits 6-9: 0 none
  bool helpPage = false;            // bit 14

  std::uint8_t colour = 0;  // window colour (the low byte of the word at offset 2)
  std::uint8_t row = 1;     // the window's top-left corner on the screen
  std::uint8_t column = 1;
  std::uint8_t rowsShown = 0;  // visible outer size
  std::uint8_t columnsShown = 0;
  std::uint8_t windowRows = 0;  // outer size of the whole window
  std::uint8_t windowColumns = 0;
  std::uint16_t options = 0;  // kWindow... bits
  TitlePosition titlePosition = TitlePosition::None;
  std::string title;  // code page 437, at most 255 bytes

  // The inside of the window, row by row: InsideRows() x InsideColumns() cells. Cells the
  // stored streams did not reach are blanks in the window colour.
  std::vector<ScreenCell> cells;

  bool HasBorder() const { return (options & kWindowNoBorder) == 0; }
  int InsideRows() const;     // window rows, less 2 with a border (never below 0)
  int InsideColumns() const;  // likewise
  const ScreenCell& At(int insideRow, int insideColumn) const {  // from 0
    return cells[static_cast<std::size_t>(insideRow * InsideColumns() + insideColumn)];
  }

  friend bool operator==(const StoredScreen&, const StoredScreen&) = default;
};

// Reads screen `number` as the record says (see HelpScreenPath). Single-file mode: a number
// beyond the file's count (or negative) reads screen 0. Status FileNotFound when the file cannot
// be opened; otherwise Ok. A malformed file or screen (index or streams running past the end of
// the file, a run count of 0, streams giving more cells than the window holds, a file with no
// screens) ends the program through Fatal with a message naming the file and the screen, e.g.
//   "HOMEVOLT.HLP: screen 7 is damaged: its character stream runs past the end of the file".
// Nothing is ever read beyond the end of the file.
Loaded<StoredScreen> LoadStoredScreen(const HelpFileRecord& record, int number);

// The same over bytes already in memory; fileName only names the file in messages.
// A whole single-file help file:
StoredScreen ReadHelpFileScreen(std::string_view file, std::string_view fileName, int number);
// One screen from offset 0 (a separate-files mode file); number only names it in messages.
StoredScreen ReadStoredScreen(std::string_view file, std::string_view fileName, int number);

}  // namespace ohmara
