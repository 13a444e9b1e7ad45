#include "circuits/circuit_directory_screens.h"

#include "app/desktop.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "records/circuit_directory.h"

namespace ohmara {
namespace {

// The worksheets name the file with a trailing blank, which is not part of the name.
constexpr std::string_view kFormFile = "HOMEVOLT.API ";
constexpr int kDirectoryForm = 3;
constexpr int kDirectoryPicture = 7;
constexpr int kDirectoryPictureMono = 55;

template <typename Record>
int OpenWithForm(int colour, int monochrome, Record& record, int form) {
  const int window = OpenStoredScreen(ScreenForDisplay(colour, monochrome));
  // Only a background picture becomes the current window: a screen missing from the help file
  // shows as a help page, which must not take the form.
  if (window != 0 && CurrentWindow() == window) {
    SetFormBuffer(record);
    LoadForm(kFormFile, form, window);
  }
  return window;
}

}  // namespace

int OpenDirectoryScreen(DirectoryScreen screen) {
  DrawDesktop();
  const int window = screen == DirectoryScreen::Directory
                         ? OpenWithForm(kDirectoryPicture, kDirectoryPictureMono,
                                        CurrentRunState().circuitDirectory.record, kDirectoryForm)
                         : OpenWithForm(kAddressScreen, kAddressScreenMono,
                                        CurrentRunState().address, kAddressForm);
  WriteScreenText(25, 1, kKeyLineAttribute, kDirectoryKeyLine);
  return window;
}

}  // namespace ohmara
