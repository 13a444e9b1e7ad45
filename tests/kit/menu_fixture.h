#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/menus/menu_bar.h"
#include "kit_fixture.h"
#include "resources/screen_definition_writer.h"

namespace ohmara::menu_test {

inline MenuItem Item(unsigned char state, std::string text, char hot, int help) {
  return {state, static_cast<std::int16_t>(help), static_cast<unsigned char>(hot), std::move(text)};
}
inline MenuItem Entry(std::string text, char hot, int help) {
  return Item(129, std::move(text), hot, help);
}
inline MenuItem Line(unsigned char state) { return Item(state, "", 0, 0); }

// File (titles at columns 3, 9 and 15; its box at rows 2-10, columns 2-14, entries on rows 3-9):
//   1 Open, 2 Save, 3 separator, 4 Locked (shown only), 5 Auto save (checked), 6 shaded line,
//   7 Quit. Edit: 1 Copy, 2 Paste. Help: 1 About (hot letter b).
inline MenuBar TestBar() {
  MenuBar bar;
  bar.menus.push_back({9,
                       {Entry("File", 'F', 10), Entry("Open", 'O', 11), Entry("Save", 'S', 12),
                        Line('}'), Item(128, "Locked", 'L', 14), Item(130, "Auto save", 'A', 15),
                        Line('~'), Entry("Quit", 'q', 17)}});
  bar.menus.push_back(
      {5, {Entry("Edit", 'E', 20), Entry("Copy", 'C', 21), Entry("Paste", 'P', 22)}});
  bar.menus.push_back({5, {Entry("Help", 'H', 30), Entry("About", 'b', 31)}});
  return bar;
}

inline ColourSet TestColours(int border, int shadow) {
  ColourSet set;
  set.bar = 0x30;
  set.barHighlight = 0x4F;
  set.barHotLetter = 0x3E;
  set.entry = 0x70;
  set.entryHighlight = 0x1F;
  set.entryHotLetter = 0x74;
  set.separator = 0x71;
  set.pointer = 0x1E;
  set.pullDownBorder = static_cast<std::int16_t>(border);
  set.pullDownShadow = static_cast<std::int16_t>(shadow);
  return set;
}

// A kit with HOMEVOLT.API in a folder of its own: bar 1 as above, single menu 1 ("Tools", one
// entry), colour set 1 (double border, shadow right and below), colour set 2 (no border, no
// shadow), one section-4 word. Idle events come every 18 ticks, so a test can wait until the bar
// has settled.
class MenuTest : public KitTest {
 protected:
  void SetUp() override {
    static int serial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("ohmara_menu_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir);
    ScreenDefinitions definitions;
    definitions.menuBars[1] = TestBar();
    definitions.menus[1] = {6, {Entry("Tools", 'T', 40), Entry("Sort", 'S', 41)}};
    definitions.words[1] = 7;
    definitions.colourSets[1] = TestColours(2, kShadowRightBelow);
    definitions.colourSets[2] = TestColours(0, kShadowNone);
    Write(definitions);
    SetIdleTicks(18);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void Write(const ScreenDefinitions& definitions) {
    std::ofstream(dir / "HOMEVOLT.API", std::ios::binary)
        << EncodeScreenDefinitionFile(definitions);
  }
  std::string File() const { return (dir / "HOMEVOLT.API").string(); }

  // The main screen's way: a patterned desktop, then the bar with colour set 1.
  void ShowBar(int colourSet = 1) {
    FillScreen(1, 1, kScreenRows, kScreenColumns, 177, 0x3F);
    ClearMenus(0);
    LoadMenus(File(), 1, 0);
    LoadMenuColours(File(), colourSet);
    SetMenuOptions(1, 1);
    MenuBarOn();
  }

  // The next event once the script so far is used up and the kit sits idle.
  int NextEvent() {
    backend.WaitTicks(20);
    return GetEvent(kWaitEvent);
  }

  std::filesystem::path dir;
};

using namespace keys;
constexpr int kAltF = AltLetter('F');
constexpr int kAltE = AltLetter('E');
constexpr int kAltH = AltLetter('H');
constexpr int kAltT = AltLetter('T');
constexpr int kAltQ = AltLetter('Q');
constexpr int kAltP = AltLetter('P');

}  // namespace ohmara::menu_test
