#include "app/notices.h"

#include <algorithm>

#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr int kDoubleLine = 2;
constexpr int kOpeningEffect = 2;
constexpr int kOneSecondTicks = 18;

// A notice window with its text at row 2, column 5, shown centred.
int ShowNotice(int rows, int columns, std::string_view text) {
  const int handle = NextFreeWindow();
  OpenWindow(handle, rows, columns, kDesktopAttribute, kDoubleLine, kShadowRightBelow,
             kOpeningEffect, kWindowOptions);
  WindowLocate(2, 5);
  WindowPrint(text);
  ShowWindow(handle, 0, 0, rows, columns);
  return handle;
}

}  // namespace

int ShowPrintingNotice() {
  return ShowNotice(5, 57, " Please be Patient while I print you this form");
}

void ShowOutcomeNotice(std::string_view text) {
  // Text from column 5 with as much room after it, within the screen's width.
  constexpr int kMargins = 8;
  constexpr int kWidest = 78;
  if (NextFreeWindow() == 0) return;  // every window in use: the news is not worth an error
  const int columns = std::clamp(static_cast<int>(text.size()) + kMargins, 24, kWidest);
  const int handle = ShowNotice(5, columns, text.substr(0, columns - kMargins));
  WaitForKey(kOneSecondTicks, false);
  CloseWindow(handle);
}

void ShowScreenNow() { WaitForKey(0, false); }

void ShowBriefNotice(std::string_view text, NoticeKey key) {
  const int handle = ShowNotice(5, 24, text);
  WaitForKey(kOneSecondTicks, key == NoticeKey::Consume);
  CloseWindow(handle);
}

}  // namespace ohmara
