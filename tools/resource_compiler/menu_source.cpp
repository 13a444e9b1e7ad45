#include "menu_source.h"

#include <algorithm>
#include <cctype>

#include "line_args.h"

namespace ohmara {
namespace {

constexpr std::size_t kMostMenus = 10;
constexpr std::size_t kMostEntries = 7;
constexpr std::size_t kBarColumns = 80;
constexpr std::size_t kFirstTitleColumn = 3;

struct MenuInProgress {
  Menu menu;
  std::vector<const SourceLine*> itemLines;  // where each item was written
  int barMenu = 0;                           // its place on a bar (1 up), 0 for a single menu
};

int Folded(unsigned char c) { return std::tolower(c); }

bool Holds(const std::string& text, unsigned char letter) {
  return std::any_of(text.begin(), text.end(), [letter](char c) {
    return Folded(static_cast<unsigned char>(c)) == Folded(letter);
  });
}

bool Pickable(const MenuItem& item) {
  return item.state == static_cast<unsigned char>(MenuItemState::Selectable) ||
         item.state == static_cast<unsigned char>(MenuItemState::Checked);
}

// Hot letter, help number and state words after an item's text.
// A bar entry may be named (name gets the name); others may not.
void ParseItemOptions(LineArgs& args, MenuItem& item, bool title, std::string* name = nullptr) {
  while (args.More()) {
    std::string word = args.Word("hot, help, disabled or checked");
    if (word == "name" && name != nullptr) {
      *name = args.Word("the entry's name");
    } else if (word == "hot") {
      item.hotLetter = args.HotLetter();
    } else if (word == "help") {
      item.helpNumber = static_cast<std::int16_t>(args.Number("the help number", 0, 32767));
    } else if (word == "disabled" && !title) {
      item.state = static_cast<unsigned char>(MenuItemState::Shown);
    } else if (word == "checked" && !title) {
      item.state = static_cast<unsigned char>(MenuItemState::Checked);
    } else {
      args.Fail("unknown word " + word);
    }
  }
  if (item.hotLetter != 0 && !Holds(item.text, item.hotLetter)) {
    args.Fail(std::string("the hot letter ") + static_cast<char>(item.hotLetter) +
              " does not occur in the text");
  }
}

// Hot letters must tell the entries (or the titles of a bar) apart.
void CheckHotLetters(const std::vector<const MenuItem*>& items,
                     const std::vector<const SourceLine*>& lines) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (items[i]->hotLetter != 0 && Folded(items[i]->hotLetter) == Folded(items[j]->hotLetter)) {
        lines[i]->Fail(std::string("the hot letter ") + static_cast<char>(items[i]->hotLetter) +
                       " is already used at line " + std::to_string(lines[j]->number));
      }
    }
  }
}

Menu FinishMenuEntry(MenuInProgress& m) {
  std::size_t entries = m.menu.items.size() - 1;
  if (entries > kMostEntries) {
    m.itemLines[kMostEntries + 1]->Fail("a menu holds at most 7 entries");
  }
  std::vector<const MenuItem*> pickable;
  std::vector<const SourceLine*> pickableLines;
  std::size_t width = 0;
  for (std::size_t i = 1; i < m.menu.items.size(); ++i) {
    width = std::max(width, m.menu.items[i].text.size());
    if (Pickable(m.menu.items[i])) {
      pickable.push_back(&m.menu.items[i]);
      pickableLines.push_back(m.itemLines[i]);
    }
  }
  CheckHotLetters(pickable, pickableLines);
  m.menu.textWidth = static_cast<std::int16_t>(width);
  return m.menu;
}

struct BarInProgress {
  int number = 0;
  const SourceLine* line = nullptr;
  MenuBar bar;
  std::vector<const SourceLine*> titleLines;
};

void FinishBarEntry(BarInProgress& b, ScreenDefinitions& out) {
  if (b.bar.menus.empty()) b.line->Fail("menu bar " + std::to_string(b.number) + " has no menus");
  std::vector<const MenuItem*> titles;
  std::size_t end = kFirstTitleColumn - 2;
  for (const Menu& menu : b.bar.menus) {
    titles.push_back(&menu.items[0]);
    end += 2 + menu.items[0].text.size();
  }
  if (end > kBarColumns) {
    b.line->Fail("the titles of menu bar " + std::to_string(b.number) +
                 " do not fit on the 80 columns of the bar");
  }
  CheckHotLetters(titles, b.titleLines);
  out.menuBars[b.number] = b.bar;
}

// Keeps the bar and the menu being written; a bar or menu ends where the next one starts.
class MenuParser {
 public:
  MenuParser(ScreenDefinitions& out, EntryOrigins& origins) : out_(out), origins_(origins) {}

  void Line(const SourceLine& line) {
    if (line.IsPictureRow()) line.Fail("a menu source has no picture rows");
    if (line.tokens.empty()) return;
    LineArgs args(line);
    std::string keyword = args.Word("a keyword");
    if (keyword == "bar") {
      FinishBar();
      inBar_ = true;
      bar_ = BarInProgress{};
      bar_.number = static_cast<int>(args.Number("the menu bar number", 1, 32767));
      bar_.line = &line;
      args.End();
      origins_.Claim(line, "menu bar " + std::to_string(bar_.number));
    } else if (keyword == "menu") {
      StartMenu(args);
    } else if (keyword == "entry" || keyword == "separator" || keyword == "shaded" ||
               keyword == "blank") {
      Item(args, keyword);
    } else if (keyword == "word") {
      FinishBar();
      int number = static_cast<int>(args.Number("the word number", 1, 32767));
      origins_.Claim(line, "word " + std::to_string(number));
      out_.words[number] = static_cast<std::int16_t>(args.Number("the word", -32768, 32767));
      args.End();
    } else {
      args.Fail("unknown keyword " + keyword +
                " (bar, menu, entry, separator, shaded, blank, word)");
    }
  }

  void FinishBar() {
    FinishMenu();
    if (inBar_) FinishBarEntry(bar_, out_);
    inBar_ = false;
  }

 private:
  void StartMenu(LineArgs& args) {
    bool onBar = args.NextIsQuoted();
    if (onBar) {
      FinishMenu();
    } else {
      FinishBar();
    }
    inMenu_ = true;
    menu_ = MenuInProgress{};
    if (onBar) {
      if (!inBar_) args.Fail("a menu with only a title belongs to a bar: write \"bar N\" first");
      if (bar_.bar.menus.size() == kMostMenus) args.Fail("a menu bar holds at most 10 menus");
      menu_.barMenu = static_cast<int>(bar_.bar.menus.size()) + 1;
      bar_.titleLines.push_back(&args.Line());
    } else {
      singleMenuNumber_ = static_cast<int>(args.Number("the menu number", 1, 32767));
      origins_.Claim(args.Line(), "menu " + std::to_string(singleMenuNumber_));
    }
    MenuItem title;
    title.text = args.Cp437Text("the menu title");
    ParseItemOptions(args, title, true);
    menu_.menu.items.push_back(std::move(title));
    menu_.itemLines.push_back(&args.Line());
  }

  void Item(LineArgs& args, const std::string& keyword) {
    if (!inMenu_) args.Fail(keyword + " outside a menu");
    int place = static_cast<int>(menu_.menu.items.size());
    MenuItem item;
    if (keyword == "entry") {
      long code = 0;
      if (menu_.barMenu > 0) {
        code = args.Number("the command code", 0, 32767);
        long expected = menu_.barMenu * 100L + place;
        if (code != expected) {
          args.Fail("this entry gives the code " + std::to_string(expected) + ", not " +
                    std::to_string(code));
        }
      }
      item.text = args.Cp437Text("the entry text");
      std::string name;
      ParseItemOptions(args, item, false, menu_.barMenu > 0 ? &name : nullptr);
      if (!name.empty()) origins_.Name(args.Line(), name, static_cast<int>(code));
    } else {
      item.state = keyword == "separator" ? '}' : keyword == "shaded" ? '~' : 0;
      args.End();
    }
    menu_.menu.items.push_back(std::move(item));
    menu_.itemLines.push_back(&args.Line());
  }

  void FinishMenu() {
    if (!inMenu_) return;
    Menu finished = FinishMenuEntry(menu_);
    if (menu_.barMenu > 0) {
      bar_.bar.menus.push_back(std::move(finished));
    } else {
      out_.menus[singleMenuNumber_] = std::move(finished);
    }
    inMenu_ = false;
  }

  ScreenDefinitions& out_;
  EntryOrigins& origins_;
  bool inBar_ = false, inMenu_ = false;
  BarInProgress bar_;
  MenuInProgress menu_;
  int singleMenuNumber_ = 0;
};

}  // namespace

void ParseMenuSource(const std::vector<SourceLine>& lines, ScreenDefinitions& out,
                     EntryOrigins& origins) {
  MenuParser parser(out, origins);
  for (const SourceLine& line : lines) parser.Line(line);
  parser.FinishBar();
}

}  // namespace ohmara
