#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/load_status.h"

namespace ohmara {

// HOMEVOLT.API, the screen-definition file: forms, menu bars, single menus, section 4 words and
// menu colour sets, found through a 16-bit position index. All numbers in the file are 16-bit
// little-endian two's complement; texts are code page 437 bytes.

enum class ScreenDefinitionSection : int {
  Forms = 1,
  MenuBars = 2,
  Menus = 3,
  Words = 4,
  ColourSets = 5,
};

// One field of a form: the 55-byte record exactly as stored. The reader checks only that the
// record is there; what its values mean (duplicate field numbers, data types outside 1 to 32,
// value offsets beyond the bound record) is for the form loader of the window kit to judge.
struct FieldRecord {
  static constexpr std::size_t kSize = 55;
  static constexpr std::size_t kCaptionSize = 20;

  std::string caption = std::string(kCaptionSize, ' ');  // always 20 bytes, space-padded
  unsigned char hotLetter = 0;
  std::int16_t row = 0;     // inside the window's border, from 1
  std::int16_t column = 0;  // inside the window's border, from 1
  std::int16_t width = 0;   // edit: characters; button: caption + 4; scroll bar: length; list: rows
  std::int16_t secondSize = 0;  // numeric edit: decimals; list box: width; click area: height
  std::int16_t normalColour = 0;
  std::int16_t activeColour = 0;
  std::int16_t helpNumber = 0;
  std::int16_t group = 0;      // radio and push buttons sharing a value; list box: text list 1-5
  std::int16_t fieldType = 0;  // 1 edit .. 10 raised push button
  std::int16_t dataType = 0;   // 1 .. 32; buttons, check boxes and radio buttons use 6
  std::int16_t firstRowShown = 0;
  std::int16_t fieldNumber = 0;  // 1..N, the record's place in the form
  std::int16_t window = 0;       // set to the window handle by the form loader
  std::int16_t enabled = 0;      // > 0 active, 0 shown but skipped, < 0 not drawn
  std::int16_t redrawMark = 0;
  std::int16_t valueOffset = 0;  // byte offset of the value in the bound record
  std::int16_t valueLength = 0;  // bytes of the value in the bound record

  // The caption as shown: without its trailing blanks.
  std::string_view ShownCaption() const;

  friend bool operator==(const FieldRecord&, const FieldRecord&) = default;
};

enum class FieldKind : std::int16_t {
  Edit = 1,
  PushButton = 2,
  CheckBox = 3,
  RadioButton = 4,
  ClickArea = 5,
  VerticalScrollBar = 6,
  HorizontalScrollBar = 7,
  FramedPushButton = 8,
  ListBox = 9,
  RaisedPushButton = 10,
};

// A form entry: the word N and N field records in field-number order.
struct Form {
  std::vector<FieldRecord> fields;
  friend bool operator==(const Form&, const Form&) = default;
};

// Item states of a menu record.
enum class MenuItemState : unsigned char {
  Separator = '}',   // a separator line
  ShadedLine = '~',  // a line of character 176
  Shown = 128,       // shown but not selectable
  Selectable = 129,
  Checked = 130,  // selectable, with a check mark over the first character of its text
};

struct MenuItem {
  unsigned char state = static_cast<unsigned char>(MenuItemState::Selectable);
  std::int16_t helpNumber = 0;
  unsigned char hotLetter = 0;
  std::string text;  // code page 437
  friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// A menu record: items[0] is the title on the bar, items[1..n] the entries from the top, so the
// stored item count n is items.size() - 1 (always at least the title is read).
struct Menu {
  std::int16_t textWidth = 0;  // the longest entry text; the box is textWidth + 4 columns wide
  std::vector<MenuItem> items;
  friend bool operator==(const Menu&, const Menu&) = default;
};

// A menu bar entry: its menus from the left of the bar. The reader does not apply the window
// kit's table limits (10 menus of 7 entries); the kit decides what to do with more.
struct MenuBar {
  std::vector<Menu> menus;
  friend bool operator==(const MenuBar&, const MenuBar&) = default;
};

// A menu colour set: 46 bytes, 23 words; colours are text attributes.
struct ColourSet {
  static constexpr std::size_t kSize = 46;
  static constexpr std::size_t kUnreadSize = 12;

  std::int16_t bar = 0;             // 0
  std::int16_t barHighlight = 0;    // 2: the highlighted title
  std::int16_t barHotLetter = 0;    // 4
  std::int16_t entry = 0;           // 6: pull-down entries
  std::int16_t entryHighlight = 0;  // 8
  std::int16_t entryHotLetter = 0;  // 10
  std::int16_t separator = 0;       // 12: separator lines when the box has no side borders
  std::int16_t pointer = 0;         // 14: character 16 before the highlighted entry, likewise
  std::int16_t popUpEntry = 0;      // 16 to 24: the last five colours again, for pop-up menus
  std::int16_t popUpHighlight = 0;  //
  std::int16_t popUpHotLetter = 0;  //
  std::int16_t popUpSeparator = 0;  //
  std::int16_t popUpPointer = 0;    //
  std::int16_t pullDownBorder = 0;  // 26: border style
  std::int16_t pullDownShadow = 0;  // 28: 0 none, 1 to 4
  std::int16_t popUpBorder = 0;     // 30
  std::int16_t popUpShadow = 0;     // 32
  std::array<unsigned char, kUnreadSize> unread{};  // 34 to 45, kept so a copy is exact

  friend bool operator==(const ColourSet&, const ColourSet&) = default;
};

// Readers. Each takes the file's name as the program gives it (trailing blanks are not part of
// the name: the worksheets pass "HOMEVOLT.API ") and an entry number: 1 and up looks the entry up
// in the index; 0 reads one entry from the first byte of the file, with no header or index;
// a negative number is an entry that does not exist.
//
// Status: FileNotFound when the file cannot be opened, EntryNotFound when the section is beyond
// the file's section count, the number beyond the section's count, or its index word is 0.
//
// A file whose header, index or entry is malformed (a count or length that runs past the end of
// the file, a negative count) is malformed fixed data: the reader ends the program through
// Fatal with a message naming the file and the entry, e.g.
//   "HOMEVOLT.API: form 3 is damaged: field 12 of 40 runs past the end of the file".
// Nothing is ever read beyond the end of the file.
Loaded<Form> LoadFormEntry(std::string_view fileName, int number);
Loaded<MenuBar> LoadMenuBarEntry(std::string_view fileName, int number);
Loaded<Menu> LoadMenuEntry(std::string_view fileName, int number);
Loaded<std::int16_t> LoadWordEntry(std::string_view fileName, int number);
Loaded<ColourSet> LoadColourSetEntry(std::string_view fileName, int number);

// The same over the bytes of a whole file already in memory; fileName only names it in messages.
// Status FileNotFound is never given.
Loaded<Form> ReadFormEntry(std::string_view file, std::string_view fileName, int number);
Loaded<MenuBar> ReadMenuBarEntry(std::string_view file, std::string_view fileName, int number);
Loaded<Menu> ReadMenuEntry(std::string_view file, std::string_view fileName, int number);
Loaded<std::int16_t> ReadWordEntry(std::string_view file, std::string_view fileName, int number);
Loaded<ColourSet> ReadColourSetEntry(std::string_view file, std::string_view fileName, int number);

}  // namespace ohmara
