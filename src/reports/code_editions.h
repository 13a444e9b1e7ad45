#pragma once

#include <cstdint>
#include <string_view>

namespace ohmara::crosscheck {

// The figures of one edition of the electrical code that the cross-check uses, each with the
// section it comes from. Factors are percentages, so that every figure stays exact.
struct CodeEdition {
  std::string_view name;  // "2023"

  std::int32_t lightingVaPerSquareFoot;
  std::int32_t smallApplianceCircuitVa;
  std::int32_t laundryCircuitVa;

  // Lighting demand steps: the first step at 100 %, up to the second bound at the second
  // percentage, the rest at the third.
  std::int32_t lightingFirstStep;
  std::int32_t lightingSecondBound;
  std::int32_t lightingSecondPercent;
  std::int32_t lightingRemainderPercent;

  std::int32_t fixedApplianceCount;    // this many or more fixed appliances ...
  std::int32_t fixedAppliancePercent;  // ... count at this percentage

  std::int32_t dryerMinimumVa;
  std::int32_t evseMinimumVa;
  std::int32_t largestMotorPercent;

  std::int32_t optionalFirstPart;  // of the general load at 100 %
  std::int32_t optionalRemainderPercent;
  std::int32_t heatingFewerThanFourPercent;
  std::int32_t heatingFourOrMorePercent;
  std::int32_t supplementaryHeatPercent;

  std::int32_t serviceVolts;
};

// The editions the cross-check knows; the screen and reports name the first.
const CodeEdition& Edition2023();

// The few figures of the 2026 edition that two independent public summaries agree on. Its
// other figures could not be cited, so it gets no totals of its own: the cross-check shows
// only the lines these figures make.
struct Edition2026Figures {
  std::string_view name;                 // "2026"
  std::int32_t lightingVaPerSquareFoot;  // 120.41 and 120.82(B)
  std::int32_t optionalFirstPart;        // 120.82(B), at 100 %
};
const Edition2026Figures& Edition2026();

}  // namespace ohmara::crosscheck
