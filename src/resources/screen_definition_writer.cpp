#include "resources/screen_definition_writer.h"

#include <functional>
#include <vector>

#include "resources/byte_appender.h"
#include "resources/screen_definition_index.h"

namespace ohmara {
namespace {

constexpr int kLargestCount = 0x7FFF;
constexpr std::size_t kLargestPosition = 0xFFFF;
constexpr int kSectionCount = 5;
constexpr std::string_view kSignature = "Ohmara screen definitions\r\n\x1A";

void AppendCount(std::string& out, std::size_t count, std::string_view what) {
  if (count > static_cast<std::size_t>(kLargestCount)) {
    throw ResourceWriteError(std::string(what) + " has " + std::to_string(count) +
                             ", more than a 16-bit count holds");
  }
  AppendU16(out, static_cast<unsigned>(count));
}

void AppendMenu(std::string& out, const Menu& menu) {
  if (menu.items.empty()) throw ResourceWriteError("a menu needs at least its title");
  AppendCount(out, menu.items.size() - 1, "a menu's item list");
  AppendI16(out, menu.textWidth);
  for (const MenuItem& item : menu.items) {
    AppendU8(out, item.state);
    AppendI16(out, item.helpNumber);
    AppendU8(out, item.hotLetter);
    AppendCount(out, item.text.size(), "a menu text");
    out += item.text;
  }
}

void AppendForm(std::string& out, const Form& form) {
  AppendCount(out, form.fields.size(), "a form's field list");
  for (const FieldRecord& f : form.fields) {
    if (f.caption.size() != FieldRecord::kCaptionSize) {
      throw ResourceWriteError("the caption \"" + f.caption + "\" is not 20 bytes long");
    }
    out += f.caption;
    AppendU8(out, f.hotLetter);
    for (std::int16_t word :
         {f.row, f.column, f.width, f.secondSize, f.normalColour, f.activeColour, f.helpNumber,
          f.group, f.fieldType, f.dataType, f.firstRowShown, f.fieldNumber, f.window, f.enabled,
          f.redrawMark, f.valueOffset, f.valueLength}) {
      AppendI16(out, word);
    }
  }
}

void AppendColourSet(std::string& out, const ColourSet& s) {
  for (std::int16_t word :
       {s.bar, s.barHighlight, s.barHotLetter, s.entry, s.entryHighlight, s.entryHotLetter,
        s.separator, s.pointer, s.popUpEntry, s.popUpHighlight, s.popUpHotLetter, s.popUpSeparator,
        s.popUpPointer, s.pullDownBorder, s.pullDownShadow, s.popUpBorder, s.popUpShadow}) {
    AppendI16(out, word);
  }
  out.append(s.unread.begin(), s.unread.end());
}

// One section as the file lays it out: for each number 1..count, its entry's bytes or nothing.
using Section = std::vector<std::optional<std::string>>;

template <typename Entry>
Section Encode(const std::map<int, Entry>& entries, ScreenDefinitionSection section,
               const std::function<void(std::string&, const Entry&)>& append) {
  Section encoded;
  for (const auto& [number, entry] : entries) {
    if (number < 1 || number > kLargestCount) {
      throw ResourceWriteError(EntryName(section, number) + ": numbers run from 1 to 32767");
    }
    encoded.resize(static_cast<std::size_t>(number));
    std::string bytes;
    append(bytes, entry);
    encoded[static_cast<std::size_t>(number - 1)] = std::move(bytes);
  }
  return encoded;
}

}  // namespace

std::string EncodeForm(const Form& form) {
  std::string out;
  AppendForm(out, form);
  return out;
}

std::string EncodeMenuBar(const MenuBar& bar) {
  std::string out;
  AppendCount(out, bar.menus.size(), "a menu bar's menu list");
  for (const Menu& menu : bar.menus) AppendMenu(out, menu);
  return out;
}

std::string EncodeMenu(const Menu& menu) {
  std::string out;
  AppendMenu(out, menu);
  return out;
}

std::string EncodeColourSet(const ColourSet& set) {
  std::string out;
  AppendColourSet(out, set);
  return out;
}

std::string EncodeScreenDefinitionFile(const ScreenDefinitions& d) {
  using S = ScreenDefinitionSection;
  const Section sections[kSectionCount] = {
      Encode<Form>(d.forms, S::Forms, AppendForm),
      Encode<MenuBar>(d.menuBars, S::MenuBars,
                      [](std::string& out, const MenuBar& bar) { out += EncodeMenuBar(bar); }),
      Encode<Menu>(d.menus, S::Menus, AppendMenu),
      Encode<std::int16_t>(d.words, S::Words,
                           [](std::string& out, const std::int16_t& w) { AppendI16(out, w); }),
      Encode<ColourSet>(d.colourSets, S::ColourSets, AppendColourSet),
  };

  std::string out(kSignature);
  out.resize(kSectionCountOffset - 2, '\0');
  AppendU16(out, 0);  // the word the program does not use
  AppendU16(out, kSectionCount);
  std::size_t indexSize = 0;
  for (const Section& section : sections) {
    AppendCount(out, section.size(), "a section");
    indexSize += section.size();
  }
  std::size_t indexOffset = out.size();
  out.resize(indexOffset + 2 * indexSize, '\0');

  std::size_t word = indexOffset;
  for (int s = 0; s < kSectionCount; ++s) {
    for (std::size_t e = 0; e < sections[s].size(); ++e, word += 2) {
      if (!sections[s][e]) continue;
      std::size_t position = out.size() + 1;
      if (position > kLargestPosition) {
        throw ResourceWriteError(EntryName(static_cast<S>(s + 1), static_cast<int>(e + 1)) +
                                 " would start beyond position 65535");
      }
      PutU16(out, word, static_cast<unsigned>(position));
      out += *sections[s][e];
    }
  }
  return out;
}

}  // namespace ohmara
