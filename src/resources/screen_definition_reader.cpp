#include <string>

#include "resources/byte_cursor.h"
#include "resources/file_bytes.h"
#include "resources/screen_definition_file.h"
#include "resources/screen_definition_index.h"
#include "resources/support_folder.h"
#include "resources/trailing_blanks.h"

namespace ohmara {
namespace {

// The smallest menu record: item count, text width and the title item with an empty text.
constexpr std::size_t kSmallestMenu = 4 + 6;

FieldRecord ReadFieldRecord(std::string_view bytes) {
  ByteCursor c(bytes, 0, "field record");  // the caller has checked all 55 bytes are there
  FieldRecord f;
  f.caption = std::string(c.Take(FieldRecord::kCaptionSize, "caption"));
  f.hotLetter = c.U8("hot letter");
  for (std::int16_t* word :
       {&f.row, &f.column, &f.width, &f.secondSize, &f.normalColour, &f.activeColour, &f.helpNumber,
        &f.group, &f.fieldType, &f.dataType, &f.firstRowShown, &f.fieldNumber, &f.window,
        &f.enabled, &f.redrawMark, &f.valueOffset, &f.valueLength}) {
    *word = c.I16("field word");
  }
  return f;
}

Form ReadForm(ByteCursor& c) {
  int count = c.I16("the field count");
  if (count < 0) c.Damaged("the field count " + std::to_string(count) + " is negative");
  Form form;
  for (int f = 1; f <= count; ++f) {
    std::string_view record =
        c.Take(FieldRecord::kSize, "field " + std::to_string(f) + " of " + std::to_string(count));
    form.fields.push_back(ReadFieldRecord(record));
  }
  return form;
}

Menu ReadMenu(ByteCursor& c) {
  int count = c.I16("the item count");
  if (count < 0) c.Damaged("the item count " + std::to_string(count) + " is negative");
  Menu menu;
  menu.textWidth = c.I16("the text width");
  for (int i = 0; i <= count; ++i) {
    std::string item = "item " + std::to_string(i) + " of " + std::to_string(count);
    MenuItem m;
    m.state = c.U8(item);
    m.helpNumber = c.I16(item);
    m.hotLetter = c.U8(item);
    int length = c.I16(item);
    if (length < 0) c.Damaged("the text length of " + item + " is negative");
    m.text = std::string(c.Take(static_cast<std::size_t>(length), "the text of " + item));
    menu.items.push_back(std::move(m));
  }
  return menu;
}

MenuBar ReadMenuBar(ByteCursor& c) {
  int count = c.I16("the menu count");
  if (count < 0) c.Damaged("the menu count " + std::to_string(count) + " is negative");
  if (static_cast<std::size_t>(count) > c.Remaining() / kSmallestMenu) {
    c.Damaged(std::to_string(count) + " menus run past the end of the file");
  }
  MenuBar bar;
  for (int m = 0; m < count; ++m) bar.menus.push_back(ReadMenu(c));
  return bar;
}

ColourSet ReadColourSet(ByteCursor& c) {
  ByteCursor set(c.Take(ColourSet::kSize, "the colour set"), 0, c.Context());
  ColourSet s;
  for (std::int16_t* word :
       {&s.bar, &s.barHighlight, &s.barHotLetter, &s.entry, &s.entryHighlight, &s.entryHotLetter,
        &s.separator, &s.pointer, &s.popUpEntry, &s.popUpHighlight, &s.popUpHotLetter,
        &s.popUpSeparator, &s.popUpPointer, &s.pullDownBorder, &s.pullDownShadow, &s.popUpBorder,
        &s.popUpShadow}) {
    *word = set.I16("colour word");
  }
  std::string_view rest = set.Take(ColourSet::kUnreadSize, "unread words");
  std::copy(rest.begin(), rest.end(), s.unread.begin());
  return s;
}

std::int16_t ReadWord(ByteCursor& c) { return c.I16("the word"); }

template <typename Entry, typename Parse>
Loaded<Entry> ReadEntry(std::string_view file, std::string_view fileName,
                        ScreenDefinitionSection section, int number, Parse parse) {
  std::optional<std::size_t> offset = FindScreenDefinitionEntry(file, fileName, section, number);
  if (!offset) return {LoadStatus::EntryNotFound, {}};
  ByteCursor c(file, *offset, std::string(fileName) + ": " + EntryName(section, number));
  return {LoadStatus::Ok, parse(c)};
}

template <typename Entry, typename Parse>
Loaded<Entry> LoadEntry(std::string_view fileName, ScreenDefinitionSection section, int number,
                        Parse parse) {
  std::string name(WithoutTrailingBlanks(fileName));
  std::optional<OpenedFile> file = OpenedFile::Open(SupportFilePath(name));
  if (!file) return {LoadStatus::FileNotFound, {}};
  // Entries lie within the first 65535 bytes and are small; the whole file is read at once.
  std::string bytes = file->ReadAll();
  return ReadEntry<Entry>(bytes, name, section, number, parse);
}

}  // namespace

std::string_view FieldRecord::ShownCaption() const { return WithoutTrailingBlanks(caption); }

Loaded<Form> ReadFormEntry(std::string_view file, std::string_view fileName, int number) {
  return ReadEntry<Form>(file, fileName, ScreenDefinitionSection::Forms, number, ReadForm);
}
Loaded<MenuBar> ReadMenuBarEntry(std::string_view file, std::string_view fileName, int number) {
  return ReadEntry<MenuBar>(file, fileName, ScreenDefinitionSection::MenuBars, number, ReadMenuBar);
}
Loaded<Menu> ReadMenuEntry(std::string_view file, std::string_view fileName, int number) {
  return ReadEntry<Menu>(file, fileName, ScreenDefinitionSection::Menus, number, ReadMenu);
}
Loaded<std::int16_t> ReadWordEntry(std::string_view file, std::string_view fileName, int number) {
  return ReadEntry<std::int16_t>(file, fileName, ScreenDefinitionSection::Words, number, ReadWord);
}
Loaded<ColourSet> ReadColourSetEntry(std::string_view file, std::string_view fileName, int number) {
  return ReadEntry<ColourSet>(file, fileName, ScreenDefinitionSection::ColourSets, number,
                              ReadColourSet);
}

Loaded<Form> LoadFormEntry(std::string_view fileName, int number) {
  return LoadEntry<Form>(fileName, ScreenDefinitionSection::Forms, number, ReadForm);
}
Loaded<MenuBar> LoadMenuBarEntry(std::string_view fileName, int number) {
  return LoadEntry<MenuBar>(fileName, ScreenDefinitionSection::MenuBars, number, ReadMenuBar);
}
Loaded<Menu> LoadMenuEntry(std::string_view fileName, int number) {
  return LoadEntry<Menu>(fileName, ScreenDefinitionSection::Menus, number, ReadMenu);
}
Loaded<std::int16_t> LoadWordEntry(std::string_view fileName, int number) {
  return LoadEntry<std::int16_t>(fileName, ScreenDefinitionSection::Words, number, ReadWord);
}
Loaded<ColourSet> LoadColourSetEntry(std::string_view fileName, int number) {
  return LoadEntry<ColourSet>(fileName, ScreenDefinitionSection::ColourSets, number, ReadColourSet);
}

}  // namespace ohmara
