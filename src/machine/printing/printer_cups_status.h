#pragma once

#include <string>
#include <vector>

namespace ohmara {

// What a CUPS scheduler says of a queue.
struct CupsQueueState {
  bool reached = false;  // the scheduler answered
  bool stopped = false;  // the user stopped waiting for its answer
  bool found = false;    // and knows the queue
  int state = 3;         // printer-state: 3 idle, 4 processing, 5 stopped
  bool acceptingJobs = true;
  std::vector<std::string> reasons;  // printer-state-reasons keywords
};

// The queue's state as the status byte of a PC printer: ready (0x90) when the queue accepts
// jobs, is not stopped and reports no error; otherwise paper-out for a printer out of media,
// time-out for a printer that cannot be reached, error for the rest. A stopped queue is also
// not selected, as a printer switched off-line.
unsigned char CupsStatusByte(const CupsQueueState& queue);

// Why a queue whose status byte is not ready cannot print, in one line for the user; printer
// names it ("q", or empty for the default destination). Empty for a ready queue.
std::string CupsNotReadyReason(const CupsQueueState& queue, const std::string& printer);

// The keywords of a printer-state-reasons value ("media-empty-warning,paused").
std::vector<std::string> SplitStateReasons(const std::string& value);

}  // namespace ohmara
