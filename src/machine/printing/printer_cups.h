#pragma once

#include <string>

#include "machine/printing/printer.h"

namespace ohmara {

// A CUPS queue. Jobs go as Letter PDFs (see MakeJobPdf) with fit-to-page, so every printer
// prints one report page per sheet. Every call makes its own short connection, so a scheduler
// started or restarted meanwhile is found; no call waits long for a scheduler that does not
// answer, and none asks for a password.
class CupsPrinter : public Printer {
 public:
  // An empty queue is the scheduler's default destination; an empty server is the one the
  // machine's CUPS set-up names (CUPS_SERVER, client.conf).
  explicit CupsPrinter(std::string queue = {}, std::string server = {})
      : queue_(std::move(queue)), server_(std::move(server)) {}

  unsigned char Status() override;
  std::string Print(std::string_view job) override;

  // Whether the scheduler answers and has the queue.
  bool Exists();

 private:
  std::string queue_;
  std::string server_;
};

}  // namespace ohmara
