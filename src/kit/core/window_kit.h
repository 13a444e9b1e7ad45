#pragma once

// The window kit object: the virtual screen, the windows, events and the mouse; it hosts the
// forms, the menu bar and the modal tools (kit/dialogs, through ModalHost). The application calls
// the free functions of kit.h, which act on the current kit; tests make a kit on a headless
// backend current for one test with CurrentKit.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/backend.h"
#include "kit/core/kit.h"
#include "kit/core/kit_window.h"
#include "kit/core/modal_host.h"

namespace ohmara {

struct StoredScreen;
class KitMenuBar;
class FormManager;

// What the menu bar and the form manager plug into: GetEvent offers every key and mouse report
// first to the menu bar's client, then (after hot keys) to the active form's client.
class EventClient {
 public:
  static constexpr int kNotTaken = -1;  // the kit goes on with its own handling
  static constexpr int kConsumed = 0;   // used, nothing to report; GetEvent waits on

  virtual ~EventClient() = default;
  // Gives an event code for GetEvent to report (for a menu pick call SetMenuCode first and give
  // kEventMenuPicked), kConsumed or kNotTaken.
  virtual int OfferInput(const InputEvent& input) = 0;
  // Called each time GetEvent is about to wait (not in the kit's modal loops).
  virtual void BeforeWait() {}
  // Called when the window tables are made anew (InitWindowArrays).
  virtual void Reset() {}
};

struct KitOptions {
  bool openingEffects = false;  // animate windows as they open (terminal only: tests run without)
};

class WindowKit : public ModalHost {
 public:
  explicit WindowKit(Backend& backend, KitOptions options = {});
  WindowKit(const WindowKit&) = delete;
  WindowKit& operator=(const WindowKit&) = delete;
  ~WindowKit() override;

  Backend& GetBackend() { return backend_; }
  const ScreenCells& Screen() const override { return screen_; }

  // Start-up.
  void InitWindowArrays(const KitCapacities& capacities);
  const KitCapacities& Capacities() const { return capacities_; }
  void InitWindowManager();
  void SetWindowOptions(int option1, int option2, int option3);
  // Creates the form manager's tables (Capacities().formFields slots) and plugs it in. The form
  // manager belongs to the forms library, which defines these two.
  void InitForms();
  FormManager& Forms();

  // Windows.
  int NextFreeWindow() const;
  void OpenWindow(int handle, int rows, int columns, int colour, int borderStyle,
                  int shadowPosition, int openingEffect, int options);
  void ShowWindow(int handle, int row, int column, int height, int width);
  void CloseWindow(int handle) override;
  // Forgets the window without restoring what lay beneath: its picture stays on the screen.
  void DropWindow(int handle);
  void SetWindowTitle(int handle, std::string_view text, int position);
  int CurrentWindow() const override { return current_; }
  void SetCurrentWindow(int handle) override;
  int TopWindow() const override;
  bool IsOpen(int handle) const;
  const KitWindow& Window(int handle) const;
  KitWindow& MutableWindow(int handle) override;
  // The kit's own boxes (dialogs, the calculator, the menus) lie above every window for as long
  // as they run, without taking a handle: made with MakeLooseWindow, put up with ShowLooseWindow,
  // drawn again after changes, taken down with HideLooseWindow.
  void ShowLooseWindow(KitWindow& window, int row, int column) override;
  void DrawLooseWindow(const KitWindow& window) override { DrawWindow(window); }
  void HideLooseWindow(KitWindow& window) override;
  // Draws the window again after its image, scroll position or title changed.
  void RedrawWindow(int handle) override;
  void ScrollWindow(int handle, int row, int column) override;
  int ImageWordsInUse() const;

  // Text output in the current window.
  void WindowLocate(int row, int column);
  void WindowPrint(std::string_view text);
  void WindowPrintLine(std::string_view text);
  void WindowPrintUsing(std::string_view tmpl, const TemplateValue& value);
  void SetWindowColour(int attribute);
  // Writes text into a window's image at (row, column) of the image without moving its cursor.
  void PutText(int handle, int row, int column, int attribute, std::string_view text);

  // Direct screen writing.
  void WriteScreenText(int row, int column, int attribute, std::string_view text) override;
  void FillScreen(int top, int left, int bottom, int right, unsigned char character, int attribute);
  void ClearScreen();
  bool IsMonochrome() override { return backend_.IsMonochrome(); }

  // Events.
  int GetEvent(int selector);
  void DefineHotKey(int id, int key);
  void SetIdleTicks(int ticks) { idleTicks_ = ticks; }
  int IdleTicks() const { return idleTicks_; }
  void ShowClock(int window, int row, int column, int colour, bool on);
  int LastKey() const { return lastKey_; }
  int LastMouseRow() const override { return mouseRow_; }
  int LastMouseColumn() const override { return mouseColumn_; }
  bool WaitForKey(int timeoutTicks, bool consume);
  bool TakeEscape(int milliseconds);
  void SetMenuCode(int code) { menuCode_ = code; }
  void SetMenuClient(EventClient* client) { menuClient_ = client; }
  // The menu bar (ClearMenus, LoadMenus, MenuBarOn and the rest act on it); the menus library
  // defines it.
  KitMenuBar& MenuBar();
  void SetFormClient(EventClient* client) { formClient_ = client; }
  // BIOS clock ticks (18.2 a second) on the backend's monotonic clock.
  std::int64_t Ticks();
  // The cursor shown while waiting (the line editor's, a form field's).
  void SetCursor(int row, int column, bool visible) override;
  // True while a modal tool runs.
  bool InModal() const { return modalDepth_ > 0; }
  void Present();

  // Mouse.
  bool MouseInit();
  void MouseShutdown();
  void SetMousePointerStyle(int style) { pointerStyle_ = style; }
  void MoveMouseTo(int row, int column);
  void HideMouse() { --pointerLevel_; }
  void ShowMouse();
  bool MousePointerVisible() const;
  // A click released in a zone arrives as its key.
  int AddMouseZone(const ScreenRect& rect, int key);
  void RemoveMouseZonesFrom(int zoneId);
  void ClearMouseZones() { zones_.clear(); }
  int MouseZoneKeyAt(int row, int column) const;

  // Stored screens and help pages.
  void ShowHelpScreen(int screen, const HelpFileRecord& record);
  void ShowStoredScreen(const StoredScreen& stored, int displayMode);
  int LastLoadStatus() const { return loadStatus_; }
  void SetLoadStatus(int status) { loadStatus_ = status; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int screen) { helpContext_ = screen; }

 private:
  // What only the modal tools use, through ModalHost. NextInput is the modal loops' read: it
  // presents the screen, keeps the clock and waits; without reportIdle it never gives nothing.
  void PutCell(int row, int column, Cell cell) override { screen_[row - 1][column - 1] = cell; }
  std::optional<InputEvent> NextInput(bool reportIdle) override;
  CursorPlace Cursor() const override { return {cursorRow_, cursorColumn_, cursorVisible_}; }
  void BeginModal() override { ++modalDepth_; }
  void EndModal() override { --modalDepth_; }
  // Hands input back so that the next read sees it first.
  void PushBack(const InputEvent& input) { pending_.push_front(input); }

  struct HotKey {
    int id = 0;
    int key = 0;
  };
  struct MouseZone {
    int id = 0;
    ScreenRect rect;
    int key = 0;
  };

  KitWindow& Checked(int handle, const char* operation);
  void CheckImageWords(int extraWords) const;
  void DrawFrame(const KitWindow& window);
  void DrawWindow(const KitWindow& window);
  // Gives the frame junctions where lines drawn inside the window reach it.
  void JoinLinesToFrame(const KitWindow& window);
  void SaveBeneath(KitWindow& window);
  void RestoreBeneath(KitWindow& window);
  void PlayOpeningEffect(const KitWindow& window);
  // Takes the shown windows above this one off the screen and puts them back, so that drawing
  // it keeps them intact; gives the handles taken off.
  std::vector<int> LiftAbove(int handle);
  void PutBack(const std::vector<int>& handles);
  void RemoveFromStack(int handle);
  void WriteIntoCurrent(std::string_view text);
  void LineEnd(KitWindow& window);
  void ScreenLineEnd();
  void UpdateClock();
  int DispatchInput(const InputEvent& input);
  int MouseEventCode(const InputEvent& input, int& zoneKey);
  void Track(const InputEvent& input);
  // onClockSecond: while the clock runs, the deadline is checked only when the clock's second
  // wakes the kit anyway, so an idle event does not wake the program a second time.
  std::optional<InputEvent> ReadInput(std::optional<std::int64_t> deadlineMs,
                                      bool onClockSecond = false);
  void Sleep(int milliseconds);

  Backend& backend_;
  KitOptions options_;
  KitCapacities capacities_;
  std::vector<KitWindow> windows_;      // index = handle; 0 unused
  std::vector<int> stack_;              // open windows, oldest first
  std::vector<int> shownOrder_;         // shown windows, bottom first
  std::vector<ScreenRect> looseRects_;  // where the kit's own boxes stand
  int current_ = 0;
  ScreenCells screen_{};

  int screenCursorRow_ = 1, screenCursorColumn_ = 1;  // text output with no window open
  int screenTextColour_ = 7;

  int cursorRow_ = 1, cursorColumn_ = 1;
  bool cursorVisible_ = false;

  std::deque<InputEvent> pending_;
  std::vector<HotKey> hotKeys_;
  int idleTicks_ = 0;
  bool idleAgain_ = true;  // no input since the last idle event (or since the start)
  std::int64_t lastActivityTick_ = 0;
  int menuCode_ = 0;
  int hotKeyId_ = 0;
  int lastKey_ = 0;
  EventClient* menuClient_ = nullptr;
  std::unique_ptr<EventClient> menuBar_;  // a KitMenuBar once MenuBar() made it
  EventClient* formClient_ = nullptr;
  std::unique_ptr<EventClient> forms_;  // a FormManager once Forms() made it
  std::uint64_t nextWindowSerial_ = 1;
  int modalDepth_ = 0;

  bool clockOn_ = false;
  int clockWindow_ = 0, clockRow_ = 1, clockColumn_ = 71, clockColour_ = 23;
  std::string lastClockText_;

  bool mousePresent_ = false;
  bool mouseActive_ = false;
  int pointerLevel_ = -1;  // shown at 0; hides and shows are counted
  int pointerStyle_ = 0;
  int mouseRow_ = 1, mouseColumn_ = 1;
  bool leftDown_ = false;
  int pressZoneKey_ = 0;
  std::int64_t lastPressTick_ = -100;
  int lastPressRow_ = 0, lastPressColumn_ = 0;
  std::vector<MouseZone> zones_;
  int nextZoneId_ = 1;

  int helpContext_ = 0;
  int loadStatus_ = 0;
};

// The kit the free functions of kit.h act on.
WindowKit& CurrentWindowKit();
bool HasCurrentWindowKit();

// Makes a kit current for its lifetime and restores the one before.
class CurrentKit {
 public:
  explicit CurrentKit(WindowKit& kit);
  CurrentKit(const CurrentKit&) = delete;
  CurrentKit& operator=(const CurrentKit&) = delete;
  ~CurrentKit();

 private:
  WindowKit* previous_;
};

}  // namespace ohmara
