#include "demand/demand_screen_report.h"

#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "demand_fixtures.h"
#include "demand_ui_fixture.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "reports/calculate_demand.h"

namespace ohmara::demand_ui_test {
namespace {

constexpr int kLabels = 0x30;  // black on cyan
constexpr int kValues = 0x3F;  // bright white on cyan
const std::string kUnderscores = std::string(69, '_') + " ";

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

std::string Padded(std::string text, std::size_t width = 78) {
  text.resize(width, ' ');
  return text;
}

// Every schedule row in use.
DemandWorksheet LongestWorksheet() {
  DemandWorksheet w = test::CompleteWorksheet();
  for (DemandMotor& m : w.motors) m.motorAmps = 10.0f;
  for (DemandAppliance& a : w.appliances) a.applianceWatts = 1000;
  for (DemandUserLoad& u : w.userLoads) {
    u.userLoadWatts = 50000;
    u.userLoadPercent = 125;
  }
  return w;
}

class DemandScreenReportTest : public DemandUiTest {
 protected:
  // The report of the calculated worksheet, left open in its window.
  void Show(DemandWorksheet w) {
    CalculateDemand(w, nullptr);
    worksheet = w;
    RunUntilScriptEnds([&] { ShowDemandReport(worksheet, address); });
    ASSERT_EQ(kit.Window(kit.TopWindow()).imageRows, 98);
  }
  // The row holding text from column 1, or 0.
  int RowStarting(std::string_view text) const {
    for (int row = 1; row <= 98; ++row) {
      if (ImageRow(row).starts_with(text)) return row;
    }
    return 0;
  }

  DemandWorksheet worksheet{};
  AddressRecord address{};
};

TEST_F(DemandScreenReportTest, CompleteWorksheetAtItsPlaces) {
  StoreText(address.preparedFor1, "J. Client");
  StoreText(address.preparedBy3, "Town of Elm");
  Show(test::CompleteWorksheet());
  EXPECT_EQ(ImageRow(5).substr(2, 9), "J. Client");
  EXPECT_EQ(ImageRow(7).substr(41, 11), "Town of Elm");
  EXPECT_EQ(ImageRow(11).substr(34, 7), "  2,000");
  EXPECT_EQ(ImageRow(11).substr(61, 7), "  6,000");
  EXPECT_EQ(ImageRow(12).substr(43, 2), " 2");
  EXPECT_EQ(ImageRow(13).substr(35, 2), " 1");
  EXPECT_EQ(ImageRow(15).substr(69, 7), "  3,000");
  EXPECT_EQ(ImageRow(16).substr(69, 7), "  2,625");
  EXPECT_EQ(ImageRow(18).substr(69, 7), "=======");
  EXPECT_EQ(ImageRow(19).substr(69, 7), "  5,625");
  EXPECT_EQ(ImageRow(21).substr(51, 7), "Heating");
  EXPECT_EQ(ImageRow(21).substr(69, 7), " 10,000");
  EXPECT_EQ(ImageRow(22).substr(27, 7), "  5,000");
  EXPECT_EQ(ImageRow(23).substr(69, 7), "  8,000");
  EXPECT_EQ(ImageAttribute(11, 35), kValues);
  EXPECT_EQ(ImageAttribute(11, 2), kLabels);  // the picture's label

  // The appended part starts three rows below the last fixed row.
  EXPECT_EQ(ImageRow(26), Padded(""));
  EXPECT_EQ(ImageRow(28), Padded("                     Motor Schedule"));
  EXPECT_EQ(ImageAttribute(28, 22), kLabels);
  // Name, then volts in "          ### ", amps in "         ##.#", watts in "       ######,".
  EXPECT_EQ(ImageRow(32),
            Padded(" Furnace " + Blanks(10) + "120 " + Blanks(9) + " 7.2" + Blanks(7) + "    864"));
  EXPECT_EQ(ImageRow(33),
            Padded(" Pump    " + Blanks(10) + "120 " + Blanks(9) + " 6.0" + Blanks(7) + "    720"));
  EXPECT_EQ(ImageAttribute(32, 2), kValues);
  const int appliances = RowStarting(" Disposal");
  EXPECT_EQ(ImageRow(appliances), Padded(" Disposal  "
                                         "    1,200 " +
                                         Blanks(10) +
                                         "Water Htr "
                                         "    4,500 "));
  EXPECT_EQ(ImageRow(appliances + 1), Padded(" "));
  const int fixed = RowStarting(" The Motor and fixed");
  EXPECT_EQ(
      ImageRow(fixed),
      Padded(" The Motor and fixed Appliance Demand Load total is =   " + Blanks(13) + "  5,463 "));
  EXPECT_EQ(ImageAttribute(fixed, 2), kLabels);
  EXPECT_EQ(ImageAttribute(fixed, 75), kValues);
  EXPECT_NE(RowStarting(" The Demand load for 25% of the largest motor is  =  "), 0);
  EXPECT_EQ(ImageRow(RowStarting(" Shop")), Padded(" Shop      "
                                                   "    3,000" +
                                                   Blanks(7) + "    100" + Blanks(35) + "  3,000"));
  const int watts = RowStarting(" The Computed Demand load in watts is:");
  EXPECT_EQ(ImageRow(watts), Padded(" The Computed Demand load in watts is:         38,338 "));
  EXPECT_EQ(ImageRow(watts + 2), Padded(" The Computed Demand load in KW is:                38 "));
  EXPECT_EQ(ImageRow(watts + 4), Padded(" The general method of calculation Amps is:       160 "));
  EXPECT_EQ(ImageRow(RowStarting(" Remainder at 40%:")),
            Padded(" Remainder at 40%:                  "
                   " 11,114 "));
  EXPECT_EQ(ImageRow(RowStarting(" First 10,000 at 100%:")),
            Padded(" First 10,000 at 100%:            "
                   "   10,000 "));
  EXPECT_EQ(ImageRow(RowStarting(" The optional method of calculation amps is:")),
            Padded(" The optional method of calculation amps is:      115 "));
}

TEST_F(DemandScreenReportTest, HeatingLabelOfTheWindow) {
  struct Case {
    int heating, cooling;
    const char* label;
  };
  for (const Case& c : {Case{0, 0, "  None "}, Case{5000, 5000, "  Equal"},
                        Case{6000, 5000, "Heating"}, Case{4000, 5000, "Cooling"}}) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.heatingWatts = c.heating;
    w.coolingWatts = c.cooling;
    Show(w);
    EXPECT_EQ(ImageRow(21).substr(51, 7), c.label) << c.heating << " " << c.cooling;
    CloseWindow(kit.TopWindow());
  }
}

TEST_F(DemandScreenReportTest, EmptyWorksheetGoesStraightToTheVoltage) {
  Show(test::OpenedWorksheet());
  EXPECT_EQ(ImageRow(26), kUnderscores + "        ");
  EXPECT_EQ(ImageRow(27), Padded(" "));
  EXPECT_EQ(ImageRow(28), Padded(" The Voltage of this system is:               120/240 "));
  // Below 10,000 the other load is its own first part and there is no remainder line.
  EXPECT_EQ(RowStarting(" Remainder at 40%"), 0);
  EXPECT_EQ(ImageRow(RowStarting(" First 10,000 at 100%:")),
            Padded(" First 10,000 at 100%:              "
                   "      0 "));
}

TEST_F(DemandScreenReportTest, ThirdApplianceStandsAloneClosedByTheBlankLine) {
  DemandWorksheet w = test::OpenedWorksheet();
  const char* names[] = {"Dryer two", "Heater", "Fan"};
  for (int i = 0; i < 3; ++i) {
    StoreText(w.appliances[i].applianceName, names[i]);
    w.appliances[i].applianceWatts = 1000 * (i + 1);
  }
  Show(w);
  const int first = RowStarting(" Dryer two");
  ASSERT_NE(first, 0);
  EXPECT_EQ(ImageRow(first + 1), Padded(" Fan       "
                                        "    3,000 "
                                        " "));
}

TEST_F(DemandScreenReportTest, KilowattsAsAWholeNumber) {
  DemandWorksheet w = test::OpenedWorksheet();
  w.heatingWatts = 24600;  // the only load: 24.6 kW
  Show(w);
  EXPECT_EQ(ImageRow(RowStarting(" The Computed Demand load in KW is:")),
            Padded(" The Computed Demand load in KW is:                25 "));
}

TEST_F(DemandScreenReportTest, LongestReportEndsOnRow96WithoutScrolling) {
  Show(LongestWorksheet());
  const KitWindow& window = kit.Window(kit.TopWindow());
  EXPECT_TRUE(ImageRow(1).find("GENERAL METHOD") != std::string::npos);
  EXPECT_EQ(ImageRow(95).substr(0, 44), " The optional method of calculation amps is:");
  EXPECT_EQ(ImageRow(96), Padded(" "));
  EXPECT_EQ(window.cursorRow, 97);
  // The widest lines fit whole.
  EXPECT_EQ(ImageRow(RowStarting(" Shop")).substr(64, 14), Blanks(5) + " 62,500  ");
}

TEST_F(DemandScreenReportTest, ViewerScrollsAndClosesBackToTheCaller) {
  OpenWindow(1, 23, 80, 0x30, 2, 0, 0, 581);
  ShowWindow(1, 2, 1, 23, 80);
  const ScreenCells before = kit.Screen();
  DemandWorksheet w = LongestWorksheet();
  CalculateDemand(w, nullptr);
  backend.Key(keys::kEnd).Key(keys::kEscape);
  ShowDemandReport(w, address);
  // At the end the last report line stands above the footer (image row 95 on screen row 20).
  EXPECT_NE(backend.TextAtInput(1, 20, 2, 44).find("optional method of calculation amps"),
            std::string::npos);
  EXPECT_EQ(kit.TopWindow(), 1);
  EXPECT_EQ(CurrentWindow(), 1);
  EXPECT_EQ(kit.Screen(), before);
}

TEST_F(DemandScreenReportTest, MissingPictureLeavesTheCallersWindowAlone) {
  std::filesystem::remove(folder.path() / "HOMEVOLT.HLP");
  OpenWindow(1, 23, 80, 0x30, 2, 0, 0, 581);
  ShowWindow(1, 2, 1, 23, 80);
  const std::vector<Cell> image = kit.Window(1).image;
  ShowDemandReport(test::CompleteWorksheet(), address);
  EXPECT_EQ(kit.Window(1).image, image);
  EXPECT_EQ(CurrentWindow(), 1);
}

}  // namespace
}  // namespace ohmara::demand_ui_test
