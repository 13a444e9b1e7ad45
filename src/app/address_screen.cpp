#include "app/address_screen.h"

#include <cstring>
#include <string>

#include "app/clear_address_record.h"
#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/disk_room.h"
#include "app/notices.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "records/address_config_file.h"

namespace ohmara {
namespace {

constexpr int kClearKey = 1;  // F2
constexpr int kSaveKey = 2;   // F3

constexpr std::string_view kKeyLine =
    "    F2 = Clear the current screen               F3 = Save the current screen    ";

// Saving leaves the screen unless the file could not be written: then the user is told and
// stays, with every line still there, to try again or leave.
bool Save() {
  if (!EnsureDiskRoom()) return true;
  const std::string failure = WriteAddressConfig(kAddressConfigFileName, CurrentRunState().address);
  if (!failure.empty()) {
    ShowMessage("Not saved: " + failure);
    return false;
  }
  ShowBriefNotice(" Screen saved", NoticeKey::Consume);
  return true;
}

}  // namespace

void RunAddressScreen() {
  DrawDesktop();
  const int window = OpenStoredScreen(ScreenForDisplay(kAddressScreen, kAddressScreenMono));
  if (window == 0) return;  // the help file has gone since start-up: nothing to edit on
  SetFormBuffer(CurrentRunState().address);
  LoadForm(kAddressFormFile, kAddressForm, window);
  WriteScreenText(25, 1, kKeyLineAttribute, kKeyLine);
  RedrawForm();
  DefineHotKey(kClearKey, keys::F(2));
  DefineHotKey(kSaveKey, keys::F(3));
  ShowMouse();
  MoveMouseTo(6, 10);
  bool leave = false;
  while (!leave) {
    switch (GetEvent(kWaitEvent)) {
      case kEventEscape:
      case kEventRightButton:
        leave = AskYesNo(kLeavePrompt, kLeavePointerColumn);
        break;
      case kEventHelp:
        ShowCurrentHelp();
        break;
      case kEventHotKey:
        if (const int key = GetEvent(kHotKeyId); key == kClearKey) {
          ClearAddressRecord();  // no question here, unlike the worksheets
        } else if (key == kSaveKey) {
          leave = Save();
        }
        break;
      default:
        break;
    }
  }
  DefineHotKey(kClearKey, 0);
  DefineHotKey(kSaveKey, 0);
  CloseWindow(window);
  HideMouse();
}

}  // namespace ohmara
