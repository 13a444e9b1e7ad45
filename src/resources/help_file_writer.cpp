#include "resources/help_file_writer.h"

#include <vector>

#include "resources/byte_appender.h"
#include "resources/help_file_layout.h"
#include "resources/run_length.h"

namespace ohmara {
namespace {

constexpr std::string_view kSignature = "Ohmara stored screens\r\n\x1A";
constexpr int kLargestNumber = 0x7FFF;

void Check(bool ok, const StoredScreen& s, const std::string& why) {
  if (!ok) throw ResourceWriteError("screen " + std::to_string(s.number) + ": " + why);
}

}  // namespace

std::string EncodeStoredScreen(const StoredScreen& s) {
  std::size_t cellCount =
      static_cast<std::size_t>(s.InsideRows()) * static_cast<std::size_t>(s.InsideColumns());
  Check(s.cells.size() == cellCount, s,
        "it has " + std::to_string(s.cells.size()) + " cells, its window's inside " +
            std::to_string(cellCount));
  Check(s.borderStyle <= kBorderStyleMask, s, "the border style does not fit 4 bits");
  Check(s.shadowPosition <= kShadowMask, s, "the shadow position does not fit 2 bits");
  Check(s.openingEffect <= kEffectMask, s, "the opening effect does not fit 4 bits");
  Check(s.title.size() <= 0xFF, s, "the title is longer than 255 bytes");
  Check(s.titlePosition <= TitlePosition::BottomRight, s, "the title position is not 0 to 6");

  std::string attributes, characters;
  attributes.reserve(s.cells.size());
  characters.reserve(s.cells.size());
  for (const ScreenCell& cell : s.cells) {
    attributes += static_cast<char>(cell.attr);
    characters += static_cast<char>(cell.ch);
  }
  std::string colourStream = EncodeRuns(attributes, kColourEscape);
  std::string characterStream = EncodeRuns(characters, kCharacterEscape);
  Check(colourStream.size() <= 0xFFFF && characterStream.size() <= 0xFFFF, s,
        "its image needs more than 65535 bytes in a stream");

  std::string out;
  AppendU16(out, s.borderStyle | static_cast<unsigned>(s.shadowPosition) << kShadowShift |
                     static_cast<unsigned>(s.openingEffect) << kEffectShift |
                     (s.helpPage ? kHelpPageBit : 0u));
  AppendU16(out, s.colour);
  AppendU16(out, 0);
  for (std::uint8_t byte :
       {s.row, s.column, s.rowsShown, s.columnsShown, s.windowRows, s.windowColumns}) {
    AppendU8(out, byte);
  }
  AppendU16(out, static_cast<unsigned>(colourStream.size()));
  AppendU16(out, static_cast<unsigned>(characterStream.size()));
  AppendU16(out, s.options);
  AppendU8(out, static_cast<unsigned>(s.titlePosition));
  AppendU8(out, static_cast<unsigned>(s.title.size()));
  return out + s.title + colourStream + characterStream;
}

std::string EncodeHelpFile(const std::map<int, StoredScreen>& screens) {
  if (!screens.contains(0)) throw ResourceWriteError("the help file needs a screen 0");
  int last = screens.rbegin()->first;
  if (screens.begin()->first < 0 || last > kLargestNumber) {
    throw ResourceWriteError("screen numbers run from 0 to 32767");
  }
  std::size_t count = static_cast<std::size_t>(last) + 1;

  std::string out(kSignature);
  out.resize(kHelpScreenCountOffset, '\0');
  AppendU16(out, static_cast<unsigned>(count));
  out.resize(kHelpIndexOffset + kHelpIndexEntrySize * count, '\0');
  std::vector<std::uint32_t> positions(count, 0);
  for (const auto& [number, screen] : screens) {
    positions[static_cast<std::size_t>(number)] = static_cast<std::uint32_t>(out.size() + 1);
    out += EncodeStoredScreen(screen);
  }
  for (std::size_t n = 0; n < count; ++n) {
    PutU32(out, kHelpIndexOffset + kHelpIndexEntrySize * n,
           positions[n] != 0 ? positions[n] : positions[0]);
  }
  return out;
}

}  // namespace ohmara
