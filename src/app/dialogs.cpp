#include "app/dialogs.h"

#include "app/desktop.h"
#include "app/machine_services.h"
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
  MoveMouseTo(kQuestionPointerRow, pointerColumn);
  // Only an answer of Ready counts, and only when the printer has really become ready.
  return AskCentred(kPrinterPrompt, "Ready", 'R', "Exit", 'E') == 1 && PrinterReady(0) == 1;
}

}  // namespace

bool AskYesNo(std::string_view prompt, int pointerColumn) {
  MoveMouseTo(kQuestionPointerRow, pointerColumn);
  return AskCentred(prompt, "Yes", 'Y', "No", 'N') == 1;
}

int ShowMessage(std::string_view message) { return AskCentred(message); }

bool EnsurePrinterReady(int pointerColumn, PrinterRule rule) {
  if (PrinterReady(0) == 1) return true;
  if (rule == PrinterRule::Worksheet) return AskForPrinter(pointerColumn);
  ShowMouse();
  if (AskForPrinter(pointerColumn)) return true;
  HideMouse();
  DrawDesktop();
  return false;
}

}  // namespace ohmara
