#include "shell/start_up.h"

#include "app/address_config_file.h"
#include "app/desktop.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "kit/core/kit.h"
#include "machine/system/files.h"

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
  CurrentRunState().helpFile = HelpFileRecord{};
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
  CurrentRunState().mousePresent = MouseInit();
  SetMousePointerStyle(0);
  ShowClock(0, 1, 71, kClockAttribute, true);
  CurrentRunState().address = AddressRecord{};
  ReadAddressConfig(kAddressConfigFileName, CurrentRunState().address);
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
