#include "reports/code_crosscheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "demand_fixtures.h"
#include "reports/calculate_demand.h"
#include "reports/code_crosscheck_report.h"

namespace ohmara {
namespace {

using crosscheck::CalculateCrossCheck;
using crosscheck::CrossCheckResult;

// A one-family dwelling as the annex examples describe it.
struct Dwelling {
  std::int32_t squareFeet = 0;
  std::int32_t range[3] = {};
  std::int32_t dryer = 0;
  std::int32_t heating = 0;
  std::int16_t fourOrMore = 0;
  std::int32_t cooling = 0;
  std::int32_t appliances[5] = {};
  std::int32_t evse[4] = {};
  std::int32_t heatPump = 0;
  bool backupWithCompressor = false;
};

DemandWorksheet Worksheet(const Dwelling& d) {
  DemandWorksheet w = test::OpenedWorksheet();
  w.squareFeet = d.squareFeet;
  w.smallApplianceCircuits = 2;
  w.laundryCircuits = 1;
  for (int i = 0; i < 3; ++i) w.cookingUnitWatts[i] = d.range[i];
  w.dryerWatts = d.dryer;
  w.heatingWatts = d.heating;
  w.electricHeat = 1;
  w.fourOrMoreUnits = d.fourOrMore;
  w.coolingWatts = d.cooling;
  for (int i = 0; i < 5; ++i) w.appliances[i].applianceWatts = d.appliances[i];
  return w;
}

CrossCheckInputs Inputs(const Dwelling& d) {
  CrossCheckInputs inputs{};
  for (int i = 0; i < 4; ++i) inputs.evseWatts[i] = d.evse[i];
  inputs.heatPumpVa = d.heatPump;
  inputs.supplementaryHeatWithCompressor = d.backupWithCompressor ? 1 : 0;
  return inputs;
}

CrossCheckResult Check(const Dwelling& d) { return CalculateCrossCheck(Worksheet(d), Inputs(d)); }

// The code annex's worked one-family-dwelling examples and their published totals.
TEST(CodeCrossCheck, AnnexWorkedExamples) {
  struct Case {
    const char* name;
    Dwelling dwelling;
    std::int64_t standard, optional;  // -1: the example does not publish that method
  } cases[] = {
      // D1(a): 1500 sq ft, 12 kW range, 5.5 kW dryer; net calculated load 18,600 VA.
      // https://flylib.com/books/en/2.419.1/example_no_d1_a_one_family_dwelling.html
      {"D1(a)", {.squareFeet = 1500, .range = {12000}, .dryer = 5500}, 18600, -1},
      // D2(a), heating larger than air conditioning: 9 kW in five rooms (40 %), a 6 A 230 V
      // room unit (1380 VA), 2.5 kW water heater, 1.2 kW dishwasher; total 21,480 VA.
      // https://flylib.com/books/en/2.419.1/example_no_d2_a_optional_calculation_for_one_family_dwelling_heating_larger_than_air_conditioning_see_section_22082_.html
      {"D2(a)",
       {.squareFeet = 1500,
        .range = {12000},
        .dryer = 5000,
        .heating = 9000,
        .fourOrMore = 1,
        .cooling = 1380,
        .appliances = {2500, 1200}},
       -1,
       21480},
      // D2(b), air conditioning larger than heating: two 4 kW ovens and a 5.1 kW cooktop, six
      // 7 A room units (10,080 VA), a 1.5 kW bathroom heater (omitted); total 29,200 VA.
      // https://flylib.com/books/en/2.419.1/example_no_d2_b_optional_calculation_for_one_family_dwelling_air_conditioning_larger_than_heating_see_22082_a_and_22082_c_.html
      {"D2(b)",
       {.squareFeet = 1500,
        .range = {4000, 4000, 5100},
        .dryer = 5000,
        .heating = 1500,
        .cooling = 10080,
        .appliances = {4500, 1200}},
       -1,
       29200},
      // D2(c), heat pump: 2000 sq ft, 24 A compressor (5760 VA) with 15 kW of backup heat that
      // runs with it; 19,280 VA + 15,510 VA = 34,790 VA.
      // http://flylib.com/books/en/2.419.1/example_no_d2_c_optional_calculation_for_one_family_dwelling_with_heat_pump_single_phase_240_120_volt_service_see_22082_.html
      {"D2(c)",
       {.squareFeet = 2000,
        .range = {12000},
        .dryer = 5000,
        .heating = 15000,
        .appliances = {4500, 1200},
        .heatPump = 5760,
        .backupWithCompressor = true},
       -1,
       34790},
      // The same where the compressor cannot run with the backup heat (the example's footnote):
      // the compressor is not added, 19,280 + 9750.
      {"D2(c) interlocked",
       {.squareFeet = 2000,
        .range = {12000},
        .dryer = 5000,
        .heating = 15000,
        .appliances = {4500, 1200},
        .heatPump = 5760},
       -1,
       29030},
  };
  for (const Case& c : cases) {
    const CrossCheckResult r = Check(c.dwelling);
    if (c.standard >= 0) {
      EXPECT_EQ(r.standard.totalVa, c.standard) << c.name;
    }
    if (c.optional >= 0) {
      EXPECT_EQ(r.optional.totalVa, c.optional) << c.name;
    }
  }
}

// A standard calculation with extra loads, as published with its answer (32,650 VA): 2500 sq ft,
// 10 kW space heater, 11 kW range, 4.5 kW dryer (at 5000), an 800 VA disposal motor (plus 25 %),
// 2500 VA of other appliances at 100 % (a user-defined load here).
// https://forums.mikeholt.com/threads/dwelling-service-load-calculations.2560180/
TEST(CodeCrossCheck, StandardMethodWithExtraLoads) {
  DemandWorksheet w = Worksheet({.squareFeet = 2500, .range = {11000}, .dryer = 4500});
  w.heatingWatts = 10000;
  w.motors[0].motorVolts = 240;
  w.motors[0].motorAmps = 800.0f / 240.0f;
  w.userLoads[0].userLoadWatts = 2500;
  w.userLoads[0].userLoadPercent = 100;
  const CrossCheckResult r = CalculateCrossCheck(w, CrossCheckInputs{});
  EXPECT_EQ(r.standard.totalVa, 32650);
}

// Chargers count at 7200 VA or their nameplate and stay out of the 75 % rule and its count of
// four: on the D1(a) dwelling (18,600 VA), four other fixed appliances of 7500 VA count 5625,
// three of 6500 VA count in full.
TEST(CodeCrossCheck, ElectricVehicleChargers) {
  struct Case {
    std::int32_t charger;
    std::int32_t appliances[4];
    std::int64_t standard;
  } cases[] = {
      {7200, {}, 25800},
      {11500, {}, 30100},
      {3840, {}, 25800},
      {7200, {1200, 4500, 800, 1000}, 31425},
      {11500, {1200, 4500, 800, 1000}, 35725},
      {7200, {1200, 4500, 800}, 32300},
  };
  for (const Case& c : cases) {
    Dwelling d{.squareFeet = 1500, .range = {12000}, .dryer = 5500, .evse = {c.charger}};
    for (int i = 0; i < 4; ++i) d.appliances[i] = c.appliances[i];
    EXPECT_EQ(Check(d).standard.totalVa, c.standard) << c.charger;
  }
  // In the optional method a charger is general load at its nameplate: D2(c) with a 7200 VA
  // charger, 40,400 VA general load gives 22,160 VA, plus 15,510.
  const CrossCheckResult r = Check({.squareFeet = 2000,
                                    .range = {12000},
                                    .dryer = 5000,
                                    .heating = 15000,
                                    .appliances = {4500, 1200},
                                    .evse = {7200},
                                    .heatPump = 5760,
                                    .backupWithCompressor = true});
  EXPECT_EQ(r.optional.totalVa, 37670);
}

// The cross-check reads the worksheet and leaves every byte of it alone, while the worksheet's
// own optional method keeps its own figure for the heat-pump dwelling.
TEST(CodeCrossCheck, LeavesTheWorksheetAndItsFiguresUnchanged) {
  const Dwelling heatPump{.squareFeet = 2000,
                          .range = {13000},
                          .dryer = 5000,
                          .heating = 15000,
                          .appliances = {4500, 1200},
                          .heatPump = 5760,
                          .backupWithCompressor = true};
  const DemandWorksheet before = Worksheet(heatPump);
  DemandWorksheet after = before;
  const CrossCheckResult r = CalculateCrossCheck(after, Inputs(heatPump));
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);

  DemandWorksheet own = Worksheet(heatPump);
  own.cookingUnitWatts[0] = 12000;
  CalculateDemand(own, nullptr);
  EXPECT_EQ(+own.optionalTotal, 29030);
  EXPECT_EQ(r.worksheetOptionalWatts, 29030);
  EXPECT_EQ(r.optional.totalVa, 34790 + 400);  // the 13 kW range at its nameplate, 40 %
}

TEST(CodeCrossCheck, EveryLineNamesItsSectionAndAmperesAreAt240Volts) {
  const CrossCheckResult r = Check({.squareFeet = 1500, .range = {12000}, .dryer = 5500});
  for (const auto* method : {&r.standard, &r.optional}) {
    for (const auto& line : method->lines) EXPECT_FALSE(line.section.empty()) << line.label;
  }
  EXPECT_DOUBLE_EQ(r.standard.amps, 77.5);
}

// 2026 shows only its citable figures: 2 VA per square foot and the first 8000 VA at 100 %.
TEST(CodeCrossCheck, Edition2026LinesOnly) {
  const CrossCheckResult r = Check({.squareFeet = 2000,
                                    .range = {12000},
                                    .dryer = 5000,
                                    .appliances = {4500, 1200},
                                    .evse = {7200}});
  ASSERT_EQ(r.edition2026.size(), 3u);
  EXPECT_EQ(r.edition2026[0].va, 4000);
  EXPECT_EQ(r.edition2026[0].section, "120.41");
  EXPECT_EQ(r.edition2026[1].va, 4000 + 4500 + 12000 + 5000 + 5700 + 7200);
  EXPECT_EQ(r.edition2026[2].va, 8000);
}

TEST(CodeCrossCheck, OutOfRangeInputsAreBroughtIntoRange) {
  CrossCheckInputs inputs{{60000, -5, 0, 0}, 70000, 7};
  crosscheck::NormaliseCrossCheckInputs(inputs);
  EXPECT_EQ(+inputs.evseWatts[0], 50000);
  EXPECT_EQ(+inputs.evseWatts[1], 0);
  EXPECT_EQ(+inputs.heatPumpVa, 50000);
  EXPECT_EQ(+inputs.supplementaryHeatWithCompressor, 0);
}

TEST(CodeCrossCheckReport, PrinterPageIsOne66LinePageUnderItsTitle) {
  const CrossCheckResult r = Check({.squareFeet = 1500, .range = {12000}, .dryer = 5500});
  StringSink printer;
  crosscheck::PrintCrossCheckReport(printer, r, AddressRecord{}, "12-13-2026");
  const std::string& text = printer.text();
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 66u);
  EXPECT_EQ(text.find("Code cross-check (2023 edition): verify against the code adopted where "
                      "you work\r\n"),
            0u);
  EXPECT_NE(text.find("220.57"), std::string::npos);
  EXPECT_NE(text.find("18,600 VA"), std::string::npos);
  for (const std::string& line : crosscheck::CrossCheckLines(r, AddressRecord{}, "12-13-2026")) {
    EXPECT_LE(line.size(), 80u) << line;
  }
}

}  // namespace
}  // namespace ohmara
