#include <functional>

#include "resources/byte_cursor.h"
#include "resources/file_bytes.h"
#include "resources/help_file.h"
#include "resources/help_file_layout.h"
#include "resources/run_length.h"
#include "resources/support_folder.h"

namespace ohmara {
namespace {

std::string ScreenContext(std::string_view fileName, int number) {
  return std::string(fileName) + ": screen " + std::to_string(number);
}

// The values of one stream, at most one a cell.
std::string DecodeStream(ByteCursor& c, std::string_view stream, unsigned char escape,
                         std::string_view name, std::size_t cellCount) {
  DecodedRuns decoded = DecodeRuns(stream, escape, cellCount);
  if (!decoded.error.empty()) c.Damaged("its " + std::string(name) + " is bad: " + decoded.error);
  return std::move(decoded.values);
}

// Reads the index of a whole help file through `read` (offset, length) and gives the offset of
// the screen to show and its number.
using ReadRange = std::function<std::string(std::uint64_t, std::size_t)>;

std::pair<std::uint64_t, int> LocateScreen(std::uint64_t fileSize, const ReadRange& read,
                                           std::string_view fileName, int number) {
  std::string header = read(kHelpScreenCountOffset, 2);
  ByteCursor count(header, 0, std::string(fileName) + ": the header");
  unsigned screens = count.U16("the screen count");
  if (screens == 0) count.Damaged("it holds no screens");
  int shown = number >= 0 && static_cast<unsigned>(number) < screens ? number : 0;

  std::string word = read(kHelpIndexOffset + kHelpIndexEntrySize * static_cast<unsigned>(shown),
                          kHelpIndexEntrySize);
  ByteCursor index(word, 0, ScreenContext(fileName, shown));
  std::uint32_t position = index.U32("its index entry");
  if (position == 0 || position - 1u >= fileSize) {
    index.Damaged("its position " + std::to_string(position) + " lies outside the file (" +
                  std::to_string(fileSize) + " bytes)");
  }
  return {position - 1u, shown};
}

}  // namespace

int StoredScreen::InsideRows() const { return std::max(0, windowRows - (HasBorder() ? 2 : 0)); }
int StoredScreen::InsideColumns() const {
  return std::max(0, windowColumns - (HasBorder() ? 2 : 0));
}

StoredScreen ReadStoredScreen(std::string_view file, std::string_view fileName, int number) {
  ByteCursor c(file, 0, ScreenContext(fileName, number));
  StoredScreen s;
  s.number = number;
  unsigned packed = c.U16("its header");
  s.borderStyle = static_cast<std::uint8_t>(packed & kBorderStyleMask);
  s.shadowPosition = static_cast<std::uint8_t>(packed >> kShadowShift & kShadowMask);
  s.openingEffect = static_cast<std::uint8_t>(packed >> kEffectShift & kEffectMask);
  s.helpPage = (packed & kHelpPageBit) != 0;
  s.colour = static_cast<std::uint8_t>(c.U16("its header"));
  c.U16("its header");
  for (std::uint8_t* byte :
       {&s.row, &s.column, &s.rowsShown, &s.columnsShown, &s.windowRows, &s.windowColumns}) {
    *byte = c.U8("its header");
  }
  std::size_t colourBytes = c.U16("its header");
  std::size_t characterBytes = c.U16("its header");
  s.options = c.U16("its header");
  unsigned titlePosition = c.U8("its header");
  if (titlePosition > static_cast<unsigned>(TitlePosition::BottomRight)) {
    c.Damaged("its title position " + std::to_string(titlePosition) + " is not 0 to 6");
  }
  s.titlePosition = static_cast<TitlePosition>(titlePosition);
  std::size_t titleLength = c.U8("its header");
  s.title = std::string(c.Take(titleLength, "its title"));
  std::string_view colours = c.Take(colourBytes, "its colour stream");
  std::string_view characters = c.Take(characterBytes, "its character stream");

  std::size_t cellCount =
      static_cast<std::size_t>(s.InsideRows()) * static_cast<std::size_t>(s.InsideColumns());
  // Cells the streams do not reach stay blank in the window colour.
  std::string attributes = DecodeStream(c, colours, kColourEscape, "colour stream", cellCount);
  std::string chars = DecodeStream(c, characters, kCharacterEscape, "character stream", cellCount);
  attributes.resize(cellCount, static_cast<char>(s.colour));
  chars.resize(cellCount, ' ');
  s.cells.resize(cellCount);
  for (std::size_t i = 0; i < cellCount; ++i) {
    s.cells[i] = {static_cast<unsigned char>(chars[i]), static_cast<unsigned char>(attributes[i])};
  }
  return s;
}

StoredScreen ReadHelpFileScreen(std::string_view file, std::string_view fileName, int number) {
  ReadRange read = [file](std::uint64_t offset, std::size_t length) {
    return offset >= file.size() ? std::string() : std::string(file.substr(offset, length));
  };
  auto [offset, shown] = LocateScreen(file.size(), read, fileName, number);
  return ReadStoredScreen(file.substr(offset), fileName, shown);
}

Loaded<StoredScreen> LoadStoredScreen(const HelpFileRecord& record, int number) {
  std::string path = HelpScreenPath(record, number);
  std::optional<OpenedFile> file = OpenedFile::Open(SupportFilePath(path));
  if (!file) return {LoadStatus::FileNotFound, {}};
  if (record.separateFiles != 0) {
    return {LoadStatus::Ok, ReadStoredScreen(file->Read(0, kLargestScreen), path, number)};
  }
  ReadRange read = [&file](std::uint64_t offset, std::size_t length) {
    return file->Read(offset, length);
  };
  auto [offset, shown] = LocateScreen(file->Size(), read, path, number);
  return {LoadStatus::Ok, ReadStoredScreen(file->Read(offset, kLargestScreen), path, shown)};
}

}  // namespace ohmara
