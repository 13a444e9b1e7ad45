#include "app/dialogs.h"

#include <string>

#include "app/desktop.h"
#include "app/machine_services.h"
#include "app/printing.h"
#include "app/screen_attributes.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

// Every dialog is centred in the dialog colours.
int AskCentred(std::string_view prompt, std::string_view button1 = {}, char hot1 = 0,
               std::string_view button2 = {}, char hot2 = 0) {
  return ShowDialog(0, 0, kDialogBoxAttribute, kDialogButtonAttribute, prompt, button1, hot1,
                    button2, hot2);
}

bool AskForPrinter(int pointerColumn) {
  Printer& printer = FirstParallelPort();
  if (const std::string advice = printer.TakeOneTimeAdvice(); !advice.empty()) {
    ShowMessage(advice);
  }
  MoveMouseTo(kQuestionPointerRow, pointerColumn);
  // The question as it always reads, with the printer's reason on the line under it.
  std::string prompt(kPrinterPrompt);
  if (const std::string reason = printer.NotReadyReason(); !reason.empty()) {
    prompt += "\n" + reason;
  }
  // Only an answer of Ready counts, and only when the printer has really become ready.
  if (AskCentred(prompt, "Ready", 'R', "Exit", 'E') != 1) return false;
  if (PrinterIsReady()) return true;
  const std::string reason = printer.NotReadyReason();
  ShowMessage(reason.empty() ? std::string(kNothingPrinted)
                             : std::string(kNothingPrinted) + "\n" + reason);
  return false;
}

}  // namespace

bool AskYesNo(std::string_view prompt, int pointerColumn) {
  MoveMouseTo(kQuestionPointerRow, pointerColumn);
  return AskCentred(prompt, "Yes", 'Y', "No", 'N') == 1;
}

int ShowMessage(std::string_view message) { return AskCentred(message); }

bool EnsurePrinterReady(int pointerColumn, PrinterRule rule) {
  if (PrinterIsReady()) return true;
  if (rule == PrinterRule::Worksheet) return AskForPrinter(pointerColumn);
  ShowMouse();
  if (AskForPrinter(pointerColumn)) return true;
  HideMouse();
  DrawDesktop();
  return false;
}

}  // namespace ohmara
