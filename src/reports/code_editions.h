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

}  // namespace ohmara::crosscheck
