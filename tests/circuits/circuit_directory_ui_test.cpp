// The circuit directory as the user works it: the real controller, form 3 and screen 7 built
// from content/, driven by keys on the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "directory_ui_fixture.h"
#include "reports/circuit_directory_report.h"
#include "reports/report_sink.h"

namespace ohmara::directory_ui_test {
namespace {

// Screen rows and columns of the form's fields: the window's inside starts at row 3, column 2.
constexpr int kPanelRow = 3;
int DescriptionRow(int n) { return 4 + (n - 1) / 2; }
int DescriptionColumn(int n) { return n % 2 == 1 ? 14 : 55; }

// What the printer gets for the record as it stands, heading and date included.
std::string ScheduleFor(CircuitDirectory directory) {
  StringSink sink(ReportEncoding::Printer);
  PrintCircuitDirectory(sink, directory, CurrentRunState().address, "03-01-2024");
  return sink.Take();
}

TEST_F(DirectoryUiTest, FirstVisitShowsTheDefaultsAndTheKeyLine) {
  Leave();
  Visit();
  // The screen as the Escape was read.
  EXPECT_EQ(backend.TextAtInput(0, kPanelRow, 1, 80),
            "║ Panel Main Panel       Amps 200  Volts 120/240  Phase 1  Wire 3  Circuits 40 ║");
  for (int n : {1, 2, 39, 40}) {
    EXPECT_EQ(backend.TextAtInput(0, DescriptionRow(n), DescriptionColumn(n), 15),
              std::string(15, ' '))
        << n;
  }
  EXPECT_EQ(backend.TextAtInput(0, DescriptionRow(39), DescriptionColumn(39) - 4, 4), "39. ");
  EXPECT_EQ(backend.TextAtInput(0, 25, 1, 80),
            " F1=Help    F2=Clear    F4=Calculator    F5=Address    F6=Directory    F8=Print ");
  EXPECT_EQ(backend.ScreensAtInput()[0][24][0].attr, 48);
  // The descriptions were never typed into: still code 0.
  EXPECT_EQ(Description(Directory(), 40), std::string(15, '\0'));
  // Leaving closes the window and hides the pointer.
  EXPECT_EQ(TopWindow(), 0);
  EXPECT_FALSE(kit.MousePointerVisible());
}

TEST_F(DirectoryUiTest, MonochromeDisplayShowsItsOwnPicture) {
  backend.SetMonochrome(true);
  Leave();
  Visit();
  EXPECT_EQ(backend.TextAtInput(0, kPanelRow, 9, 10), "Main Panel");
  EXPECT_NE(backend.TextAtInput(0, 2, 1, 80).find("Circuit Directory Schedule"), std::string::npos);
}

TEST_F(DirectoryUiTest, TypedDataPrintsLeftAlignedAndSurvivesLeaving) {
  // Panel name first: typing inserts before the default text, so clear it with Delete.
  for (int i = 0; i < 10; ++i) backend.Key(kDelete);
  backend.Keys("Garage");
  Tabs(5);
  backend.Keys("22");
  Tabs(1);
  backend.Keys("   Kitchen");
  Tabs(1);
  backend.Keys("Bath GFCI");
  Tabs(TabsToDescription(23) - TabsToDescription(2));
  backend.Keys("Dryer");
  Tabs(2);  // to description 25, beyond the count: kept, not printed
  backend.Keys("Spare");
  backend.Key(kF8);
  Leave();

  CircuitDirectory typed{};
  printer->whilePrinting = [&] { typed = Directory(); };
  Visit();
  ASSERT_FALSE(printer->jobs.empty());
  EXPECT_EQ(TextOf(typed.panelName), "Garage         ");
  EXPECT_EQ(int{typed.circuitCount}, 22);
  EXPECT_EQ(Description(typed, 1), "Kitchen        ");  // stored left-aligned before printing
  StoreText(typed.circuitDescription[0], "   Kitchen");
  EXPECT_EQ(printer->jobs, ScheduleFor(typed));
  EXPECT_NE(printer->jobs.find("  1.  Kitchen           2.  Bath GFCI       \r\n"),
            std::string::npos);
  EXPECT_NE(printer->jobs.find("  23. Dryer             24."), std::string::npos);
  EXPECT_EQ(printer->jobs.find("25."), std::string::npos);
  // After printing, the screen shows the description as it is now stored.
  const std::size_t afterPrinting = backend.ScreensAtInput().size() - 2;  // at the Escape
  EXPECT_EQ(backend.TextAtInput(afterPrinting, DescriptionRow(1), DescriptionColumn(1), 15),
            "Kitchen        ");

  // Back again: everything as it was left, the defaults not stored a second time.
  printer->jobs.clear();
  backend.Key(kF8);
  Leave();
  Visit();
  EXPECT_EQ(TextOf(Directory().panelName), "Garage         ");
  EXPECT_EQ(Description(Directory(), 25), "Spare          ");
  EXPECT_EQ(printer->jobs, ScheduleFor(Directory()));
}

TEST_F(DirectoryUiTest, ClearAsksFirstOnEitherScreen) {
  struct Case {
    const char* what;
    int answer;
    bool cleared;
  };
  const Case cases[] = {{"Yes", 'y', true}, {"No", 'n', false}, {"Escape", kEscape, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentRunState().circuitDirectory = {};
    CurrentRunState().address = {};
    StoreText(CurrentRunState().address.preparedFor1, "Jo Smith");
    backend.Keys("North");  // into the panel name
    Tabs(TabsToDescription(40));
    backend.Keys("Heat pump");
    Keys({kF2, c.answer});
    backend.Key(kF5);
    Keys({kF2, c.answer});
    Leave();
    Visit();
    EXPECT_TRUE(EverShown("You are about to CLEAR the directory screen"));
    EXPECT_TRUE(EverShown("You are about to CLEAR the address screen"));
    const CircuitDirectory& d = Directory();
    if (c.cleared) {
      EXPECT_EQ(TextOf(d.panelName), "Main Panel     ");
      for (int n = 1; n <= 40; ++n) EXPECT_EQ(Description(d, n), std::string(15, ' ')) << n;
      EXPECT_EQ(TextOf(CurrentRunState().address.preparedFor1), std::string(35, ' '));
      EXPECT_EQ(TextOf(CurrentRunState().address.preparedBy3), std::string(35, ' '));
    } else {
      EXPECT_EQ(TextOf(d.panelName), "NorthMain Panel");
      EXPECT_EQ(Description(d, 40), "Heat pump      ");
      EXPECT_EQ(TextOf(CurrentRunState().address.preparedFor1).substr(0, 8), "Jo Smith");
    }
    EXPECT_EQ(int{d.circuitCount}, 40);
  }
}

TEST_F(DirectoryUiTest, AddressScreenEditsTheRunsAddressLinesAndF6ComesBack) {
  backend.Key(kF5);
  backend.Keys("Jo Smith");
  backend.Key(kF6);
  backend.Keys("Attic");
  Leave();
  Visit();
  EXPECT_EQ(TextOf(CurrentRunState().address.preparedFor1), "Jo Smith" + std::string(27, ' '));
  // Back on the directory, typing goes into its first field again.
  EXPECT_EQ(TextOf(Directory().panelName), "AtticMain Panel");
  EXPECT_EQ(TopWindow(), 0);
}

TEST_F(DirectoryUiTest, PrinterThatIsNotReady) {
  constexpr unsigned char kOff = kPrinterSelected;  // selected but busy
  struct Case {
    const char* what;
    std::vector<unsigned char> statuses;
    int answer;
    bool printed;
  };
  const Case cases[] = {
      {"Exit", {kOff}, 'e', false},
      {"Escape", {kOff}, kEscape, false},
      {"Ready while still off: said so in a message", {kOff}, 'r', false},
      {"switched on, then Ready", {kOff, kPrinterReadyStatus}, 'r', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer->jobs.clear();
    printer->statuses.assign(c.statuses.begin(), c.statuses.end());
    Keys({kF8, c.answer});
    if (c.answer == 'r' && !c.printed) Keys({kEnter});  // the message box
    backend.Keys("X");  // still in the directory: typed into the panel name
    Leave();
    Visit();
    EXPECT_EQ(!printer->jobs.empty(), c.printed);
    EXPECT_EQ(TextOf(Directory().panelName)[0], 'X');
  }
  EXPECT_TRUE(EverShown("Turn on or enable printer"));
}

TEST_F(DirectoryUiTest, AFailedJobIsReported) {
  printer->failure = "Cannot print to /full/disk: No space left on device";
  backend.Key(kF8).Key(kEnter);
  Leave();
  Visit();
  EXPECT_TRUE(EverShown("Cannot print to /full/disk: No space left on device"));
}

TEST_F(DirectoryUiTest, CalculatorResultIsShownNotEntered) {
  // Kept for the visit: the second use starts from the first result.
  backend.Key(kF4).Keys("6x7").Key('p').Key(kEnter);
  backend.Key(kF4).Keys("+1=").Key('p').Key(kEnter);
  backend.Key(kF4).Keys("S").Key('p').Key(kEnter);
  Leave();
  Visit();
  EXPECT_TRUE(EverShown("The result was: 42"));
  EXPECT_TRUE(EverShown("The result was: 43"));
  EXPECT_TRUE(EverShown("The result was: -43"));  // a blank before any number
  EXPECT_EQ(TextOf(Directory().panelName), "Main Panel     ");
  EXPECT_EQ(int{Directory().circuitCount}, 40);

  // A new visit starts the calculator at 0; a fraction comes as the display shows it.
  backend.Key(kF4).Keys("+5=").Key('p').Key(kEnter);
  backend.Key(kF4).Keys("C1/3=").Key('p').Key(kEnter);
  Leave();
  Visit();
  EXPECT_TRUE(EverShown("The result was: 5"));
  EXPECT_TRUE(EverShown("The result was: 0.333333333333"));
}

TEST_F(DirectoryUiTest, LeavingAsksFirstAndF1ShowsTheFieldsHelp) {
  backend.Key(kEscape).Key('n');
  backend.Click(10, 10, MouseButton::Right).Key('n');
  backend.Key(kF1).Key(kEscape);  // the panel name's page, closed again
  Tabs(TabsToDescription(7));
  backend.Key(kF1).Key(kEscape);
  backend.Click(10, 10, MouseButton::Right).Key('y');
  Visit();
  EXPECT_TRUE(EverShown("Exit to main menu?"));
  EXPECT_TRUE(EverShown(" Panel name "));
  EXPECT_TRUE(EverShown(" Circuit description "));
  EXPECT_EQ(TopWindow(), 0);
}

}  // namespace
}  // namespace ohmara::directory_ui_test
