#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "demand_fixtures.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

struct Units {
  std::int32_t u1, u2, u3;
};

DemandWorksheet CookWith(Units in) {
  DemandWorksheet w = test::OpenedWorksheet();
  w.cookingUnitWatts[0] = in.u1;
  w.cookingUnitWatts[1] = in.u2;
  w.cookingUnitWatts[2] = in.u3;
  CalculateDemand(w, nullptr);
  return w;
}

TEST(CookingDemand, WorkedExamples) {
  struct Case {
    Units in, stored;
    std::int32_t demand;
  } cases[] = {
      {{13000, 0, 0}, {12000, 0, 0}, 8000},               // ABB
      {{9000, 3000, 0}, {9000, 3000, 0}, 10400},          // ABB, 8000 + 0.8 x 3000
      {{12000, 3515, 3515}, {12000, 3515, 3515}, 12569},  // ACC, 8000 + 4569.4998...
      {{3000, 3000, 3000}, {3000, 3000, 3000}, 6300},     // BBB, F = 0.7
      {{2000, 2000, 0}, {2000, 2000, 0}, 3000},           // F = 0.75
      {{1750, 2000, 3000}, {0, 2000, 3000}, 3750},        // unit 1 counts as none
      {{1751, 2000, 2000}, {1751, 2000, 2000}, 4026},     // F = 0.7
      {{4000, 5000, 6000}, {4000, 5000, 6000}, 8250},     // CCC
      {{3500, 3500, 3510}, {3500, 3500, 3510}, 5781},
      {{60000, 0, 0}, {12000, 0, 0}, 8000},  // limited to 50000, then class A, then 12000
      {{0, 0, 0}, {0, 0, 0}, 0},
      {{-500, 8750, 8751}, {0, 8750, 8751}, 15000},  // BCA: 8000 + 0.8 x 8750
      {{20000, 20000, 20000}, {12000, 12000, 12000}, 14000},
  };
  for (const Case& c : cases) {
    const DemandWorksheet w = CookWith(c.in);
    const std::string at =
        std::to_string(c.in.u1) + "," + std::to_string(c.in.u2) + "," + std::to_string(c.in.u3);
    EXPECT_EQ(+w.cookingUnitWatts[0], c.stored.u1) << at;
    EXPECT_EQ(+w.cookingUnitWatts[1], c.stored.u2) << at;
    EXPECT_EQ(+w.cookingUnitWatts[2], c.stored.u3) << at;
    EXPECT_EQ(+w.cookingDemand, c.demand) << at;
  }
}

// The 27 rules written out as the table states them, checked against the calculation on ratings
// of every class, including ones the rules change.
TEST(CookingDemand, FollowsEveryRuleOfTheTable) {
  const double f80 = 0.800000011920929, f65 = 0.6499999761581421, f55 = 0.550000011920929;
  using Formula = double (*)(double, double, double, double, double, double);
  struct Rule {
    const char* key;
    Formula formula;  // (U1, U2, U3, F, 0.8, 0.65 / 0.55)
  };
  const Rule rules[] = {
      {"AAA", [](double, double, double, double, double, double) { return 14000.0; }},
      {"AAB", [](double, double, double u3, double, double e, double) { return 11000 + e * u3; }},
      {"AAC", [](double, double, double u3, double, double e, double) { return 11000 + e * u3; }},
      {"ABA", [](double, double u2, double, double, double e, double) { return 11000 + e * u2; }},
      {"ABB",
       [](double, double u2, double u3, double f, double, double) { return 8000 + f * (u2 + u3); }},
      {"ABC", [](double, double u2, double u3, double, double e,
                 double) { return 8000 + e * u2 + e * u3; }},
      {"ACA", [](double, double u2, double, double, double e, double) { return 11000 + e * u2; }},
      {"ACB", [](double, double u2, double u3, double, double e,
                 double) { return 8000 + e * u2 + e * u3; }},
      {"ACC",
       [](double, double u2, double u3, double, double, double s) { return 8000 + s * (u2 + u3); }},
      {"BAA", [](double u1, double, double, double, double e, double) { return 11000 + e * u1; }},
      {"BAB",
       [](double u1, double, double u3, double f, double, double) { return 8000 + f * (u1 + u3); }},
      {"BAC", [](double u1, double, double u3, double, double e,
                 double) { return 8000 + e * u1 + e * u3; }},
      {"BBA",
       [](double u1, double u2, double, double f, double, double) { return 8000 + f * (u1 + u2); }},
      {"BBB", [](double u1, double u2, double u3, double f, double,
                 double) { return f * (u1 + u2 + u3); }},
      {"BBC", [](double u1, double u2, double u3, double f, double e,
                 double) { return f * (u1 + u2) + e * u3; }},
      {"BCA", [](double u1, double u2, double, double, double e,
                 double) { return 8000 + e * u1 + e * u2; }},
      {"BCB", [](double u1, double u2, double u3, double f, double e,
                 double) { return f * (u1 + u3) + e * u2; }},
      {"BCC", [](double u1, double u2, double u3, double, double e,
                 double s) { return e * u1 + s * (u2 + u3); }},
      {"CAA", [](double u1, double, double, double, double e, double) { return 11000 + e * u1; }},
      {"CAB", [](double u1, double, double u3, double, double e,
                 double) { return 8000 + e * u1 + e * u3; }},
      {"CAC",
       [](double u1, double, double u3, double, double, double s) { return 8000 + s * (u1 + u3); }},
      {"CBA", [](double u1, double u2, double, double, double e,
                 double) { return 8000 + e * u1 + e * u2; }},
      {"CBB", [](double u1, double u2, double u3, double f, double e,
                 double) { return e * u1 + f * (u2 + u3); }},
      {"CBC", [](double u1, double u2, double u3, double, double e,
                 double s) { return s * (u1 + u3) + e * u2; }},
      {"CCA",
       [](double u1, double u2, double, double, double, double s) { return 8000 + s * (u1 + u2); }},
      {"CCB", [](double u1, double u2, double u3, double, double e,
                 double s) { return s * (u1 + u2) + e * u3; }},
      {"CCC", [](double u1, double u2, double u3, double, double,
                 double s) { return s * (u1 + u2 + u3); }},
  };
  // Ratings of each class as typed, and what the rule makes of them.
  const std::vector<std::int32_t> byClass[3] = {
      {8751, 12000, 15000, 99999},         // A
      {-9999, 0, 1750, 1751, 2600, 3499},  // B
      {3500, 6123, 8750},                  // C
  };
  auto changed = [](char cls, std::int32_t watts) -> double {
    if (cls == 'A') return watts > 12000 ? 12000 : watts;
    if (cls == 'B') return watts < 1751 ? 0 : watts;
    return watts;
  };
  for (const Rule& rule : rules) {
    const std::string key = rule.key;
    const auto& v1 = byClass[key[0] - 'A'];
    const auto& v2 = byClass[key[1] - 'A'];
    const auto& v3 = byClass[key[2] - 'A'];
    for (std::int32_t a : v1) {
      for (std::int32_t b : v2) {
        for (std::int32_t c : v3) {
          const double u[3] = {changed(key[0], a), changed(key[1], b), changed(key[2], c)};
          int bUnits = 0, bCounted = 0;
          for (int i = 0; i < 3; ++i) {
            if (key[i] != 'B') continue;
            ++bUnits;
            if (u[i] > 1750) ++bCounted;
          }
          const double f2[] = {0, f80, 0.75};
          const double f3[] = {0, f80, 0.75, 0.699999988079071};
          const double f = bUnits == 3 ? f3[bCounted] : bUnits == 2 ? f2[bCounted] : 0;
          const double s = key == "CCC" ? f55 : f65;
          const double expected = std::nearbyint(rule.formula(u[0], u[1], u[2], f, f80, s));
          const DemandWorksheet w = CookWith({a, b, c});
          EXPECT_EQ(+w.cookingDemand, expected) << key << " " << a << "," << b << "," << c;
          EXPECT_EQ(+w.cookingUnitWatts[0], u[0]) << key;
          EXPECT_EQ(+w.cookingUnitWatts[1], u[1]) << key;
          EXPECT_EQ(+w.cookingUnitWatts[2], u[2]) << key;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ohmara
