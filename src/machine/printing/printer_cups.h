#pragma once

#include <chrono>
#include <string>

#include "machine/printing/printer.h"
#include "machine/printing/printer_cups_status.h"

namespace ohmara {

// A CUPS queue. Jobs go as Letter PDFs (see MakeJobPdf) with fit-to-page, so every printer
// prints one report page per sheet. Every call makes its own short connection, so a scheduler
// started or restarted meanwhile is found. No call waits long: connecting and every answer are
// bounded (silenceLimit without a word from the scheduler ends the call), the wait calls
// KeepWaitingForPrinter so the program stays alive and the user can stop it, and none asks for
// a password.
class CupsPrinter : public Printer {
 public:
  // An empty queue is the default destination (LPDEST, PRINTER, lpoptions, else the
  // scheduler's); an empty server is the one the machine's CUPS set-up names (CUPS_SERVER,
  // client.conf).
  explicit CupsPrinter(std::string queue = {}, std::string server = {},
                       std::chrono::milliseconds silenceLimit = std::chrono::seconds(5))
      : queue_(std::move(queue)), server_(std::move(server)), silenceLimit_(silenceLimit) {}

  unsigned char Status() override;
  std::string Print(std::string_view job) override;
  std::string NotReadyReason() override { return notReady_; }
  std::string JobOutcome() override { return outcome_; }

  // What the scheduler says of the queue now; remembered for NotReadyReason.
  CupsQueueState Query();

 private:
  std::string queue_;
  std::string server_;
  std::chrono::milliseconds silenceLimit_;
  std::string notReady_;
  std::string outcome_;
};

}  // namespace ohmara
