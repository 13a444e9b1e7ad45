#include "colour_source.h"

#include <map>
#include <optional>

#include "line_args.h"

namespace ohmara {
namespace {

enum class Kind { Colour, Border, Shadow };

struct Setting {
  std::string_view name;
  std::int16_t ColourSet::*word;
  Kind kind;
  std::string_view fallback;  // the setting it copies when not given; empty: required
};

constexpr Setting kSettings[] = {
    {"bar", &ColourSet::bar, Kind::Colour, ""},
    {"bar-highlight", &ColourSet::barHighlight, Kind::Colour, ""},
    {"bar-hot", &ColourSet::barHotLetter, Kind::Colour, ""},
    {"entry", &ColourSet::entry, Kind::Colour, ""},
    {"entry-highlight", &ColourSet::entryHighlight, Kind::Colour, ""},
    {"entry-hot", &ColourSet::entryHotLetter, Kind::Colour, ""},
    {"separator", &ColourSet::separator, Kind::Colour, ""},
    {"pointer", &ColourSet::pointer, Kind::Colour, ""},
    {"border", &ColourSet::pullDownBorder, Kind::Border, ""},
    {"shadow", &ColourSet::pullDownShadow, Kind::Shadow, ""},
    {"popup-entry", &ColourSet::popUpEntry, Kind::Colour, "entry"},
    {"popup-highlight", &ColourSet::popUpHighlight, Kind::Colour, "entry-highlight"},
    {"popup-hot", &ColourSet::popUpHotLetter, Kind::Colour, "entry-hot"},
    {"popup-separator", &ColourSet::popUpSeparator, Kind::Colour, "separator"},
    {"popup-pointer", &ColourSet::popUpPointer, Kind::Colour, "pointer"},
    {"popup-border", &ColourSet::popUpBorder, Kind::Border, "border"},
    {"popup-shadow", &ColourSet::popUpShadow, Kind::Shadow, "shadow"},
};

const Setting* FindSetting(std::string_view name) {
  for (const Setting& s : kSettings) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

struct SetInProgress {
  int number = 0;
  const SourceLine* line = nullptr;
  std::map<std::string_view, std::int16_t> given;
};

void Finish(const SetInProgress& set, ScreenDefinitions& out) {
  ColourSet colours;
  for (const Setting& s : kSettings) {
    auto it = set.given.find(s.name);
    if (it == set.given.end() && !s.fallback.empty()) it = set.given.find(s.fallback);
    if (it == set.given.end()) {
      set.line->Fail("colour set " + std::to_string(set.number) + " does not set " +
                     std::string(s.name));
    }
    colours.*s.word = it->second;
  }
  out.colourSets[set.number] = colours;
}

}  // namespace

void ParseColourSource(const std::vector<SourceLine>& lines, ScreenDefinitions& out,
                       EntryOrigins& origins) {
  std::optional<SetInProgress> set;
  for (const SourceLine& line : lines) {
    if (line.IsPictureRow()) line.Fail("a colour source has no picture rows");
    LineArgs args(line);
    while (args.More()) {
      std::string name = args.Word("a setting");
      if (name == "colours") {
        if (set) Finish(*set, out);
        set.emplace();
        set->number = static_cast<int>(args.Number("the colour set number", 1, 32767));
        set->line = &line;
        origins.Claim(line, "colour set " + std::to_string(set->number));
        continue;
      }
      const Setting* setting = FindSetting(name);
      if (!setting) args.Fail("unknown setting " + name);
      if (!set) args.Fail(name + " outside a colour set: write \"colours N\" first");
      std::int16_t value = 0;
      switch (setting->kind) {
        case Kind::Colour:
          value = args.Attribute(setting->name);
          break;
        case Kind::Border:
          value = static_cast<std::int16_t>(args.BorderStyle());
          break;
        case Kind::Shadow:
          value = static_cast<std::int16_t>(args.Number("the shadow position", 0, 4));
          break;
      }
      if (!set->given.emplace(setting->name, value).second) args.Fail(name + " is set twice");
    }
  }
  if (set) Finish(*set, out);
}

}  // namespace ohmara
