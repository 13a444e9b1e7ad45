#include "shell/start_up.h"

#include "platform/files.h"
#include "platform/kit.h"
#include "shell/address_config_file.h"
#include "shell/desktop.h"
#include "shell/run_state.h"
#include "shell/screen_attributes.h"
#include "shell/stored_screens.h"

namespace ohmara {

bool StartUp() {
  InitWindowArrays();
  InitWindowArrays({.windows = 5,
                    .windowStack = 6,
                    .imageWords = 32001,
                    .workWords = 8192,
                    .menus = 10,
                    .menuItems = 7,
                    .formFields = 100});
  TheHelpFileRecord() = HelpFileRecord{};
  InitWindowManager();
  ClearMouseZones();
  InitForms();
  SetWindowOptions(1, 1, 1);
  SetIdleTicks(18);
  ClearScreen();
  if (FileExists("HOMEVOLT.API") != 0 || FileExists("HOMEVOLT.HLP") != 0) {
    ClearScreen();
    WriteScreenText(1, 1, 7, kMissingSupportFilesMessage);
    return false;
  }
  DrawDesktop();
  RememberMousePresent(MouseInit());
  SetMousePointerStyle(0);
  ShowClock(0, 1, 71, kClockAttribute, true);
  TheAddressRecord() = AddressRecord{};
  ReadAddressConfig(kAddressConfigFileName, TheAddressRecord());
  return true;
}

void ShowTitleScreen() {
  if (const int title = OpenStoredScreen(ScreenForDisplay(kTitleScreen, kTitleScreenMono))) {
    WaitForKey(-1, true);
    CloseWindow(title);
  }
  ClearScreen();
}

}  // namespace ohmara
