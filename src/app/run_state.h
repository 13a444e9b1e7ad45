#pragma once

#include <string>

#include "app/machine_services.h"
#include "records/address_record.h"
#include "records/circuit_directory.h"
#include "records/cross_check_inputs.h"
#include "records/demand_worksheet.h"
#include "records/dual_rate_worksheet.h"
#include "records/single_rate_worksheet.h"
#include "resources/help_file.h"

namespace ohmara {

// Every window the shell and the worksheets open passes these option bits to OpenWindow.
inline constexpr int kWindowOptions = 581;

// What lives from the start of the program to its end: the records every worksheet keeps
// between openings, the address lines, how the stored screens are shown, and the machine
// services. A new one is the
// program as it starts (every record byte zero); tests make their own for a fresh run.
// The job file in use: its path (empty for none) and the inputs as last saved or opened, to
// tell unsaved changes.
struct JobInUse {
  std::string path;
  std::string savedText;
};

struct RunState {
  // The address lines, bound to the address form and printed in every report heading. Start-up
  // sets every byte to code 0 before it reads homevolt.cfg.
  AddressRecord address{};
  // Where the stored screens are and how they are shown: passed to every ShowHelpScreen.
  HelpFileRecord helpFile;
  // Whether MouseInit found a mouse the last time it ran (start-up, after the command shell).
  bool mousePresent = false;

  DemandRunState demand;
  SingleRateWorksheet singleRate{};
  SingleRateRunState singleRateState{};
  DualRateWorksheet dualRate{};
  DualRateRunState dualRateState{};
  CircuitDirectoryRun circuitDirectory;
  CrossCheckInputs crossCheck{};  // the code cross-check's inputs beside the demand worksheet
  JobInUse job;                   // the job file saved or opened last, if any

  MachineServices services;
};

// The run state the application acts on; fatal when none has been made current.
RunState& CurrentRunState();

// Makes a run state current for its lifetime and restores the one before, as CurrentKit does
// for the window kit.
class CurrentRun {
 public:
  explicit CurrentRun(RunState& run);
  CurrentRun(const CurrentRun&) = delete;
  CurrentRun& operator=(const CurrentRun&) = delete;
  ~CurrentRun();

 private:
  RunState* previous_;
};

}  // namespace ohmara
