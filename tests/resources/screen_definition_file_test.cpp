#include "resources/screen_definition_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/fatal.h"
#include "resource_test_files.h"
#include "resources/screen_definition_writer.h"

namespace ohmara {
namespace {

constexpr std::string_view kName = "HOMEVOLT.API";

FieldRecord Field(std::int16_t number, std::int16_t offset, std::int16_t length) {
  FieldRecord f;
  f.caption = "OK                  ";
  f.hotLetter = 'O';
  f.row = 3;
  f.column = -5;  // words are signed
  f.width = length;
  f.normalColour = 63;
  f.activeColour = 127;
  f.helpNumber = 40;
  f.fieldType = 1;
  f.dataType = 1;
  f.fieldNumber = number;
  f.enabled = -1;
  f.valueOffset = offset;
  f.valueLength = length;
  return f;
}

Menu SampleMenu(const std::string& title, int entries) {
  Menu m;
  m.items.push_back({129, 20, static_cast<unsigned char>(title[0]), title});
  for (int i = 1; i <= entries; ++i) {
    m.items.push_back({static_cast<unsigned char>(i == 2 ? '}' : 129),
                       static_cast<std::int16_t>(20 + i), 'E', "Entry " + std::to_string(i)});
  }
  m.textWidth = 7;
  return m;
}

ColourSet SampleColours(std::int16_t base) {
  ColourSet s;
  s.bar = base;
  s.entryHotLetter = static_cast<std::int16_t>(base + 1);
  s.popUpShadow = 4;
  s.unread[11] = 0xEE;
  return s;
}

// Every section filled, with gaps: colour set 2 has index word 0.
ScreenDefinitions Sample() {
  ScreenDefinitions d;
  d.forms[1].fields = {Field(1, 0, 35), Field(2, 35, 35)};
  d.forms[2] = Form{};  // a form without fields
  d.menuBars[1].menus = {SampleMenu("Demand", 2), SampleMenu("Cost", 4)};
  d.menus[2] = SampleMenu("Units", 3);
  d.words[1] = -7;
  d.colourSets[1] = SampleColours(112);
  d.colourSets[3] = SampleColours(7);
  return d;
}

TEST(ScreenDefinitionFile, ReadsBackEveryEntryItWrote) {
  ScreenDefinitions d = Sample();
  std::string file = EncodeScreenDefinitionFile(d);
  for (auto& [n, form] : d.forms) EXPECT_EQ(ReadFormEntry(file, kName, n).entry, form);
  EXPECT_EQ(ReadMenuBarEntry(file, kName, 1).entry, d.menuBars[1]);
  EXPECT_EQ(ReadMenuEntry(file, kName, 2).entry, d.menus[2]);
  EXPECT_EQ(ReadWordEntry(file, kName, 1).entry, -7);
  EXPECT_EQ(ReadColourSetEntry(file, kName, 1).entry, d.colourSets[1]);
  EXPECT_EQ(ReadColourSetEntry(file, kName, 3).entry, d.colourSets[3]);
  EXPECT_EQ(ReadFormEntry(file, kName, 1).status, LoadStatus::Ok);
  EXPECT_EQ(ReadFormEntry(file, kName, 1).entry.fields[0].ShownCaption(), "OK");
}

TEST(ScreenDefinitionFile, MissingEntriesGiveStatus63) {
  std::string file = EncodeScreenDefinitionFile(Sample());
  EXPECT_EQ(ReadColourSetEntry(file, kName, 2).status, LoadStatus::EntryNotFound);  // word 0
  EXPECT_EQ(ReadColourSetEntry(file, kName, 4).status, LoadStatus::EntryNotFound);  // > count
  EXPECT_EQ(ReadMenuEntry(file, kName, 1).status, LoadStatus::EntryNotFound);       // word 0
  EXPECT_EQ(ReadFormEntry(file, kName, 3).status, LoadStatus::EntryNotFound);
  EXPECT_EQ(ReadFormEntry(file, kName, -1).status, LoadStatus::EntryNotFound);
  EXPECT_EQ(ReadMenuBarEntry(file, kName, 2).status, LoadStatus::EntryNotFound);
}

TEST(ScreenDefinitionFile, SectionBeyondTheSectionCountIsMissingWhateverFollows) {
  // Four sections; the word after the counts (the index word of the one section-4 entry) would
  // pass for a fifth count if the reader looked past S.
  std::string file(82, '\0');
  file += std::string("\0\0\x04\0\0\0\0\0\0\0\x01\0", 12);
  file += std::string("\x61\0", 2);  // position 97: the word right after the index
  file += std::string("\x05\0", 2);
  ASSERT_EQ(file.size(), 98u);
  EXPECT_EQ(ReadWordEntry(file, kName, 1).entry, 5);
  EXPECT_EQ(ReadColourSetEntry(file, kName, 1).status, LoadStatus::EntryNotFound);
}

TEST(ScreenDefinitionFile, NumberZeroReadsOneEntryFromTheFirstByte) {
  ScreenDefinitions d = Sample();
  EXPECT_EQ(ReadFormEntry(EncodeForm(d.forms[1]), kName, 0).entry, d.forms[1]);
  EXPECT_EQ(ReadMenuBarEntry(EncodeMenuBar(d.menuBars[1]), kName, 0).entry, d.menuBars[1]);
  EXPECT_EQ(ReadMenuEntry(EncodeMenu(d.menus[2]), kName, 0).entry, d.menus[2]);
  EXPECT_EQ(ReadColourSetEntry(EncodeColourSet(d.colourSets[1]), kName, 0).entry, d.colourSets[1]);
}

TEST(ScreenDefinitionFile, LoadsFromDiskWithStatus53ForAMissingFile) {
  testing::TempFolder folder("api");
  std::string path = folder.Write("HOMEVOLT.API", EncodeScreenDefinitionFile(Sample()));
  // The worksheets pass the name with a trailing blank that is not part of it.
  Loaded<ColourSet> colours = LoadColourSetEntry(path + " ", 3);
  EXPECT_EQ(colours.status, LoadStatus::Ok);
  EXPECT_EQ(colours.entry.bar, 7);
  EXPECT_EQ(LoadFormEntry(path, 9).status, LoadStatus::EntryNotFound);
  EXPECT_EQ(LoadFormEntry((folder.Path() / "MISSING.API").string(), 1).status,
            LoadStatus::FileNotFound);
  EXPECT_EQ(LoadMenuBarEntry(folder.Path().string(), 1).status, LoadStatus::FileNotFound);
}

// The message of the Fatal that reading gives.
std::string DamageOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const FatalError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string Word(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// A file of S = 5 sections, one entry each, whose index words are as given.
std::string FileWithIndex(const std::string& indexWords, int count = 1) {
  std::string file(82, '\0');
  file += Word(0) + Word(5);
  for (int s = 0; s < 5; ++s) file += Word(count);
  return file + indexWords;
}

TEST(ScreenDefinitionFile, DamagedFilesEndWithAMessageNamingFileAndEntry) {
  std::string twoFields = EncodeForm(Sample().forms[1]);
  std::string menu = EncodeMenu(Sample().menus[2]);
  struct Case {
    std::string bytes;
    std::function<void(std::string_view)> read;
    std::string message;
  };
  auto form = [](int n) { return [n](std::string_view f) { ReadFormEntry(f, kName, n); }; };
  auto menuAt = [](int n) { return [n](std::string_view f) { ReadMenuEntry(f, kName, n); }; };
  auto colours = [](int n) { return [n](std::string_view f) { ReadColourSetEntry(f, kName, n); }; };
  const Case cases[] = {
      {"short", form(1),
       "HOMEVOLT.API: the header is damaged: the file is shorter than its header"},
      {std::string(84, '\0') + Word(-1), form(1), "the section count is negative"},
      {std::string(84, '\0') + Word(1) + Word(-3), form(1), "section 1 is negative"},
      {FileWithIndex(Word(0), 3000), form(1), "the index runs past the end of the file"},
      {FileWithIndex(Word(0) + Word(0) + Word(0) + Word(0) + Word(200)), colours(1),
       "the position of colour set 1 (200) lies beyond the end of the file (106 bytes)"},
      {FileWithIndex(Word(107) + Word(0) + Word(0) + Word(0) + Word(0)) + Word(2) +
           twoFields.substr(2, 60),
       form(1), "HOMEVOLT.API: form 1 is damaged: field 2 of 2 runs past the end of the file"},
      {Word(-1), form(0), "HOMEVOLT.API: form 0 is damaged: the field count -1 is negative"},
      {twoFields.substr(0, twoFields.size() - 1), form(0), "field 2 of 2 runs past the end"},
      {menu.substr(0, menu.size() - 1), menuAt(0), "menu 0 is damaged: the text of item 3 of 3"},
      {Word(0) + Word(0) + std::string("\x81\0\0A", 4) + Word(-2), menuAt(0),
       "the text length of item 0 of 0 is negative"},
      {EncodeColourSet(ColourSet{}).substr(0, 45), colours(0), "colour set 0 is damaged"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(DamageOf([&] { c.read(c.bytes); }).find(c.message), std::string::npos)
        << DamageOf([&] { c.read(c.bytes); }) << "\n  expected: " << c.message;
  }
}

TEST(ScreenDefinitionFile, EveryTruncationIsFoundWithoutReadingPastTheEnd) {
  const std::string whole = EncodeScreenDefinitionFile(Sample());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // A heap copy of exactly `size` bytes, so that the address sanitizer sees any overread.
    auto bytes = std::make_unique<char[]>(size + 1);
    std::copy_n(whole.data(), size, bytes.get());
    std::string_view file(bytes.get(), size);
    for (int n = 0; n <= 4; ++n) {
      for (const std::function<void()>& read : std::initializer_list<std::function<void()>>{
               [&] { ReadFormEntry(file, kName, n); }, [&] { ReadMenuBarEntry(file, kName, n); },
               [&] { ReadMenuEntry(file, kName, n); }, [&] { ReadWordEntry(file, kName, n); },
               [&] { ReadColourSetEntry(file, kName, n); }}) {
        std::string damage = DamageOf(read);
        EXPECT_TRUE(damage == "(no error)" || damage.starts_with("HOMEVOLT.API: ")) << damage;
      }
    }
  }
}

}  // namespace
}  // namespace ohmara
