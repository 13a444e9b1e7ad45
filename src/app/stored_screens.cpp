#include "app/stored_screens.h"

#include "app/dialogs.h"
#include "app/run_state.h"
#include "kit/core/kit.h"

namespace ohmara {

int ScreenForDisplay(int colour, int monochrome) { return IsMonochrome() ? monochrome : colour; }

int OpenStoredScreen(int screen) {
  // The kit opens the screen's window at the lowest free handle.
  const int handle = NextFreeWindow();
  ShowHelpScreen(screen, CurrentRunState().helpFile);
  return LastLoadStatus() == 0 ? handle : 0;
}

void ShowHelpPage(int page) {
  ShowHelpScreen(page, CurrentRunState().helpFile);
  if (LastLoadStatus() != 0) {
    ShowMessage(kHelpNotAvailable);
    return;
  }
  RunHelpViewer();
}

void ShowCurrentHelp() { ShowHelpPage(HelpContext()); }

}  // namespace ohmara
