#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

#include "base/cp437.h"
#include "kit/terminal/screen_output.h"

namespace ohmara {
namespace {

// What an xterm-like terminal shows after the bytes: enough of ECMA-48 for what ScreenOutput
// sends (cursor moves, SGR, save and restore, UTF-8), so that any output can be checked by its
// effect rather than by its bytes.
class TinyTerminal {
 public:
  struct Style {
    int foreground = -1, background = -1;
    bool bold = false, dim = false, blink = false, reverse = false, underline = false;
    friend bool operator==(const Style&, const Style&) = default;
  };
  struct Shown {
    char32_t ch = U' ';
    Style style;
  };

  void Feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const unsigned char byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        std::size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= '@' && bytes[end] <= '~')) ++end;
        Csi(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end + 1;
      } else if (byte == 0x1B) {
        const char what = bytes[i + 1];
        if (what == '7') saved_ = {row_, column_, wrap_, style_};
        if (what == '8') std::tie(row_, column_, wrap_, style_) = saved_;
        i += 2;
      } else if (byte == '\r') {
        column_ = 0, wrap_ = false, ++i;
      } else if (byte == '\n') {
        ++row_, ++i;  // no line translation: the backend's terminal runs with nonl()
      } else if (byte == '\b') {
        if (column_ > 0 && !wrap_) --column_;
        wrap_ = false, ++i;
      } else {
        char32_t c = byte;
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        if (extra > 0) c = byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (bytes[i + k] & 0x3F);
        Put(c);
        i += 1 + extra;
      }
    }
  }

  const Shown& At(int row, int column) const { return cells_[row][column]; }
  int Row() const { return row_; }
  int Column() const { return column_; }

 private:
  void Put(char32_t c) {
    if (wrap_) column_ = 0, ++row_, wrap_ = false;
    ASSERT_LT(row_, kScreenRows);
    cells_[row_][column_] = {c, style_};
    if (column_ == kScreenColumns - 1) {
      wrap_ = true;
    } else {
      ++column_;
    }
  }

  void Csi(const std::string& text, char final) {
    if (text.starts_with('?')) return;  // showing or hiding the cursor
    std::vector<int> p;
    std::string number;
    for (char c : text + ";") {
      if (c == ';') {
        p.push_back(number.empty() ? 0 : std::stoi(number));
        number.clear();
      } else {
        number += c;
      }
    }
    const int n = std::max(p[0], 1);
    wrap_ = false;
    switch (final) {
      case 'H':
        row_ = std::max(p[0], 1) - 1;
        column_ = (p.size() > 1 ? std::max(p[1], 1) : 1) - 1;
        break;
      case 'A':
        row_ -= n;
        break;
      case 'B':
        row_ += n;
        break;
      case 'C':
        column_ += n;
        break;
      case 'D':
        column_ -= n;
        break;
      case 'G':
        column_ = n - 1;
        break;
      case 'm':
        Sgr(p);
        break;
      default:
        FAIL() << "unexpected sequence " << text << final;
    }
    ASSERT_TRUE(row_ >= 0 && row_ < kScreenRows && column_ >= 0 && column_ < kScreenColumns);
  }

  void Sgr(const std::vector<int>& p) {
    for (std::size_t k = 0; k < p.size(); ++k) {
      const int code = p[k];
      if (code == 0) style_ = {};
      if (code == 1) style_.bold = true;
      if (code == 2) style_.dim = true;
      if (code == 22) style_.bold = style_.dim = false;
      if (code == 4 || code == 24) style_.underline = code == 4;
      if (code == 5 || code == 25) style_.blink = code == 5;
      if (code == 7 || code == 27) style_.reverse = code == 7;
      if (code >= 30 && code <= 37) style_.foreground = code - 30;
      if (code >= 90 && code <= 97) style_.foreground = code - 90 + 8;
      if (code >= 40 && code <= 47) style_.background = code - 40;
      if (code >= 100 && code <= 107) style_.background = code - 100 + 8;
      if (code == 39) style_.foreground = -1;
      if (code == 49) style_.background = -1;
      if (code == 38 || code == 48) {
        (code == 38 ? style_.foreground : style_.background) = p[k + 2];
        k += 2;
      }
    }
  }

  std::array<std::array<Shown, kScreenColumns>, kScreenRows> cells_{};
  int row_ = 0, column_ = 0;
  bool wrap_ = false;
  Style style_;
  std::tuple<int, int, bool, Style> saved_{};
};

struct Fixture {
  explicit Fixture(ColourDepth depth) {
    for (int i = 0; i < 256; ++i) {
      looks[i] = LookOfAttribute(static_cast<unsigned char>(i), depth);
      glyphs[i] = static_cast<wchar_t>(Cp437Glyph(static_cast<unsigned char>(i)));
    }
  }
  ScreenOutput Output() const {
    return ScreenOutput({"\033[?25h", "\033[?25l", "\0337", "\0338"}, looks, glyphs);
  }
  // Checks every cell of the terminal against the screen.
  void ExpectShows(const TinyTerminal& terminal, const ScreenCells& screen) const {
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        const Cell cell = screen[row][column];
        const CellLook& look = looks[cell.attr];
        const TinyTerminal::Shown& shown = terminal.At(row, column);
        const char32_t ch = look.hidden ? U' ' : static_cast<char32_t>(glyphs[cell.ch]);
        ASSERT_EQ(shown.ch, ch) << row << "," << column;
        ASSERT_EQ(shown.style,
                  (TinyTerminal::Style{look.foreground, look.background, look.bold, look.dim,
                                       look.blink, look.reverse, look.underline}))
            << row << "," << column << " attribute " << int(cell.attr);
      }
    }
  }
  std::array<CellLook, 256> looks{};
  std::array<wchar_t, 256> glyphs{};
};

ScreenCells Form() {
  ScreenCells screen{};
  for (auto& row : screen) row.fill({177, 0x3F});
  for (int column = 0; column < kScreenColumns; ++column) screen[0][column] = {' ', 0x30};
  for (int column = 20; column < 40; ++column) screen[10][column] = {' ', 0x0F};
  return screen;
}

TEST(TerminalScreenOutput, RandomChangesLeaveTheTerminalShowingTheScreen) {
  for (ColourDepth depth : {ColourDepth::Monochrome, ColourDepth::Eight, ColourDepth::Sixteen,
                            ColourDepth::Palette256}) {
    const Fixture fixture(depth);
    ScreenOutput output = fixture.Output();
    TinyTerminal terminal;
    PresentedScreen presented;
    std::mt19937 random(7);
    ScreenCells screen = Form();
    for (int update = 0; update < 300; ++update) {
      // A few cells, a stretch of one row, or a blink of the last column, in random looks.
      const int changes = static_cast<int>(random() % 6);
      for (int k = 0; k < changes; ++k) {
        const int row = static_cast<int>(random() % kScreenRows);
        const int column = static_cast<int>(random() % kScreenColumns);
        const int length = static_cast<int>(random() % 12) + 1;
        const auto attr = static_cast<unsigned char>(random() % 4 == 0 ? random() : 0x0F);
        for (int c = column; c < std::min(kScreenColumns, column + length); ++c) {
          screen[row][c] = {static_cast<unsigned char>(random()), attr};
        }
      }
      const ScreenOutput::Cursor cursor{static_cast<int>(random() % kScreenRows),
                                        static_cast<int>(random() % kScreenColumns),
                                        random() % 3 != 0};
      terminal.Feed(output.Update(screen, presented.Update(screen), cursor));
      fixture.ExpectShows(terminal, screen);
      if (cursor.visible) {
        ASSERT_EQ(terminal.Row(), cursor.row);
        ASSERT_EQ(terminal.Column(), cursor.column);
      }
      if (update % 100 == 99) output.Forget();  // as after a child process
    }
  }
}

TEST(TerminalScreenOutput, TypingAndTheClockCostAFewBytes) {
  const Fixture fixture(ColourDepth::Sixteen);
  ScreenOutput output = fixture.Output();
  PresentedScreen presented;
  ScreenCells screen = Form();
  output.Update(screen, presented.Update(screen), {10, 20, true});

  const auto change = [&](int row, int column, unsigned char ch, unsigned char attr,
                          ScreenOutput::Cursor cursor) {
    screen[row][column] = {ch, attr};
    return output.Update(screen, presented.Update(screen), cursor);
  };
  // The first digit sets the field's look; the next ones are the digit alone, the cursor moving
  // on with it; a rub-out steps back.
  EXPECT_EQ(change(10, 20, '5', 0x0F, {10, 21, true}), "\033[40m5");
  EXPECT_EQ(change(10, 21, '6', 0x0F, {10, 22, true}), "6");
  EXPECT_EQ(change(10, 21, ' ', 0x0F, {10, 21, true}), "\b \b");
  // A clock second away from the cursor: saved and restored, with the attributes.
  EXPECT_EQ(change(0, 77, '7', 0x17, {10, 21, true}), "\0337\033[1;78H\033[37;44m7\0338");
  EXPECT_EQ(change(10, 21, '8', 0x0F, {10, 22, true}), "8");
  // Nothing changed, nothing sent; a hidden cursor stays where the writing left it.
  EXPECT_EQ(output.Update(screen, presented.Update(screen), {10, 22, true}), "");
  EXPECT_EQ(change(10, 22, '9', 0x0F, {0, 0, false}), "\033[?25l9");
}

TEST(TerminalScreenOutput, SendsOnlyTheAttributesThatChange) {
  const Fixture fixture(ColourDepth::Eight);
  ScreenOutput output = fixture.Output();
  PresentedScreen presented;
  ScreenCells screen{};
  output.Update(screen, presented.Update(screen), {0, 0, false});
  struct Case {
    unsigned char attr;
    const char* expected;
  };
  const Case cases[] = {
      {0x1F, "\033[1;44mx"},     // from grey on black: bold and the background
      {0x17, "\033[22mx"},       // the bold goes, nothing else
      {0x97, "\033[5mx"},        // blinking
      {0x07, "\033[25;40mx"},    // blinking off, the background back
      {0x9F, "\033[1;5;44mx"},   // three at once
      {0x07, "\033[0;37;40mx"},  // a reset is shorter than switching off each
  };
  int column = 0;
  for (const Case& c : cases) {
    screen[5][column] = {'x', c.attr};
    const std::string bytes = output.Update(screen, presented.Update(screen), {0, 0, false});
    EXPECT_TRUE(bytes.ends_with(c.expected)) << int(c.attr) << ": " << bytes.substr(1);
    column += 2;
  }
}

}  // namespace
}  // namespace ohmara
