#include "shell/start_up.h"

#include "app/desktop.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "base/fatal.h"
#include "base/file_replace.h"
#include "kit/core/kit.h"
#include "records/address_config_file.h"
#include "resources/support_file_check.h"
#include "resources/support_folder.h"
#include "shell/support_files.h"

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
  const std::optional<SupportFolder> support = FindSupportFiles(SupportFolders());
  if (!support) {
    ClearScreen();
    WriteScreenText(1, 1, 7, kMissingSupportFilesMessage);
    return false;
  }
  SetSupportFolder(support->path);
  // Damage found now, before any work is typed in, rather than when the entry is first needed.
  for (const std::string& damage : {CheckScreenDefinitionFile(SupportFilePath("HOMEVOLT.API")),
                                    CheckHelpFile(SupportFilePath("HOMEVOLT.HLP"))}) {
    if (!damage.empty()) {
      Fatal(damage + "\nOhmara cannot start: replace the file with a sound copy.");
    }
  }
  // Saves cut short by an earlier run that was killed leave their temporary files behind.
  RemoveStaleSaveFiles(".");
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
