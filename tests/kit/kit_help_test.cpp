#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/core/monochrome.h"
#include "kit_fixture.h"
#include "resources/help_file.h"
#include "resources/help_file_writer.h"

namespace ohmara {
namespace {

using namespace keys;

// A page of 60 columns at row 3, column 11 (frame columns 11..70), its inside rows labelled.
StoredScreen Page(int windowRows, int rowsShown, bool helpPage,
                  std::uint16_t options = kWindowViewerFooter) {
  StoredScreen s;
  s.borderStyle = 1;
  s.colour = 0x1F;
  s.row = 3;
  s.column = 11;
  s.windowRows = static_cast<std::uint8_t>(windowRows);
  s.rowsShown = static_cast<std::uint8_t>(rowsShown);
  s.windowColumns = s.columnsShown = 60;
  s.options = options;
  s.helpPage = helpPage;
  s.cells.assign(static_cast<std::size_t>(s.InsideRows() * s.InsideColumns()),
                 ScreenCell{' ', 0x1F});
  for (int r = 0; r < s.InsideRows(); ++r) {
    const std::string label = "row " + std::to_string(r + 1);
    for (std::size_t c = 0; c < label.size(); ++c) {
      s.cells[static_cast<std::size_t>(r * s.InsideColumns()) + c].ch =
          static_cast<unsigned char>(label[c]);
    }
  }
  return s;
}

class KitHelpTest : public KitTest {
 protected:
  void SetUp() override { FillScreen(1, 1, 24, 80, 177, 63); }
};

TEST_F(KitHelpTest, FooterOfAPageTallerThanShown) {
  // 20 window rows (18 inside), 10 shown (8 inside): frame rows 3..12, so the line is on row 10
  // and "< Ok >" with the hint on row 11; the hint starts 18 columns before column 70.
  const ScreenCells before = kit.Screen();
  kit.ShowStoredScreen(Page(20, 10, true), 2);
  backend.Key(kDown).Key(kEnd).Key(kPageUp).Key(kHome).Key(kPageDown).Key(13);
  RunHelpViewer();
  struct Seen {
    const char* firstRow;
    const char* hint;
  };
  const Seen seen[] = {
      {"row 1 ", "         ↓, PgDn"},  // first row shown
      {"row 2 ", "↑, ↓, PgUp, PgDn"},  // neither end
      {"row 11", "         ↑, PgUp"},  // last row shown: 18 inside less 8 shown
      {"row 5 ", "↑, ↓, PgUp, PgDn"},  // a page is the 6 rows above the footer
      {"row 1 ", "         ↓, PgDn"}, {"row 7 ", "↑, ↓, PgUp, PgDn"},
  };
  ASSERT_EQ(backend.ScreensAtInput().size(), std::size(seen));
  std::string line = "├";  // the footer's line meets the frame in junctions
  for (int c = 0; c < 58; ++c) line += "─";
  line += "┤";
  for (std::size_t i = 0; i < std::size(seen); ++i) {
    EXPECT_EQ(backend.TextAtInput(i, 4, 12, 6), seen[i].firstRow) << i;
    EXPECT_EQ(backend.TextAtInput(i, 10, 11, 60), line) << i;
    EXPECT_EQ(backend.TextAtInput(i, 11, 11, 60),
              "│< Ok >" + std::string(34, ' ') + seen[i].hint + "  │")
        << i;
  }
  EXPECT_EQ(kit.Screen(), before);
  EXPECT_EQ(CurrentWindow(), 0);
}

TEST_F(KitHelpTest, FooterOfAPageShownWhole) {
  kit.ShowStoredScreen(Page(10, 10, true), 2);
  backend.Key(kPageDown).Key(27);
  RunHelpViewer();
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(backend.TextAtInput(i, 4, 12, 6), "row 1 ");
    EXPECT_EQ(backend.TextAtInput(i, 11, 11, 60),
              "│" + std::string(26, ' ') + "< Ok >" + std::string(26, ' ') + "│");
  }
}

TEST_F(KitHelpTest, ViewerEndsOnEnterEscapeF1AndOk) {
  const ScreenCells before = kit.Screen();
  struct Case {
    std::vector<InputEvent> inputs;
  };
  auto key = [](int k) {
    InputEvent in;
    in.key = k;
    return in;
  };
  auto mouse = [](int row, int column, MouseButton b, MouseAction a) {
    InputEvent in;
    in.kind = InputEvent::Kind::Mouse;
    in.row = row;
    in.column = column;
    in.button = b;
    in.action = a;
    return in;
  };
  const Case cases[] = {
      {{key(13)}},
      {{key(27)}},
      {{key(kF1)}},
      {{key('x'), mouse(11, 13, MouseButton::Left, MouseAction::Press),
        mouse(11, 13, MouseButton::Left, MouseAction::Release)}},
      {{mouse(11, 13, MouseButton::Right, MouseAction::Press),  // ignored
        mouse(11, 13, MouseButton::Left, MouseAction::Press),
        mouse(11, 30, MouseButton::Left, MouseAction::Release),  // let go elsewhere
        mouse(11, 16, MouseButton::Left, MouseAction::Press),
        mouse(11, 16, MouseButton::Left, MouseAction::Release)}},
  };
  for (const Case& c : cases) {
    kit.ShowStoredScreen(Page(20, 10, true), 2);
    for (const InputEvent& in : c.inputs) {
      if (in.kind == InputEvent::Kind::Key) {
        backend.Key(in.key);
      } else {
        backend.Mouse(in.row, in.column, in.button, in.action);
      }
    }
    RunHelpViewer();
    EXPECT_EQ(backend.ScriptLeft(), 0u);
    EXPECT_EQ(kit.Screen(), before);
  }
}

TEST_F(KitHelpTest, WithoutTheFooterOptionThereIsNoFooterAndNoScrolling) {
  kit.ShowStoredScreen(Page(20, 10, true, 0), 2);
  backend.Key(kPageDown).Key(13);
  RunHelpViewer();
  EXPECT_EQ(backend.TextAtInput(1, 4, 12, 6), "row 1 ");
  EXPECT_EQ(backend.TextAtInput(1, 11, 12, 6), "row 8 ");
}

TEST_F(KitHelpTest, DisplayModesDecideWhatStaysAndWhatIsCurrent) {
  OpenWindow(1, 5, 20, 0x70, 1, 0, 0, 581);
  ShowWindow(1, 20, 1, 5, 20);

  // Mode 0: the picture stays, the window is gone.
  kit.ShowStoredScreen(Page(10, 10, false), 0);
  EXPECT_EQ(Text(4, 12, 5), "row 1");
  EXPECT_EQ(CurrentWindow(), 1);
  EXPECT_EQ(NextFreeWindow(), 2);

  // Mode 1 and mode 2 without the help-page bit: the new window is current.
  kit.ShowStoredScreen(Page(10, 10, true), 1);
  EXPECT_EQ(CurrentWindow(), 2);
  RunHelpViewer();  // not marked for the viewer: returns at once
  CloseWindow(2);
  kit.ShowStoredScreen(Page(10, 10, false), 2);
  EXPECT_EQ(CurrentWindow(), 2);
  CloseWindow(2);

  // Mode 2 with the bit: a help page on top, the caller's window current.
  kit.ShowStoredScreen(Page(10, 10, true), 2);
  EXPECT_EQ(CurrentWindow(), 1);
  EXPECT_TRUE(kit.Window(2).helpPage);
  backend.Key(13);
  RunHelpViewer();
  EXPECT_FALSE(kit.IsOpen(2));
  EXPECT_EQ(CurrentWindow(), 1);
}

TEST_F(KitHelpTest, TitleIsPlacedAndCut) {
  StoredScreen page = Page(10, 10, false);
  page.titlePosition = TitlePosition::TopCentre;
  page.title = " Help ";
  kit.ShowStoredScreen(page, 1);
  EXPECT_EQ(Text(3, 38, 6), " Help ");
}

TEST(Monochrome, AttributesMapToNormalBrightReverseOrHidden) {
  struct Case {
    int colour, mono;
  };
  const Case cases[] = {
      {0x3F, 0x0F},                // bright white on cyan: bright
      {0x17, 0x07},                // light grey on blue: normal
      {0x70, 0x70},                // black on light grey: reverse
      {0x71, 0x70},                // blue on light grey: reverse
      {0x7F, 0x0F},                // bright white on light grey: bright
      {0x4F, 0x0F}, {0x30, 0x70},  // black on cyan: reverse
      {0x33, 0x00},                // hidden stays hidden
      {0x9E, 0x8F},                // blinking kept
  };
  for (const Case& c : cases) EXPECT_EQ(MonochromeByBrightness(c.colour), c.mono) << c.colour;
}

TEST_F(KitHelpTest, MonochromeDisplayMapsTheStoredColours) {
  backend.SetMonochrome(true);
  StoredScreen page = Page(10, 10, false);
  page.colour = 0x3F;
  page.cells[0].attr = 0x30;
  kit.ShowStoredScreen(page, 1);
  EXPECT_EQ(At(3, 11).attr, 0x0F);  // the border in the window colour
  EXPECT_EQ(At(4, 12).attr, 0x70);
  EXPECT_EQ(At(4, 13).attr, 0x0F);
}

TEST_F(KitHelpTest, ShowHelpScreenReadsTheHelpFile) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("ohmara_kit_help_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  StoredScreen first = Page(10, 10, false);
  first.cells[0].ch = 'Z';
  const std::map<int, StoredScreen> screens = {{0, first}, {1, Page(20, 10, true)}};
  std::ofstream(dir / "HOMEVOLT.HLP", std::ios::binary) << EncodeHelpFile(screens);
  HelpFileRecord record;
  record.directory = dir.string() + "/";

  ShowHelpScreen(1, record);
  EXPECT_EQ(LastLoadStatus(), 0);
  backend.Key(13);
  RunHelpViewer();
  EXPECT_EQ(backend.TextAtInput(0, 11, 12, 6), "< Ok >");

  ShowHelpScreen(2, record);  // beyond the count: screen 0
  EXPECT_EQ(Text(4, 12, 5), "Zow 1");
  EXPECT_EQ(CurrentWindow(), 1);
  CloseWindow(1);

  record.fileName = "MISSING.HLP";
  const ScreenCells before = kit.Screen();
  ShowHelpScreen(1, record);
  EXPECT_EQ(LastLoadStatus(), 53);
  EXPECT_EQ(kit.Screen(), before);
  RunHelpViewer();  // no help page on top: returns at once
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ohmara

namespace ohmara {
namespace {

TEST_F(KitHelpTest, AReportWrittenIntoAHelpPageThenViewed) {
  OpenWindow(1, 5, 20, 0x70, 1, 0, 0, 581);  // the worksheet's window
  StoredScreen page = Page(40, 10, true, kWindowViewerFooter | kWindowScrollKeys);
  kit.ShowStoredScreen(page, 2);
  SetCurrentWindow(TopWindow());
  WindowLocate(30, 1);
  SetWindowColour(MakeAttribute(15, 3));
  WindowPrint(" Total load:");
  WindowPrintUsing("######,", 23456.0);
  WindowPrintLine(" ");
  backend.Key(kCtrlEnd).Key(27);  // Ctrl+End, Escape
  RunHelpViewer();
  // 38 inside rows, 8 shown: the last view starts at row 31, so row 30 is just above it.
  EXPECT_EQ(backend.TextAtInput(1, 4, 12, 6), "row 31");
  EXPECT_EQ(CurrentWindow(), 1);
  EXPECT_FALSE(kit.IsOpen(2));
  backend.Key(13);
  kit.ShowStoredScreen(page, 2);
  SetCurrentWindow(TopWindow());
  WindowLocate(30, 1);
  WindowPrint(" Total load:");
  WindowPrintUsing("######,", 23456.0);
  kit.ScrollWindow(TopWindow(), 29, 0);  // the written row at the top of the view
  RunHelpViewer();
  EXPECT_EQ(backend.TextAtInput(2, 4, 12, 19), " Total load: 23,456");
  EXPECT_EQ(backend.ScreensAtInput()[2][3][12].attr, 0x1F);  // a new window writes in its colour
}

}  // namespace
}  // namespace ohmara
