#include "shell/ending.h"

#include "app/notices.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr int kThreeSecondsTicks = 54;  // 2.97 seconds: never more than three

}  // namespace

void RunEndingSequence() {
  HideMouse();
  MouseShutdown();
  if (const int closing = OpenStoredScreen(ScreenForDisplay(kClosingScreen, kClosingScreenMono))) {
    // The key that cuts the wait short is taken, so it does not reach the shell afterwards.
    WaitForKey(kThreeSecondsTicks, true);
    CloseWindow(closing);
  }
  ShowClock(0, 1, 71, kClockAttribute, false);
  ClearScreen();
  WriteScreenText(1, 1, 7, kThanksMessage);
  ShowScreenNow();
}

}  // namespace ohmara
