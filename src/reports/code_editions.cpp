#include "reports/code_editions.h"

namespace ohmara::crosscheck {

// The 2023 edition of NFPA 70, Article 220. Where each figure was found:
//  - 220.41 (moved there from 220.14(J) in 2023): 3 VA per square foot of a dwelling.
//    https://forums.mikeholt.com/threads/too-many-outlets.2578409/page-6 (the move) and
//    https://forums.mikeholt.com/threads/new-house.2569503/page-2 (the text, 3 VA/ft2).
//  - Table 220.42, dwelling units: first 3000 VA at 100 %, the next 117,000 VA (to 120,000) at
//    35 %, the remainder at 25 %.
//    https://www.scribd.com/document/531352683/Standard-Method-NEC (worksheet lines 5 to 8);
//    annex example D1(a),
//    https://flylib.com/books/en/2.419.1/example_no_d1_a_one_family_dwelling.html
//  - 220.52(A) and (B): 1500 VA per small-appliance and per laundry circuit (example D1(a)).
//  - 220.53: 75 % of four or more fastened-in-place appliances; not for cooking equipment,
//    dryers, space heating, air conditioning or EVSE.
//    https://forums.mikeholt.com/threads/ev-charger-calculation.2585012 (2023 text quoted)
//  - 220.54: dryer at 5000 VA or its nameplate, whichever is larger (example D1(a), 5.5 kW).
//  - 220.57 (new in 2023): EVSE at 7200 VA or its nameplate, whichever is larger.
//    https://expertce.com/courses/electricians-guide-for-nec-2023/lessons/how-to-calculate-evse-load-requirements-per-nec-2023
//    and the forum thread above.
//  - 220.50 with 430.24: 25 % of the largest motor added.
//    https://forums.mikeholt.com/threads/dwelling-service-load-calculations.2560180/ and
//    https://forums.mikeholt.com/threads/residential-load-calculations-and-25-of-largest-motor.2583761
//  - 220.82(B): first 10 kVA of the general load at 100 %, the remainder at 40 %.
//    Annex examples D2(a), D2(b), D2(c):
//    https://flylib.com/books/en/2.419.1/example_no_d2_a_optional_calculation_for_one_family_dwelling_heating_larger_than_air_conditioning_see_section_22082_.html
//    https://flylib.com/books/en/2.419.1/example_no_d2_b_optional_calculation_for_one_family_dwelling_air_conditioning_larger_than_heating_see_22082_a_and_22082_c_.html
//    http://flylib.com/books/en/2.419.1/example_no_d2_c_optional_calculation_for_one_family_dwelling_with_heat_pump_single_phase_240_120_volt_service_see_22082_.html
//  - 220.82(C): the largest of air conditioning at 100 % (item 1), electric space heating at
//    65 % with fewer than four separately controlled units (item 5, D2(b)) or 40 % with four or
//    more (item 6, D2(a)), and a heat pump's compressor at 100 % plus 65 % of its supplementary
//    heat, the compressor left out where it cannot run with that heat (D2(c)).
// The cooking table (Table 220.55) is not repeated here: its two- and three-appliance rows
// could not be cited, so the cross-check takes the worksheet's cooking demand (which gives the
// cited one-range figure, 8000 VA for a 12 kW range, example D1(a)).
const CodeEdition& Edition2023() {
  static constexpr CodeEdition edition{
      .name = "2023",
      .lightingVaPerSquareFoot = 3,
      .smallApplianceCircuitVa = 1500,
      .laundryCircuitVa = 1500,
      .lightingFirstStep = 3000,
      .lightingSecondBound = 120000,
      .lightingSecondPercent = 35,
      .lightingRemainderPercent = 25,
      .fixedApplianceCount = 4,
      .fixedAppliancePercent = 75,
      .dryerMinimumVa = 5000,
      .evseMinimumVa = 7200,
      .largestMotorPercent = 25,
      .optionalFirstPart = 10000,
      .optionalRemainderPercent = 40,
      .heatingFewerThanFourPercent = 65,
      .heatingFourOrMorePercent = 40,
      .supplementaryHeatPercent = 65,
      .serviceVolts = 240,
  };
  return edition;
}

// The 2026 edition moves Article 220 to Article 120 (220.41 to 120.41, 220.82 to 120.82), cuts
// the dwelling lighting load from 3 to 2 VA per square foot and the optional method's part at
// 100 % from the first 10 kVA to the first 8 kVA. Two independent summaries agree on these:
//   https://www.lightnowblog.com/2025/12/top-lighting-ev-charger-changes-in-the-2026-nec
//     (120.82(B): first 8 kVA at 100 %; 120.82(B)(1): 2 VA per sq ft)
//   https://www.intrysys.com/tools/electrical/nec-2026-changes
//     (Article 120; 120.41 / 120.82(B): 2 VA per sq ft; first tier 10 kVA to 8 kVA)
// The summaries disagree on chargers (nameplate with 7200 VA only when unknown, or nameplate
// at 100 % outside the optional method's 40 %) and say nothing of the lighting demand steps,
// the dryer, cooking or heating figures, so those are left out.
const Edition2026Figures& Edition2026() {
  static constexpr Edition2026Figures edition{
      .name = "2026",
      .lightingVaPerSquareFoot = 2,
      .optionalFirstPart = 8000,
  };
  return edition;
}

}  // namespace ohmara::crosscheck
