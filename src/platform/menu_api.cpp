// The menu bar's operations as the application calls them, acting on the current kit.
#include "platform/kit.h"
#include "platform/menu_bar.h"
#include "platform/window_kit.h"

namespace ohmara {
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
