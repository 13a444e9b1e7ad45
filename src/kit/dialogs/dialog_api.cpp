// The kit's modal tools as the application calls them, acting on the current kit.
#include "kit/core/kit.h"
#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

WindowKit& K() { return CurrentWindowKit(); }

}  // namespace

int ShowDialog(int row, int column, int boxColour, int buttonColour, std::string_view prompt,
               std::string_view button1, char hot1, std::string_view button2, char hot2,
               std::string_view button3, char hot3) {
  return K().ShowDialog(row, column, boxColour, buttonColour, prompt,
                        {DialogButton{button1, hot1}, {button2, hot2}, {button3, hot3}});
}
int EditLine(int row, int column, int colour, std::string& text, bool started) {
  return K().EditLine(row, column, colour, text, started);
}
int PopUpCalculator(int row, int column, int colour, int displayColour, double& value) {
  return K().PopUpCalculator(row, column, colour, displayColour, value);
}

void RunHelpViewer() { K().RunHelpViewer(); }

}  // namespace ohmara
