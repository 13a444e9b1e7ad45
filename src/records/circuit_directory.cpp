#include "records/circuit_directory.h"

#include <string>

#include "base/fixed_text.h"
#include "records/record_field_builder.h"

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
    FieldTable<D> f;
    f.Add("panelName", &D::panelName);
    f.Add("amps", &D::amps);
    f.Add("volts", &D::volts);
    f.Add("phase", &D::phase);
    f.Add("wire", &D::wire);
    // Two digits hold every count the schedule tells apart (up to 40).
    f.Add("circuitCount", &D::circuitCount, 2);
    for (std::size_t n = 1; n <= D::kCircuitCount; ++n) {
      f.AddElement("descriptions[" + std::to_string(n) + "]", &D::circuitDescription, n - 1);
    }
    return f.Take();
  }();
  return fields;
}

}  // namespace ohmara
