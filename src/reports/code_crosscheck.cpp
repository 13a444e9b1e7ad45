#include "reports/code_crosscheck.h"

#include <algorithm>

#include "reports/calculate_demand.h"

namespace ohmara::crosscheck {
namespace {

constexpr std::int32_t kRatingLimit = 50000;  // the worksheet's own watt limit

// A percentage of a value, to the nearest volt-ampere, halves away from zero: the annex rounds
// its figures that way.
std::int64_t Percent(std::int64_t value, std::int32_t percent) {
  const std::int64_t scaled = value * percent;
  return scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100);
}

std::int64_t Positive(std::int64_t value) { return std::max<std::int64_t>(value, 0); }

void Finish(MethodResult& method, const CodeEdition& edition) {
  method.amps = static_cast<double>(method.totalVa) / edition.serviceVolts;
}

struct Dwelling {
  const DemandWorksheet& raw;   // as the user entered it
  const DemandWorksheet& calc;  // the copy after the worksheet's own calculation
  const CrossCheckInputs& inputs;
};

std::int64_t HeatPumpVa(const Dwelling& d) { return Positive(d.inputs.heatPumpVa); }

// Air conditioning in both methods: the worksheet's cooling load plus a heat pump's compressor,
// which cools as well as heats.
std::int64_t CoolingVa(const Dwelling& d) { return Positive(d.calc.coolingWatts) + HeatPumpVa(d); }

MethodResult Standard(const Dwelling& d, const CodeEdition& e) {
  MethodResult m;
  const DemandWorksheet& w = d.calc;
  const std::int64_t lighting = std::int64_t{w.squareFeet} * e.lightingVaPerSquareFoot;
  const std::int64_t small = std::int64_t{w.smallApplianceCircuits} * e.smallApplianceCircuitVa;
  const std::int64_t laundry = std::int64_t{w.laundryCircuits} * e.laundryCircuitVa;
  const std::int64_t sum = lighting + small + laundry;
  const std::int64_t first = std::clamp<std::int64_t>(sum, 0, e.lightingFirstStep);
  const std::int64_t second =
      Percent(std::clamp<std::int64_t>(sum - e.lightingFirstStep, 0,
                                       e.lightingSecondBound - e.lightingFirstStep),
              e.lightingSecondPercent);
  const std::int64_t rest =
      Percent(Positive(sum - e.lightingSecondBound), e.lightingRemainderPercent);
  m.lines.push_back({"General lighting and receptacles", "220.41", lighting});
  m.lines.push_back({"Small-appliance circuits", "220.52(A)", small});
  m.lines.push_back({"Laundry circuits", "220.52(B)", laundry});
  m.lines.push_back({"  First 3000 VA at 100%", "Table 220.42", first});
  m.lines.push_back({"  3001 to 120,000 VA at 35%", "Table 220.42", second});
  m.lines.push_back({"  Over 120,000 VA at 25%", "Table 220.42", rest});

  // Chargers are left out of the count and the 75 %.
  std::int64_t fixed = 0;
  int count = 0;
  std::int64_t largestMotor = std::max(Positive(w.coolingWatts), HeatPumpVa(d));
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    fixed += w.motorWatts[i];
    if (w.motorWatts[i] > 1) ++count;
    largestMotor = std::max<std::int64_t>(largestMotor, w.motorWatts[i]);
  }
  for (int i = 0; i < DemandWorksheet::kAppliances; ++i) {
    fixed += w.appliances[i].applianceWatts;
    if (w.appliances[i].applianceWatts > 1) ++count;
  }
  if (count >= e.fixedApplianceCount) fixed = Percent(fixed, e.fixedAppliancePercent);
  m.lines.push_back({"Fixed appliances (75% for four or more)", "220.53", fixed});

  std::int64_t evse = 0;
  // The records are packed: their arrays are read element by element, never bound whole.
  for (int i = 0; i < CrossCheckInputs::kChargers; ++i) {
    const std::int32_t watts = d.inputs.evseWatts[i];
    if (watts > 0) evse += std::max(watts, e.evseMinimumVa);
  }
  m.lines.push_back({"EV chargers, 7200 VA or nameplate", "220.57", evse});

  const std::int64_t dryer =
      w.dryerWatts > 1 ? std::max(std::int32_t{w.dryerWatts}, e.dryerMinimumVa) : 0;
  m.lines.push_back({"Clothes dryer, 5000 VA or nameplate", "220.54", dryer});
  m.lines.push_back({"Cooking equipment", "Table 220.55", w.cookingDemand});

  // Heating at 100 %; a heat pump's compressor adds to its backup heat only when both run.
  const std::int64_t backup = Positive(w.heatingWatts);
  const std::int64_t heating = d.inputs.supplementaryHeatWithCompressor == 1
                                   ? backup + HeatPumpVa(d)
                                   : std::max(backup, HeatPumpVa(d));
  m.lines.push_back({"Larger of heating and cooling", "220.60", std::max(heating, CoolingVa(d))});
  m.lines.push_back(
      {"25% of the largest motor", "220.50, 430.24", Percent(largestMotor, e.largestMotorPercent)});
  m.lines.push_back({"User-defined loads", "worksheet", w.userLoadTotal});

  for (std::size_t i = 3; i < m.lines.size(); ++i) m.totalVa += m.lines[i].va;
  Finish(m, e);
  return m;
}

MethodResult Optional(const Dwelling& d, const CodeEdition& e) {
  MethodResult m;
  const DemandWorksheet& w = d.calc;
  std::int64_t cooking = 0;
  for (int i = 0; i < DemandWorksheet::kCookingUnits; ++i) {
    cooking += std::clamp(std::int32_t{d.raw.cookingUnitWatts[i]}, 0, kRatingLimit);
  }
  std::int64_t evse = 0;
  for (int i = 0; i < CrossCheckInputs::kChargers; ++i) evse += Positive(d.inputs.evseWatts[i]);
  m.lines.push_back({"General lighting and receptacles", "220.82(B)",
                     std::int64_t{w.squareFeet} * e.lightingVaPerSquareFoot});
  m.lines.push_back({"Small-appliance and laundry circuits", "220.82(B)",
                     std::int64_t{w.smallApplianceCircuits} * e.smallApplianceCircuitVa +
                         std::int64_t{w.laundryCircuits} * e.laundryCircuitVa});
  m.lines.push_back({"Cooking equipment at nameplate", "220.82(B)", cooking});
  m.lines.push_back({"Clothes dryer at nameplate", "220.82(B)", Positive(w.dryerWatts)});
  m.lines.push_back({"Fixed appliances and motors at nameplate", "220.82(B)",
                     std::int64_t{w.motorTotal} + w.applianceTotal});
  m.lines.push_back({"EV chargers at nameplate", "220.82(B)", evse});
  m.lines.push_back({"User-defined loads", "worksheet", w.userLoadTotal});
  std::int64_t general = 0;
  for (const CodeLine& line : m.lines) general += line.va;
  m.lines.push_back({"General load", "220.82(B)", general});
  const std::int64_t first = std::min<std::int64_t>(general, e.optionalFirstPart);
  const std::int64_t rest =
      Percent(Positive(general - e.optionalFirstPart), e.optionalRemainderPercent);
  m.lines.push_back({"  First 10,000 VA at 100%", "220.82(B)", first});
  m.lines.push_back({"  Remainder at 40%", "220.82(B)", rest});

  const std::int64_t cooling = CoolingVa(d);
  const std::int64_t backup = Positive(w.heatingWatts);
  std::int64_t heating = 0;
  std::string_view heatingLabel = "Heating";
  if (HeatPumpVa(d) > 0 && backup > 0) {
    const bool together = d.inputs.supplementaryHeatWithCompressor == 1;
    heating = (together ? HeatPumpVa(d) : 0) + Percent(backup, e.supplementaryHeatPercent);
    heatingLabel = together ? "Heat pump at 100% + backup heat at 65%" : "Backup heat at 65%";
  } else if (backup > 0 && w.electricHeat == 1) {
    const bool many = w.fourOrMoreUnits == 1;
    heating = Percent(backup, many ? e.heatingFourOrMorePercent : e.heatingFewerThanFourPercent);
    heatingLabel = many ? "Space heating, 4 or more units, at 40%" : "Space heating at 65%";
  } else {
    heating = backup;
    heatingLabel = "Heating at 100%";
  }
  m.lines.push_back({"Air conditioning at 100%", "220.82(C)", cooling});
  m.lines.push_back({heatingLabel, "220.82(C)", heating});
  m.lines.push_back(
      {"Larger of heating and air conditioning", "220.82(C)", std::max(heating, cooling)});
  m.totalVa = first + rest + std::max(heating, cooling);
  Finish(m, e);
  return m;
}

std::vector<CodeLine> Lines2026(const Dwelling& d, const MethodResult& optional) {
  const Edition2026Figures& e = Edition2026();
  const std::int64_t lighting = std::int64_t{d.calc.squareFeet} * e.lightingVaPerSquareFoot;
  // The optional method's general load with the 2026 lighting figure in place of the 2023 one.
  std::int64_t general = lighting;
  for (std::size_t i = 1; i < optional.lines.size() && optional.lines[i].label != "General load";
       ++i) {
    general += optional.lines[i].va;
  }
  return {
      {"Lighting and receptacles at 2 VA/sq ft", "120.41", lighting},
      {"Optional general load at 2 VA/sq ft", "120.82(B)", general},
      {"  First 8000 VA at 100%", "120.82(B)",
       std::min<std::int64_t>(general, e.optionalFirstPart)},
  };
}

}  // namespace

void NormaliseCrossCheckInputs(CrossCheckInputs& inputs) {
  for (int i = 0; i < CrossCheckInputs::kChargers; ++i) {
    inputs.evseWatts[i] = std::clamp(std::int32_t{inputs.evseWatts[i]}, 0, kRatingLimit);
  }
  inputs.heatPumpVa = std::clamp(std::int32_t{inputs.heatPumpVa}, 0, kRatingLimit);
  inputs.supplementaryHeatWithCompressor = inputs.supplementaryHeatWithCompressor == 1 ? 1 : 0;
}

CrossCheckResult CalculateCrossCheck(const DemandWorksheet& worksheet,
                                     const CrossCheckInputs& inputs, const CodeEdition& edition) {
  DemandWorksheet copy = worksheet;
  CalculateDemand(copy, nullptr);
  CrossCheckInputs clean = inputs;
  NormaliseCrossCheckInputs(clean);
  const Dwelling dwelling{worksheet, copy, clean};

  CrossCheckResult result;
  result.edition = &edition;
  result.standard = Standard(dwelling, edition);
  result.optional = Optional(dwelling, edition);
  result.edition2026 = Lines2026(dwelling, result.optional);
  result.worksheetGeneralWatts = copy.generalDemandWatts;
  result.worksheetGeneralAmps = copy.generalAmps;
  result.worksheetOptionalWatts = copy.optionalTotal;
  result.worksheetOptionalAmps = copy.optionalAmps;
  return result;
}

}  // namespace ohmara::crosscheck
