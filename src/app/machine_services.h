#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "machine/printing/printer.h"
#include "machine/system/clock.h"
#include "machine/system/command_interpreter.h"
#include "machine/system/disk_space.h"

namespace ohmara {

// The clock the screen shows on row 1: the current kit's backend (the headless one runs on
// virtual time), the machine's local time while no kit runs. Reports are dated by it too, so
// a report never carries another day than the screen.
class ScreenClock : public Clock {
 public:
  TimeOfDay Now() override;
};

// The machine services the application uses, held by the run state; tests put fakes in their
// place.
struct MachineServices {
  std::unique_ptr<Clock> clock = std::make_unique<ScreenClock>();
  std::unique_ptr<DiskSpace> disk = std::make_unique<FileSystemSpace>();
  std::unique_ptr<CommandInterpreter> commandInterpreter =
      std::make_unique<SystemCommandInterpreter>();
  // The printer on the first parallel port, the only port the program prints on. When empty,
  // the one the environment variable OHMARA_PRINTER names (see MakePrinter), chosen at first
  // use.
  std::unique_ptr<Printer> firstParallelPort;
};

// The services of the current run state, as the application calls them.

// "MM-DD-YYYY" and "HH:MM:SS" by the run's clock.
std::string CurrentDate();
std::string CurrentTime();

// The figures of a drive: 0 is the current one, the only drive there is; nothing for others
// and when the system cannot tell.
std::optional<DiskFigures> DiskFreeSpace(int drive);

// Runs the command interpreter until the user leaves it: an empty text, else why it could not
// be started.
std::string RunCommandInterpreter();

Printer& FirstParallelPort();

// 1 when the status byte of the port (0, the first parallel port) is exactly 0x90, else 0.
// Other ports have no printer.
int PrinterReady(int port);

// Sends one job, a whole report or blank form, to the first parallel port. Gives an empty
// text on success, else a message saying why the job did not print.
std::string PrintOnFirstParallelPort(std::string_view job);

}  // namespace ohmara
