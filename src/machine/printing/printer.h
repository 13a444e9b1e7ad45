#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// The status byte of a PC parallel printer port as the machine reports it. A printer is ready
// only at exactly kPrinterReadyStatus: not busy and selected, with no other bit set.
constexpr unsigned char kPrinterNotBusy = 0x80;
constexpr unsigned char kPrinterAcknowledge = 0x40;
constexpr unsigned char kPrinterPaperOut = 0x20;
constexpr unsigned char kPrinterSelected = 0x10;
constexpr unsigned char kPrinterError = 0x08;
constexpr unsigned char kPrinterTimeOut = 0x01;
constexpr unsigned char kPrinterReadyStatus = kPrinterNotBusy | kPrinterSelected;

// Code page 437 text with carriage return and line feed after every line; 66-line pages are
// made by the sender padding with empty lines.
inline constexpr int kPrinterPageLines = 66;

// A printer the program can print on. A print job is one whole report or blank form.
class Printer {
 public:
  virtual ~Printer() = default;

  // The status byte; asked before printing starts.
  virtual unsigned char Status() = 0;

  // Sends one job. Gives an empty text on success, else a message saying what went wrong.
  // Never waits without bound.
  virtual std::string Print(std::string_view job) = 0;

  // After a Status() that was not ready: why, in one short line for the user ("The CUPS printer
  // q is paused"). Empty when the printer cannot tell.
  virtual std::string NotReadyReason() { return {}; }

  // After a Print() that succeeded: what became of the job, for the user ("Printed on q",
  // "Saved as ohmara-3.pdf"). Empty when the job printed nothing or the printer cannot tell.
  virtual std::string JobOutcome() { return {}; }

  // Something the user should hear once in the run, before the first question about this
  // printer (a setting that names no printer, with the forms it may take); empty after that.
  virtual std::string TakeOneTimeAdvice() { return {}; }
};

}  // namespace ohmara
