// The kit's modal tools as the application calls them, run over the current kit.
#include "kit/core/kit.h"
#include "kit/core/modal_host.h"
#include "kit/dialogs/calculator.h"
#include "kit/dialogs/dialog.h"
#include "kit/dialogs/help_viewer.h"
#include "kit/dialogs/line_editor.h"

namespace ohmara {

int ShowDialog(int row, int column, int boxColour, int buttonColour, std::string_view prompt,
               std::string_view button1, char hot1, std::string_view button2, char hot2,
               std::string_view button3, char hot3) {
  Dialog dialog(CurrentModalHost(), prompt,
                {DialogButton{button1, hot1}, {button2, hot2}, {button3, hot3}});
  return dialog.Run(row, column, boxColour, buttonColour);
}

int EditLine(int row, int column, int colour, std::string& text, bool started) {
  return LineEditor(CurrentModalHost(), row, column, colour).Run(text, started);
}

int PopUpCalculator(int row, int column, int colour, int displayColour, double& value) {
  return Calculator(CurrentModalHost(), value).Run(row, column, colour, displayColour, value);
}

void RunHelpViewer() { HelpViewer(CurrentModalHost()).Run(); }

}  // namespace ohmara
