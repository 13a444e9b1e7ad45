#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// PrinterReady(0), with the screen kept alive while a print service is slow to answer (see
// SendToPrinter).
bool PrinterIsReady();

// Sends one whole job to the printer. While a print service keeps the program waiting the
// screen stays alive (the clock runs), after a moment a notice says that Escape stops the wait,
// and Escape does. Gives an empty text when the job went, else why it did not.
std::string SendToPrinter(std::string_view job);

// After SendToPrinter: for about a second what became of the job ("Printed on q", "Saved as
// ohmara-3.pdf"; a key ends it early and stays for the caller), or in a message box why
// nothing was printed.
void ReportPrinting(const std::string& failure);

}  // namespace ohmara
