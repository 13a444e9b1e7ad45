#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "machine/printing/printer.h"

namespace ohmara {

// The printer on the first parallel port, the only port the program prints on: the one the
// environment variable OHMARA_PRINTER names (see MakePrinter), chosen at first use.
Printer& FirstParallelPort();

// Puts another printer on the first port (tests put fakes there). Gives back the one that was
// there, or nothing when none had been chosen yet.
std::unique_ptr<Printer> ReplaceFirstParallelPort(std::unique_ptr<Printer> printer);

// 1 when the status byte of the port (0, the first parallel port) is exactly 0x90, else 0.
// Other ports have no printer.
int PrinterReady(int port);

// Sends one job, a whole report or blank form, to the first parallel port. Gives an empty
// text on success, else a message saying why the job did not print.
std::string PrintOnFirstParallelPort(std::string_view job);

}  // namespace ohmara
