#include "app/worksheet_report_keys.h"

#include "app/dialogs.h"
#include "app/file_name_entry.h"
#include "app/machine_services.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "app/worksheet_texts.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"

namespace ohmara {

void WriteBusyText(std::string_view text, bool showAtOnce) {
  WriteScreenText(kKeyLineRow, kBusyTextColumn, kBusyAttribute, text);
  if (showAtOnce) ShowScreenNow();
}

std::string PrintJob(std::string_view job) {
  HideMouse();
  const std::string failure = SendToPrinter(job);
  ShowMouse();
  return failure;
}

void CalculateOnRequest(WorksheetController& worksheet, bool showBusyAtOnce) {
  WriteBusyText(CalculatingBusyText(), showBusyAtOnce);
  worksheet.Calculate();
  worksheet.WriteKeyLine();
}

void FileReport(WorksheetController& worksheet, const ReportFiling& filing) {
  const FileNameEntry entry = EnterFileName();
  if (entry.valid && entry.abandoned) return;
  if (!entry.valid) {
    // A refused name, Escape in the name box or a full disk: the page on file names.
    ShowHelpPage(kFileNameRulesPage);
    return;
  }
  WriteBusyText(kDiskBusyText, true);
  worksheet.Calculate();
  const std::string failure = filing.write(entry.name, CurrentDate());
  if (filing.redrawForm) RedrawForm();
  if (failure.empty()) {
    ShowBriefNotice(kFileToDiskText, filing.keyDuringNotice);
  } else {
    ShowMessage("Report not written: " + failure);
  }
  worksheet.WriteKeyLine();
}

}  // namespace ohmara
