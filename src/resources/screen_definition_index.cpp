#include "resources/screen_definition_index.h"

#include <vector>

#include "resources/byte_cursor.h"

namespace ohmara {

std::string EntryName(ScreenDefinitionSection section, int number) {
  static constexpr const char* kNames[] = {"form", "menu bar", "menu", "word", "colour set"};
  int s = static_cast<int>(section);
  std::string name = s >= 1 && s <= 5 ? kNames[s - 1] : "section " + std::to_string(s) + " entry";
  return name + " " + std::to_string(number);
}

std::optional<std::size_t> FindScreenDefinitionEntry(std::string_view file,
                                                     std::string_view fileName,
                                                     ScreenDefinitionSection section, int number) {
  if (number < 0) return std::nullopt;
  if (number == 0) return 0;

  ByteCursor header(file, kSectionCountOffset > file.size() ? file.size() : kSectionCountOffset,
                    std::string(fileName) + ": the header");
  if (file.size() < kSectionCountOffset) header.Damaged("the file is shorter than its header");
  int sectionCount = header.I16("the section count");
  if (sectionCount < 0) header.Damaged("the section count is negative");

  std::vector<int> counts;
  std::size_t indexWords = 0;
  for (int s = 1; s <= sectionCount; ++s) {
    int count = header.I16("the entry counts");
    if (count < 0) {
      header.Damaged("the entry count of section " + std::to_string(s) + " is negative");
    }
    counts.push_back(count);
    indexWords += static_cast<std::size_t>(count);
  }
  std::size_t indexOffset = header.Offset();
  if (indexWords > header.Remaining() / 2)
    header.Damaged("the index runs past the end of the file");

  int s = static_cast<int>(section);
  if (s > sectionCount) return std::nullopt;
  if (number > counts[static_cast<std::size_t>(s - 1)]) return std::nullopt;
  std::size_t before = 0;
  for (int i = 0; i < s - 1; ++i) before += static_cast<std::size_t>(counts[i]);

  ByteCursor index(file, indexOffset + 2 * (before + static_cast<std::size_t>(number - 1)),
                   std::string(fileName) + ": the index");
  std::uint16_t position = index.U16("the index word");
  if (position == 0) return std::nullopt;
  std::size_t offset = position - 1u;
  if (offset >= file.size()) {
    index.Damaged("the position of " + EntryName(section, number) + " (" +
                  std::to_string(position) + ") lies beyond the end of the file (" +
                  std::to_string(file.size()) + " bytes)");
  }
  return offset;
}

}  // namespace ohmara
