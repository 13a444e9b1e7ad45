#include "shell/blank_form_print.h"

#include <string>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/notices.h"
#include "app/printing.h"
#include "kit/core/kit.h"

namespace ohmara {

void PrintBlankForm(BlankForm form) {
  if (!EnsurePrinterReady(PrinterQuestionColumn(form), PrinterRule::BlankForm)) return;
  const int notice = ShowPrintingNotice();
  ShowScreenNow();
  const std::string failure = SendToPrinter(BlankFormPrinterJob(form));
  CloseWindow(notice);
  ReportPrinting(failure);
}

}  // namespace ohmara
