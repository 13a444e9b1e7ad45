#pragma once

#include <string>
#include <string_view>

#include "app/notices.h"
#include "app/worksheet_controller.h"

namespace ohmara {

// The steps the worksheets' report keys share.

// A busy text over the key line. Put on the display at once when the work after it may take a
// moment; otherwise it shows only if the kit draws before the work ends.
void WriteBusyText(std::string_view text, bool showAtOnce);

// One job to the first parallel port with the pointer hidden meanwhile. The port said ready,
// yet the job can still fail on its way: an empty text, else what went wrong.
std::string PrintJob(std::string_view job);

// F10: the busy text, a calculation, the key line back.
void CalculateOnRequest(WorksheetController& worksheet, bool showBusyAtOnce);

// How a worksheet files its report.
struct ReportFiling {
  // Gives an empty text on success, else what went wrong.
  std::string (*write)(const std::string& name, std::string_view date) = nullptr;
  NoticeKey keyDuringNotice = NoticeKey::Consume;  // a key pressed during " File to disk"
  bool redrawForm = false;  // writing the report tidies the record: show it so
};

// F9: asks for the file name (a refused one brings the page on file names), then calculates
// and writes the report dated by the run's clock, and says how that went.
void FileReport(WorksheetController& worksheet, const ReportFiling& filing);

}  // namespace ohmara
