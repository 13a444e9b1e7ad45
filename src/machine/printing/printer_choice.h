#pragma once

#include <memory>
#include <string_view>

#include "machine/printing/printer.h"

namespace ohmara {

// The printer an OHMARA_PRINTER setting names:
//   cups or cups:QUEUE  a CUPS queue (the default destination when no queue is given)
//   device:PATH         a printer device such as /dev/usb/lp0, sent the text as it is
//   file:PATH           every job's bytes appended to the file
//   pdf:PATH            every job written to the file as a PDF
//   (empty)             the CUPS default destination, else numbered PDF files here
// A setting that names none of these gives a printer that is never ready and whose jobs fail
// with a message saying what is wrong with the setting.
std::unique_ptr<Printer> MakePrinter(std::string_view setting);

}  // namespace ohmara
