#include "machine/printing/printer_cups_status.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "machine/printing/printer.h"

namespace ohmara {
namespace {

constexpr int kStateStopped = 5;

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct Reason {
  std::string_view keyword;   // without its severity suffix
  std::string_view severity;  // "error", "warning", "report" or empty
};

Reason ParseReason(std::string_view reason) {
  for (const std::string_view severity : {"error", "warning", "report"}) {
    const std::string suffix = "-" + std::string(severity);
    if (EndsWith(reason, suffix))
      return {reason.substr(0, reason.size() - suffix.size()), severity};
  }
  return {reason, {}};
}

bool IsOneOf(std::string_view keyword, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), keyword) != list.end();
}

// Reasons without a severity that are the scheduler's own notes, not the printer's errors.
bool IsSchedulersNote(std::string_view keyword) {
  return IsOneOf(keyword, {"none", "paused", "moving-to-paused"}) || keyword.starts_with("cups-");
}

}  // namespace

unsigned char CupsStatusByte(const CupsQueueState& queue) {
  if (!queue.reached || queue.stopped) return kPrinterNotBusy | kPrinterTimeOut;
  if (!queue.found) return kPrinterNotBusy | kPrinterError;

  unsigned char status = kPrinterReadyStatus;
  if (queue.state == kStateStopped) status = (status & ~kPrinterSelected) | kPrinterError;
  if (!queue.acceptingJobs) status |= kPrinterError;
  for (const std::string& text : queue.reasons) {
    const Reason reason = ParseReason(text);
    if (IsOneOf(reason.keyword, {"media-empty", "media-needed"})) {
      if (reason.severity != "report") status |= kPrinterPaperOut;
    } else if (IsOneOf(reason.keyword, {"offline", "timed-out", "connecting-to-device"})) {
      // CUPS backends say a printer they cannot reach is off-line with a mere report.
      status |= kPrinterTimeOut;
    } else if (reason.severity == "error") {
      status |= kPrinterError;
    } else if (reason.severity.empty() && !IsSchedulersNote(reason.keyword)) {
      // A reason without a severity is an error; the scheduler's own notes are not.
      status |= kPrinterError;
    }
  }
  return status;
}

std::string CupsNotReadyReason(const CupsQueueState& queue, const std::string& printer) {
  if (queue.stopped) return "Stopped waiting for the CUPS print service";
  if (!queue.reached) return "The CUPS print service does not answer";
  const std::string named =
      printer.empty() ? "The default CUPS printer" : "The CUPS printer " + printer;
  if (!queue.found) {
    return printer.empty() ? "There is no default CUPS printer"
                           : "There is no CUPS printer named " + printer;
  }
  if (queue.state == kStateStopped) return named + " is paused";
  if (!queue.acceptingJobs) return named + " is not accepting jobs";
  const unsigned char status = CupsStatusByte(queue);
  if ((status & kPrinterPaperOut) != 0) return named + " is out of paper";
  if ((status & kPrinterTimeOut) != 0) return named + " cannot reach the printer";
  if ((status & kPrinterError) != 0) {
    for (const std::string& text : queue.reasons) {
      const Reason reason = ParseReason(text);
      if (reason.severity == "error" ||
          (reason.severity.empty() && !IsSchedulersNote(reason.keyword))) {
        return named + " reports " + std::string(reason.keyword);
      }
    }
  }
  return {};
}

std::vector<std::string> SplitStateReasons(const std::string& value) {
  std::vector<std::string> reasons;
  std::stringstream stream(value);
  for (std::string reason; std::getline(stream, reason, ',');) {
    if (!reason.empty()) reasons.push_back(reason);
  }
  return reasons;
}

}  // namespace ohmara
