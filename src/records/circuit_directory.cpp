#include "records/circuit_directory.h"

#include <string>

#include "base/fixed_text.h"

namespace ohmara {

void StoreCircuitDirectoryDefaults(CircuitDirectory& directory) {
  StoreText(directory.panelName, "Main Panel");
  StoreText(directory.amps, "200");
  StoreText(directory.volts, "120/240");
  StoreText(directory.phase, "1");
  StoreText(directory.wire, "3");
  directory.circuitCount = CircuitDirectory::kCircuitCount;
}

void StoreDefaultsOnFirstVisit(CircuitDirectoryRun& run) {
  if (run.defaultsStored) return;
  StoreCircuitDirectoryDefaults(run.record);
  run.defaultsStored = true;
}

void ResetCircuitDirectory(CircuitDirectory& directory, CalculationScreen& screen) {
  StoreCircuitDirectoryDefaults(directory);
  for (auto& description : directory.circuitDescription) StoreText(description, "");
  screen.RedrawForm();
}

const RecordFields& CircuitDirectoryFields() {
  static const RecordFields fields = [] {
    using D = CircuitDirectory;
    RecordFields list = {
        MakeTextField("panelName", offsetof(D, panelName), sizeof(D::panelName)),
        MakeTextField("amps", offsetof(D, amps), sizeof(D::amps)),
        MakeTextField("volts", offsetof(D, volts), sizeof(D::volts)),
        MakeTextField("phase", offsetof(D, phase), sizeof(D::phase)),
        MakeTextField("wire", offsetof(D, wire), sizeof(D::wire)),
        // Two digits hold every count the schedule tells apart (up to 40).
        {"circuitCount", offsetof(D, circuitCount), sizeof(D::circuitCount), FieldType::Int16, 2},
    };
    for (int n = 1; n <= D::kCircuitCount; ++n) {
      list.push_back(
          MakeTextField("descriptions[" + std::to_string(n) + "]",
                        offsetof(D, circuitDescription) + (n - 1) * D::kDescriptionLength,
                        D::kDescriptionLength));
    }
    return list;
  }();
  return fields;
}

}  // namespace ohmara
