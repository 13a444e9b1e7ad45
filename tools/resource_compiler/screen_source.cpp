#include "screen_source.h"

#include <optional>

#include "line_args.h"
#include "monochrome.h"

namespace ohmara {
namespace {

constexpr std::string_view kTitlePositions[] = {
    "", "top-left", "top-centre", "top-right", "bottom-left", "bottom-centre", "bottom-right"};
constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

enum class Block { None, Picture, Colours };

struct ScreenInProgress {
  const SourceLine* line = nullptr;
  StoredScreen screen;
  std::optional<int> mono;
  std::string name;
  bool sized = false, placed = false, shownGiven = false, coloured = false;
  std::map<char, unsigned char> paints;
  std::vector<const SourceLine*> picture, colours;
};

void ParseSetting(LineArgs& args, const std::string& word, ScreenInProgress& p,
                  EntryOrigins& origins) {
  StoredScreen& s = p.screen;
  if (word == "mono") {
    p.mono = static_cast<int>(args.Number("the monochrome screen number", 0, 32767));
    origins.Claim(args.Line(), "screen " + std::to_string(*p.mono));
  } else if (word == "size") {
    s.windowRows = static_cast<std::uint8_t>(args.Number("the window rows", 1, 255));
    s.windowColumns = static_cast<std::uint8_t>(args.Number("the window columns", 1, 255));
    p.sized = true;
  } else if (word == "at") {
    s.row = static_cast<std::uint8_t>(args.Number("the row", 1, kScreenRows));
    s.column = static_cast<std::uint8_t>(args.Number("the column", 1, kScreenColumns));
    p.placed = true;
  } else if (word == "shown") {
    s.rowsShown = static_cast<std::uint8_t>(args.Number("the rows shown", 1, kScreenRows));
    s.columnsShown = static_cast<std::uint8_t>(args.Number("the columns shown", 1, kScreenColumns));
    p.shownGiven = true;
  } else if (word == "border") {
    if (args.TakeIf("none")) {
      s.options |= kWindowNoBorder;
    } else {
      int style = args.BorderStyle();
      if (style > 15) args.Fail("a stored screen's border style is 0 to 15");
      s.borderStyle = static_cast<std::uint8_t>(style);
    }
  } else if (word == "shadow") {
    s.shadowPosition = static_cast<std::uint8_t>(args.Number("the shadow position", 0, 3));
  } else if (word == "effect") {
    s.openingEffect = static_cast<std::uint8_t>(args.Number("the opening effect", 0, 15));
  } else if (word == "colour") {
    s.colour = args.Attribute("the window colour");
    p.coloured = true;
  } else if (word == "title") {
    s.title = args.Cp437Text("the title");
    std::string where = args.Word("the title position (top-left ... bottom-right)");
    s.titlePosition = TitlePosition::None;
    for (std::size_t i = 1; i < std::size(kTitlePositions); ++i) {
      if (kTitlePositions[i] == where) s.titlePosition = static_cast<TitlePosition>(i);
    }
    if (s.titlePosition == TitlePosition::None) args.Fail("unknown title position " + where);
  } else if (word == "name") {
    p.name = args.Word("the screen's name");
  } else if (word == "help-page") {
    s.helpPage = true;
  } else if (word == "footer") {
    s.options |= kWindowViewerFooter;
  } else if (word == "scroll") {
    s.options |= kWindowScrollKeys;
  } else if (word == "options") {
    s.options |= static_cast<std::uint16_t>(args.Number("the option bits", 0, 0xFFFF));
  } else if (word == "paint") {
    std::string key = args.Word("the layer character");
    if (key.size() != 1 || key[0] == '|' || static_cast<unsigned char>(key[0]) > 127) {
      args.Fail("a layer character is one ASCII character other than |");
    }
    if (!p.paints.emplace(key[0], args.Attribute("the colour")).second) {
      args.Fail("the layer character " + key + " is painted twice");
    }
  } else {
    args.Fail("unknown screen setting " + word);
  }
}

// Fills the image from the picture and the colour layer, checking their shape.
void Draw(ScreenInProgress& p) {
  StoredScreen& s = p.screen;
  int rows = s.InsideRows(), columns = s.InsideColumns();
  s.cells.assign(static_cast<std::size_t>(rows * columns), ScreenCell{' ', s.colour});
  auto checkShape = [&](const std::vector<const SourceLine*>& block, std::string_view name) {
    if (static_cast<int>(block.size()) > rows) {
      block[static_cast<std::size_t>(rows)]->Fail(std::string(name) + " has more rows than the " +
                                                  "window's inside (" + std::to_string(rows) + ")");
    }
  };
  checkShape(p.picture, "the picture");
  checkShape(p.colours, "the colour layer");
  for (std::size_t r = 0; r < p.picture.size(); ++r) {
    const SourceLine& line = *p.picture[r];
    std::string text = line.PictureText();
    if (text.find('\t') != std::string::npos) line.Fail("a picture row holds a tab: use blanks");
    std::string bytes = ToCp437(line, text, "the picture row");
    if (static_cast<int>(bytes.size()) > columns) {
      line.Fail("the picture row is wider than the window's inside (" + std::to_string(columns) +
                ")");
    }
    for (std::size_t c = 0; c < bytes.size(); ++c) {
      s.cells[r * static_cast<std::size_t>(columns) + c].ch = static_cast<unsigned char>(bytes[c]);
    }
  }
  for (std::size_t r = 0; r < p.colours.size(); ++r) {
    const SourceLine& line = *p.colours[r];
    std::string text = line.PictureText();
    if (static_cast<int>(text.size()) > columns) {
      line.Fail("the colour row is wider than the window's inside (" + std::to_string(columns) +
                ")");
    }
    for (std::size_t c = 0; c < text.size(); ++c) {
      if (text[c] == ' ') continue;
      auto paint = p.paints.find(text[c]);
      if (paint == p.paints.end()) {
        line.Fail(std::string("the layer character ") + text[c] + " has no paint setting");
      }
      s.cells[r * static_cast<std::size_t>(columns) + c].attr = paint->second;
    }
  }
}

void Finish(ScreenInProgress& p, std::map<int, StoredScreen>& out, EntryOrigins& origins) {
  StoredScreen& s = p.screen;
  const SourceLine& line = *p.line;
  if (!p.sized || !p.placed || !p.coloured) {
    line.Fail("screen " + std::to_string(s.number) + " needs its size, at and colour");
  }
  if (!p.shownGiven) {
    s.rowsShown = s.windowRows;
    s.columnsShown = s.windowColumns;
  }
  if (s.InsideRows() < 1 || s.InsideColumns() < 1) line.Fail("the window has no inside");
  if (s.rowsShown > s.windowRows || s.columnsShown > s.windowColumns) {
    line.Fail("the part shown is larger than the window");
  }
  if (s.row + s.rowsShown - 1 > kScreenRows || s.column + s.columnsShown - 1 > kScreenColumns) {
    line.Fail("the window does not fit on the 80 x 25 screen");
  }
  if (s.titlePosition != TitlePosition::None &&
      static_cast<int>(s.title.size()) > s.windowColumns - 3) {
    line.Fail("the title is longer than the window allows (" + std::to_string(s.windowColumns - 3) +
              ")");
  }
  Draw(p);
  if (!p.name.empty()) {
    origins.Name(line, p.name, s.number);
    if (p.mono) origins.Name(line, p.name + "Mono", *p.mono);
  }
  if (p.mono) out[*p.mono] = MonochromeScreen(s, *p.mono);
  out[s.number] = s;
}

}  // namespace

void ParseScreenSource(const std::vector<SourceLine>& lines, std::map<int, StoredScreen>& out,
                       EntryOrigins& origins) {
  std::optional<ScreenInProgress> screen;
  Block block = Block::None;
  for (const SourceLine& line : lines) {
    if (line.IsPictureRow()) {
      if (block == Block::None) line.Fail("a picture row outside picture or colours");
      (block == Block::Picture ? screen->picture : screen->colours).push_back(&line);
      continue;
    }
    block = Block::None;
    LineArgs args(line);
    while (args.More()) {
      std::string word = args.Word("a screen setting");
      if (word == "screen") {
        if (screen) Finish(*screen, out, origins);
        screen.emplace();
        screen->line = &line;
        screen->screen.number = static_cast<int>(args.Number("the screen number", 0, 32767));
        origins.Claim(line, "screen " + std::to_string(screen->screen.number));
      } else if (!screen) {
        args.Fail(word + " outside a screen: write \"screen N\" first");
      } else if (word == "picture" || word == "colours") {
        auto& rows = word == "picture" ? screen->picture : screen->colours;
        if (!rows.empty()) args.Fail("the screen already has its " + word);
        args.End();
        block = word == "picture" ? Block::Picture : Block::Colours;
      } else {
        ParseSetting(args, word, *screen, origins);
      }
    }
  }
  if (screen) Finish(*screen, out, origins);
}

}  // namespace ohmara
