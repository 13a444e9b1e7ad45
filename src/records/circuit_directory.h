#pragma once

#include <cstddef>
#include <cstdint>

#include "records/calculation_screen.h"
#include "records/record_field.h"

namespace ohmara {

// The panel schedule: the panel's name and rating and a description of each of up to 40
// circuits. The directory form reads and writes it by byte offset, so the layout is fixed.
#pragma pack(push, 1)
struct CircuitDirectory {
  static constexpr int kCircuitCount = 40;
  static constexpr std::size_t kDescriptionLength = 15;

  char panelName[15];
  char amps[3];
  char volts[7];
  char phase[1];
  char wire[1];
  std::int16_t circuitCount;  // how many rows the printed schedule shows
  char circuitDescription[kCircuitCount][kDescriptionLength];
};
#pragma pack(pop)

static_assert(sizeof(CircuitDirectory) == 629);
static_assert(offsetof(CircuitDirectory, panelName) == 0);
static_assert(offsetof(CircuitDirectory, amps) == 15);
static_assert(offsetof(CircuitDirectory, volts) == 18);
static_assert(offsetof(CircuitDirectory, phase) == 25);
static_assert(offsetof(CircuitDirectory, wire) == 26);
static_assert(offsetof(CircuitDirectory, circuitCount) == 27);
static_assert(offsetof(CircuitDirectory, circuitDescription) == 29);
static_assert(sizeof(CircuitDirectory::circuitDescription) == 40 * 15);

// The one directory of the run: every byte is code 0 until the first visit stores the defaults.
// It lives until the program ends and is never written to disk.
struct CircuitDirectoryRun {
  CircuitDirectory record{};
  bool defaultsStored = false;
};

// The defaults of the first six fields: "Main Panel", 200 A, 120/240 V, 1 phase, 3 wire, 40
// circuits. The descriptions are left as they are.
void StoreCircuitDirectoryDefaults(CircuitDirectory& directory);

// First visit of the run only: stores the defaults (descriptions keep their code 0) and sets the
// flag, so later visits find the record as the user left it.
void StoreDefaultsOnFirstVisit(CircuitDirectoryRun& run);

// The directory screen's clear: the defaults, 40 blank descriptions, then the form redrawn.
void ResetCircuitDirectory(CircuitDirectory& directory, CalculationScreen& screen);

// The fields as forms and the report tool name them: panelName, amps, volts, phase, wire,
// circuitCount, descriptions[1] to descriptions[40].
const RecordFields& CircuitDirectoryFields();

}  // namespace ohmara
