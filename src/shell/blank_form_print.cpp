#include "shell/blank_form_print.h"

#include <string>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/notices.h"
#include "kit/core/kit.h"

namespace ohmara {

void PrintBlankForm(BlankForm form) {
  if (!EnsurePrinterReady(PrinterQuestionColumn(form), PrinterRule::BlankForm)) return;
  const int notice = ShowPrintingNotice();
  ShowScreenNow();
  const std::string failure = PrintOnFirstParallelPort(BlankFormPrinterJob(form));
  CloseWindow(notice);
  // The port was ready, yet the job can still fail on its way (no print service, a full disk
  // behind a file printer): say so rather than let it pass for printed.
  if (!failure.empty()) ShowMessage(failure);
}

}  // namespace ohmara
