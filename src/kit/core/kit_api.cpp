// The kit's operations as the application calls them, acting on the current kit.
#include "kit/core/kit.h"
#include "kit/core/monochrome.h"
#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

WindowKit& K() { return CurrentWindowKit(); }

}  // namespace

void InitWindowArrays() { K().InitWindowArrays(KitCapacities{}); }
void InitWindowArrays(const KitCapacities& capacities) { K().InitWindowArrays(capacities); }
void InitWindowManager() { K().InitWindowManager(); }
void SetWindowOptions(int option1, int option2, int option3) {
  K().SetWindowOptions(option1, option2, option3);
}
void ClearMouseZones() { K().ClearMouseZones(); }

int NextFreeWindow() { return K().NextFreeWindow(); }
void OpenWindow(int handle, int rows, int columns, int colour, int borderStyle, int shadowPosition,
                int openingEffect, int options) {
  K().OpenWindow(handle, rows, columns, colour, borderStyle, shadowPosition, openingEffect,
                 options);
}
void ShowWindow(int handle, int row, int column, int height, int width) {
  K().ShowWindow(handle, row, column, height, width);
}
void CloseWindow(int handle) { K().CloseWindow(handle); }
void SetWindowTitle(int handle, std::string_view text, int position) {
  K().SetWindowTitle(handle, text, position);
}
int CurrentWindow() { return K().CurrentWindow(); }
void SetCurrentWindow(int handle) { K().SetCurrentWindow(handle); }
int TopWindow() { return K().TopWindow(); }

void WindowLocate(int row, int column) { K().WindowLocate(row, column); }
void WindowPrint(std::string_view text) { K().WindowPrint(text); }
void WindowPrintLine(std::string_view text) { K().WindowPrintLine(text); }
void WindowPrintUsing(std::string_view tmpl, TemplateValue value) {
  K().WindowPrintUsing(tmpl, value);
}
void SetWindowColour(int attribute) { K().SetWindowColour(attribute); }

void WriteScreenText(int row, int column, int attribute, std::string_view text) {
  K().WriteScreenText(row, column, attribute, text);
}
void FillScreen(int top, int left, int bottom, int right, unsigned char character, int attribute) {
  K().FillScreen(top, left, bottom, right, character, attribute);
}
void ClearScreen() { K().ClearScreen(); }
bool IsMonochrome() { return K().IsMonochrome(); }
int MakeAttribute(int foreground, int background) {
  return MakeTextAttribute(foreground, background);
}
void SuspendDisplay() { K().GetBackend().Suspend(); }
void ResumeDisplay() {
  K().GetBackend().Resume();
  K().Present();
}

int GetEvent(int selector) { return K().GetEvent(selector); }
void DefineHotKey(int id, int key) { K().DefineHotKey(id, key); }
void SetIdleTicks(int ticks) { K().SetIdleTicks(ticks); }
void ShowClock(int window, int row, int column, int colour, bool on) {
  K().ShowClock(window, row, column, colour, on);
}
int LastKey() { return K().LastKey(); }
int LastMouseRow() { return K().LastMouseRow(); }
int LastMouseColumn() { return K().LastMouseColumn(); }
bool WaitForKey(int timeoutTicks, bool consume) { return K().WaitForKey(timeoutTicks, consume); }
bool TakeEscape(int milliseconds) { return K().TakeEscape(milliseconds); }

bool MouseInit() { return K().MouseInit(); }
void MouseShutdown() { K().MouseShutdown(); }
void SetMousePointerStyle(int style) { K().SetMousePointerStyle(style); }
void MoveMouseTo(int row, int column) { K().MoveMouseTo(row, column); }
void HideMouse() { K().HideMouse(); }
void ShowMouse() { K().ShowMouse(); }

void ShowHelpScreen(int screen, const HelpFileRecord& record) {
  K().ShowHelpScreen(screen, record);
}
int LastLoadStatus() { return K().LastLoadStatus(); }
int HelpContext() { return K().HelpContext(); }
void SetHelpContext(int screen) { K().SetHelpContext(screen); }

}  // namespace ohmara
