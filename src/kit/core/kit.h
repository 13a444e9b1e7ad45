#pragma once

// The window kit as the application calls it: free functions acting on the current kit (see
// window_kit.h for the object behind them and how a kit is made current).

#include <string>
#include <string_view>

#include "base/template.h"

namespace ohmara {

struct HelpFileRecord;

// Event codes of GetEvent(0).
constexpr int kEventOtherKey = 1;  // LastKey() tells which
constexpr int kEventMenuPicked = 14;
constexpr int kEventEnter = 15;
constexpr int kEventEscape = 16;
constexpr int kEventIdle = 17;
constexpr int kEventHelp = 18;  // F1
constexpr int kEventHotKey = 19;
constexpr int kEventLeftPress = 21;  // LastMouseRow/Column tell where
constexpr int kEventLeftRelease = 22;
constexpr int kEventLeftDoubleClick = 23;
constexpr int kEventLeftDrag = 24;
constexpr int kEventUp = 101;
constexpr int kEventDown = 102;
constexpr int kEventLeft = 103;
constexpr int kEventRight = 104;
constexpr int kEventPageUp = 105;
constexpr int kEventPageDown = 106;
constexpr int kEventHome = 107;
constexpr int kEventEnd = 108;
constexpr int kEventCtrlHome = 109;
constexpr int kEventCtrlEnd = 110;
constexpr int kEventTab = 111;
constexpr int kEventShiftTab = 112;
constexpr int kEventRightButton = 200;
constexpr int kEventMiddleButton = 201;

// GetEvent selectors.
constexpr int kWaitEvent = 0;
constexpr int kMenuCode = 14;
constexpr int kHotKeyId = 19;

// OpenWindow option bits the kit acts on; the others are accepted and ignored.
constexpr int kOptionNoBorder = 0x80;
constexpr int kOptionFooter = 0x400;  // the help viewer's footer with "< Ok >"
constexpr int kOptionScrollKeys = 0x2000;
constexpr int kOptionResizable = 0x10;  // marks a window that cannot take form fields

// Shadow positions: the corner that gets the shadow.
constexpr int kShadowNone = 0;
constexpr int kShadowLeftBelow = 1;
constexpr int kShadowRightBelow = 2;
constexpr int kShadowLeftAbove = 3;
constexpr int kShadowRightAbove = 4;

// Title positions on the border.
constexpr int kTitleNone = 0;
constexpr int kTitleTopLeft = 1;
constexpr int kTitleTopCentre = 2;
constexpr int kTitleTopRight = 3;
constexpr int kTitleBottomLeft = 4;
constexpr int kTitleBottomCentre = 5;
constexpr int kTitleBottomRight = 6;

// The kit's table sizes. InitWindowArrays creates them at the defaults; the program then
// creates them again at its own sizes.
struct KitCapacities {
  int windows = 4;         // usable handles 1..windows
  int windowStack = 5;     // open windows at one time
  int imageWords = 16000;  // window images and what lies beneath shown windows, a word a cell
  int workWords = 4096;    // second work area (kept for the record; the kit needs none)
  int menus = 10;          // menus of the menu bar
  int menuItems = 7;       // entries of one menu
  int formFields = 50;     // form field slots
};

// Start-up.
void InitWindowArrays();
void InitWindowArrays(const KitCapacities& capacities);
void InitWindowManager();
void SetWindowOptions(int option1, int option2, int option3);
void InitForms();
void ClearMouseZones();

// Windows. Rows and columns count from 1; sizes are outer sizes, border included.
int NextFreeWindow();
void OpenWindow(int handle, int rows, int columns, int colour, int borderStyle, int shadowPosition,
                int openingEffect, int options);
void ShowWindow(int handle, int row, int column, int height, int width);
void CloseWindow(int handle);
void SetWindowTitle(int handle, std::string_view text, int position);
int CurrentWindow();
void SetCurrentWindow(int handle);
// The window shown on top, 0 when none: a help page that must also take text (the on-screen
// report) is made current with SetCurrentWindow(TopWindow()).
int TopWindow();

// Text output in the current window, at its cursor (inside the border, counting from 1).
void WindowLocate(int row, int column);
void WindowPrint(std::string_view text);
void WindowPrintLine(std::string_view text = {});
void WindowPrintUsing(std::string_view tmpl, TemplateValue value);
void SetWindowColour(int attribute);

// Direct screen writing.
void WriteScreenText(int row, int column, int attribute, std::string_view text);
void FillScreen(int top, int left, int bottom, int right, unsigned char character, int attribute);
void ClearScreen();
bool IsMonochrome();
int MakeAttribute(int foreground, int background);
// Hands the terminal to a child process (the command shell) and takes it back, showing the
// screen again.
void SuspendDisplay();
void ResumeDisplay();

// Events.
int GetEvent(int selector);
void DefineHotKey(int id, int key);
void SetIdleTicks(int ticks);
void ShowClock(int window, int row, int column, int colour, bool on);
int LastKey();
int LastMouseRow();
int LastMouseColumn();
// Waits up to timeoutTicks (negative: no limit) for a key; mouse clicks do not count. With
// consume false the key stays for the next read. True when a key came.
bool WaitForKey(int timeoutTicks, bool consume);
// Keeps the screen alive (the clock runs) for up to milliseconds (at least 1) while work goes on
// outside the kit, and takes an Escape typed meanwhile or before: true when it did. Other keys
// and mouse actions stay, in order, for the next read.
bool TakeEscape(int milliseconds);

// Mouse.
bool MouseInit();
void MouseShutdown();
void SetMousePointerStyle(int style);
void MoveMouseTo(int row, int column);
void HideMouse();
void ShowMouse();

// Dialogs and tools. Hot letters compare in either case; an empty first button gives "OK". A
// prompt may hold a second line after a line feed, shown on the row under the first.
int ShowDialog(int row, int column, int boxColour, int buttonColour, std::string_view prompt,
               std::string_view button1 = {}, char hot1 = 0, std::string_view button2 = {},
               char hot2 = 0, std::string_view button3 = {}, char hot3 = 0);
// The field is as wide as text. Gives 1 for Enter (text updated), 0 for Escape (text kept).
int EditLine(int row, int column, int colour, std::string& text, bool started);
// Gives 1 when the user pastes the result (value then holds it), 0 when the user leaves.
int PopUpCalculator(int row, int column, int colour, int displayColour, double& value);

// The menu bar on row 1, read from the screen-definition file. A picked entry arrives as
// kEventMenuPicked; GetEvent(kMenuCode) then gives menu x 100 + entry. While an entry is
// highlighted its help number is the help context (F1 reports kEventHelp with the menu open).
// ClearMenus(0) empties the whole menu table, ClearMenus(k) menu k.
void ClearMenus(int menu);
// kind 0: menu bar `number` into the table (menus from the left, replacing those slots); kind
// k > 0: single menu `number` into slot k; -1: colour set `number`; -2: a word of section 4, read
// and not used. LastLoadStatus gives 0, 53 (no file) or 63 (no such entry; nothing changes).
void LoadMenus(std::string_view fileName, int number, int kind);
void LoadMenuColours(std::string_view fileName, int number);
// wrap (1): the arrow keys go round from the last menu or entry to the first. dropDown (1): F10
// opens the first menu at once and Escape leaves the bar; with 0 it only highlights the title,
// and Escape in a menu goes back to its title.
void SetMenuOptions(int wrap, int dropDown);
// The bar is drawn on row 1 and takes input; off, it takes none and stays on the screen until
// drawn over.
void MenuBarOn();
void MenuBarOff();

// Stored screens and help pages.
void ShowHelpScreen(int screen, const HelpFileRecord& record);
void RunHelpViewer();
int LastLoadStatus();
int HelpContext();
void SetHelpContext(int screen);

}  // namespace ohmara
