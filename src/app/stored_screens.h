#pragma once

#include <string_view>

#include "content/content_ids.h"

namespace ohmara {

// The numbers of the stored screens in HOMEVOLT.HLP the shell shows: a colour and a monochrome
// version of each picture, help pages one number for both.
inline constexpr int kTitleScreen = content::kTitleScreen;
inline constexpr int kTitleScreenMono = content::kTitleScreenMono;
inline constexpr int kClosingScreen = content::kClosingScreen;
inline constexpr int kClosingScreenMono = content::kClosingScreenMono;
inline constexpr int kAddressScreen = content::kAddressScreen;
inline constexpr int kAddressScreenMono = content::kAddressScreenMono;
inline constexpr int kFileNameRulesPage = content::kFileNameRulesPage;

// The address form of HOMEVOLT.API, bound to the address record behind the address screen.
inline constexpr std::string_view kAddressFormFile = "HOMEVOLT.API";
inline constexpr int kAddressForm = content::kAddressForm;

// The colour or the monochrome number, as the display is.
int ScreenForDisplay(int colour, int monochrome);

// Shows a stored screen and gives the handle of the window it opened, 0 when it could not be
// shown (the help file cannot be opened).
int OpenStoredScreen(int screen);

// A help page until the user closes it; a page that cannot be read (the help file gone or
// damaged during the run) says so in a message box instead.
inline constexpr std::string_view kHelpNotAvailable = "Help is not available";
void ShowHelpPage(int page);

// F1: the help page of the current help context, until the user closes it.
void ShowCurrentHelp();

}  // namespace ohmara
