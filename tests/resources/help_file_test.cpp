#include "resources/help_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/fatal.h"
#include "resource_test_files.h"
#include "resources/help_file_writer.h"
#include "resources/run_length.h"

namespace ohmara {
namespace {

constexpr std::string_view kName = "HOMEVOLT.HLP";

// A screen whose window is `rows` x `columns` (outer), each inside cell numbered by its
// character so that screens can be told apart.
StoredScreen Screen(int number, std::uint8_t rows, std::uint8_t columns, bool border = true) {
  StoredScreen s;
  s.number = number;
  s.borderStyle = 2;
  s.shadowPosition = 3;
  s.openingEffect = 15;
  s.helpPage = number % 2 == 1;
  s.colour = 0x3F;
  s.row = 4;
  s.column = 10;
  s.rowsShown = rows;
  s.columnsShown = columns;
  s.windowRows = rows;
  s.windowColumns = columns;
  s.options = static_cast<std::uint16_t>(kWindowViewerFooter | (border ? 0 : kWindowNoBorder));
  s.titlePosition = TitlePosition::TopCentre;
  s.title = "Screen " + std::to_string(number);
  for (int i = 0; i < s.InsideRows() * s.InsideColumns(); ++i) {
    s.cells.push_back({static_cast<unsigned char>('A' + number), static_cast<unsigned char>(i)});
  }
  return s;
}

std::string DamageOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const FatalError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(RunLength, WritesTheShortestStreams) {
  struct Case {
    std::string values;
    unsigned char escape;
    std::string stream;
  };
  const Case cases[] = {
      {std::string(80, ' '), kCharacterEscape, std::string("\x1C \x50\0", 4)},  // 80 blanks
      {"aaaa", kCharacterEscape, "aaaa"},  // a run would cost as much
      {"aaaaab", kCharacterEscape,
       std::string("\x1C"
                   "a\x05\0b",
                   5)},
      {"\x1C\x1C", kCharacterEscape, std::string("\x1C\x1C\x01\0\x1C\x1C\x01\0", 8)},
      {"\x88", kColourEscape, std::string("\x88\x88\x01\0", 4)},
      {"\x1C", kColourEscape, "\x1C"},  // the other stream's escape is a plain value
      {std::string(70000, 'x'), kCharacterEscape,
       std::string("\x1Cx\xFF\xFF\x1Cx\x71\x11", 8)},  // 65535 + 4465
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeRuns(c.values, c.escape), c.stream);
    DecodedRuns back = DecodeRuns(c.stream, c.escape, c.values.size());
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.values, c.values);
  }
}

TEST(RunLength, RefusesBrokenStreams) {
  EXPECT_EQ(DecodeRuns(std::string("\x1Cx\0\0", 4), kCharacterEscape, 9).error,
            "a run has the count 0");
  EXPECT_EQ(DecodeRuns("ab\x1Cx\x01", kCharacterEscape, 9).error,
            "a run is cut off at the end of the stream");
  EXPECT_EQ(DecodeRuns(std::string("\x1Cx\x0A\0", 4), kCharacterEscape, 9).error,
            "it gives more cells than the window holds (9)");
  EXPECT_EQ(DecodeRuns("abc", kCharacterEscape, 2).error,
            "it gives more cells than the window holds (2)");
}

TEST(HelpFile, ReadsBackScreensWithAndWithoutBorder) {
  std::map<int, StoredScreen> screens = {{0, Screen(0, 25, 80)},
                                         {1, Screen(1, 5, 7, false)},
                                         {2, Screen(2, 2, 2)}};  // a border and no inside
  std::string file = EncodeHelpFile(screens);
  for (auto& [n, screen] : screens) EXPECT_EQ(ReadHelpFileScreen(file, kName, n), screen);
  EXPECT_EQ(screens[0].cells.size(), 23u * 78u);
  EXPECT_EQ(screens[1].cells.size(), 5u * 7u);
  EXPECT_EQ(screens[1].At(4, 6).attr, 34);
}

TEST(HelpFile, NumbersFromTheCountOnShowScreenZero) {
  std::string file = EncodeHelpFile(
      {{0, Screen(0, 4, 4)}, {1, Screen(1, 4, 4)}, {2, Screen(2, 4, 4)}, {4, Screen(4, 4, 4)}});
  EXPECT_EQ(ReadHelpFileScreen(file, kName, 4).title, "Screen 4");  // N - 1
  EXPECT_EQ(ReadHelpFileScreen(file, kName, 5).title, "Screen 0");  // N
  EXPECT_EQ(ReadHelpFileScreen(file, kName, 5).number, 0);
  EXPECT_EQ(ReadHelpFileScreen(file, kName, 32767).title, "Screen 0");
  EXPECT_EQ(ReadHelpFileScreen(file, kName, -1).title, "Screen 0");
  EXPECT_EQ(ReadHelpFileScreen(file, kName, 3).title, "Screen 0");  // a gap the writer filled
}

TEST(HelpFile, CellsTheStreamsDoNotReachAreBlankInTheWindowColour) {
  StoredScreen s = Screen(0, 4, 5);
  std::string bytes = EncodeStoredScreen(s);
  // Header with A = 1 and C = 2: one colour, two characters.
  bytes = bytes.substr(0, 12) + std::string("\x01\0\x02\0", 4) + bytes.substr(16, 4 + 8) + "\x11" +
          "xy";
  StoredScreen read = ReadStoredScreen(bytes, kName, 0);
  ASSERT_EQ(read.cells.size(), 6u);
  EXPECT_EQ(read.cells[0], (ScreenCell{'x', 0x11}));
  EXPECT_EQ(read.cells[1], (ScreenCell{'y', 0x3F}));
  EXPECT_EQ(read.cells[5], (ScreenCell{' ', 0x3F}));
}

TEST(HelpFile, NamesTheFileOfAScreen) {
  struct Case {
    std::int16_t separate;
    std::string fileName, directory, extension;
    int number;
    std::string path;
  };
  const Case cases[] = {
      {0, "HOMEVOLT.HLP", std::string(52, ' '), ".BKI", 16, "HOMEVOLT.HLP"},
      {1, "HOMEVOLT.HLP", std::string(52, ' '), ".BKI", 16, "16.BKI"},
      {1, "HOMEVOLT.HLP", "help/   ", ".BKI", 0, "help/0.BKI"},
      {1, "HOMEVOLT.HLP", "", ".BK ", -7, "7.BK"},
      {0, "HOMEVOLT.HLP", "C:\\HELP\\  ", ".BKI", 3, "C:/HELP/HOMEVOLT.HLP"},
      {0, "sub\\HELP.HLP", "other/", ".BKI", 3, "sub/HELP.HLP"},  // a path keeps its folder
  };
  for (const Case& c : cases) {
    HelpFileRecord record{2, c.separate, c.fileName, c.directory, c.extension};
    EXPECT_EQ(HelpScreenPath(record, c.number), c.path);
  }
}

TEST(HelpFile, LoadsFromOneFileOrOneFilePerScreen) {
  testing::TempFolder folder("hlp");
  std::string dir = folder.Path().string() + "/";
  folder.Write("HOMEVOLT.HLP", EncodeHelpFile({{0, Screen(0, 4, 4)}, {1, Screen(1, 6, 6)}}));
  folder.Write("16.BKI", EncodeStoredScreen(Screen(16, 5, 9)));

  HelpFileRecord record;
  record.directory = dir;
  Loaded<StoredScreen> one = LoadStoredScreen(record, 1);
  EXPECT_EQ(one.status, LoadStatus::Ok);
  EXPECT_EQ(one.entry, Screen(1, 6, 6));
  EXPECT_EQ(LoadStoredScreen(record, 2).entry.number, 0);

  record.separateFiles = 1;
  Loaded<StoredScreen> separate = LoadStoredScreen(record, 16);
  EXPECT_EQ(separate.status, LoadStatus::Ok);
  EXPECT_EQ(separate.entry, Screen(16, 5, 9));
  EXPECT_EQ(LoadStoredScreen(record, 17).status, LoadStatus::FileNotFound);

  record.separateFiles = 0;
  record.fileName = "MISSING.HLP";
  EXPECT_EQ(LoadStoredScreen(record, 0).status, LoadStatus::FileNotFound);
}

TEST(HelpFile, DamagedFilesEndWithAMessageNamingFileAndScreen) {
  std::string good = EncodeHelpFile({{0, Screen(0, 4, 4)}, {1, Screen(1, 4, 4)}});
  std::string screen = EncodeStoredScreen(Screen(0, 4, 4));
  auto with = [](std::string bytes, std::size_t at, std::string_view patch) {
    return bytes.replace(at, patch.size(), patch);
  };
  struct Case {
    std::string bytes;
    int number;
    std::string message;
  };
  const Case cases[] = {
      {good.substr(0, 81), 0, "HOMEVOLT.HLP: the header is damaged: the screen count runs past"},
      {with(good, 80, std::string("\0\0", 2)), 3, "the header is damaged: it holds no screens"},
      {good.substr(0, 86), 1, "screen 1 is damaged: its index entry runs past the end"},
      {with(good, 86, std::string("\0\0\0\0", 4)), 1, "screen 1 is damaged: its position 0"},
      {with(good, 82, "\xFF\xFF\0\0"), 0, "its position 65535 lies outside the file"},
      {good.substr(0, good.size() - 1), 1, "screen 1 is damaged: its character stream runs past"},
  };
  for (const Case& c : cases) {
    std::string damage = DamageOf([&] { ReadHelpFileScreen(c.bytes, kName, c.number); });
    EXPECT_NE(damage.find(c.message), std::string::npos) << damage << "\n  expected: " << c.message;
  }
  const std::pair<std::string, std::string> screens[] = {
      {with(screen, 18, "\x07"), "HOMEVOLT.HLP: screen 5 is damaged: its title position 7"},
      {with(screen, screen.size() - 4,
            std::string("\x1C"
                        "A\x05\0",
                        4)),
       "its character stream is bad: it gives more cells than the window holds (4)"},
      {screen.substr(0, 19), "screen 5 is damaged: its header runs past the end of the file"},
  };
  for (const auto& [bytes, message] : screens) {
    std::string damage = DamageOf([&bytes = bytes] { ReadStoredScreen(bytes, kName, 5); });
    EXPECT_NE(damage.find(message), std::string::npos) << damage << "\n  expected: " << message;
  }
}

TEST(HelpFile, EveryTruncationIsFoundWithoutReadingPastTheEnd) {
  const std::string whole = EncodeHelpFile({{0, Screen(0, 6, 9)}, {1, Screen(1, 3, 3, false)}});
  for (std::size_t size = 0; size < whole.size(); ++size) {
    auto bytes = std::make_unique<char[]>(size + 1);
    std::copy_n(whole.data(), size, bytes.get());
    std::string_view file(bytes.get(), size);
    for (int n = 0; n <= 2; ++n) {
      std::string damage = DamageOf([&] { ReadHelpFileScreen(file, kName, n); });
      EXPECT_TRUE(damage == "(no error)" || damage.starts_with("HOMEVOLT.HLP: ")) << damage;
      damage = DamageOf([&] { ReadStoredScreen(file, kName, n); });
      EXPECT_TRUE(damage == "(no error)" || damage.starts_with("HOMEVOLT.HLP: ")) << damage;
    }
  }
}

}  // namespace
}  // namespace ohmara
