// The menu bar's operations as the application calls them, acting on the current kit.
#include "kit/core/kit.h"
#include "kit/core/window_kit.h"
#include "kit/menus/menu_bar.h"

namespace ohmara {

KitMenuBar& WindowKit::MenuBar() {
  if (!menuBar_) menuBar_ = std::make_unique<KitMenuBar>(*this);
  return static_cast<KitMenuBar&>(*menuBar_);
}
namespace {

KitMenuBar& Bar() { return CurrentWindowKit().MenuBar(); }

}  // namespace

void ClearMenus(int menu) { Bar().Clear(menu); }
void LoadMenus(std::string_view fileName, int number, int kind) {
  Bar().Load(fileName, number, kind);
}
void LoadMenuColours(std::string_view fileName, int number) { Bar().Load(fileName, number, -1); }
void SetMenuOptions(int wrap, int dropDown) { Bar().SetOptions(wrap != 0, dropDown != 0); }
void MenuBarOn() { Bar().On(); }
void MenuBarOff() { Bar().Off(); }

}  // namespace ohmara
