#pragma once

// What the kit's modal tools (the dialog, line editor, calculator and help viewer of kit/dialogs)
// need of the kit, and nothing more: the screen, loose boxes above every window, the help page on
// top of the stack, input and the cursor. The window kit is the host; the tools never reach into
// its own state.

#include <optional>
#include <string_view>

#include "kit/core/backend.h"
#include "kit/core/kit_window.h"

namespace ohmara {

struct CursorPlace {
  int row = 1, column = 1;
  bool visible = false;
};

class ModalHost {
 public:
  virtual ~ModalHost() = default;

  // The screen, rows and columns counting from 1.
  virtual const ScreenCells& Screen() const = 0;
  virtual void PutCell(int row, int column, Cell cell) = 0;
  virtual void WriteScreenText(int row, int column, int attribute, std::string_view text) = 0;
  virtual bool IsMonochrome() = 0;

  // Loose boxes (see MakeLooseWindow): shown above every window, drawn again after changes,
  // taken down restoring what lay beneath.
  virtual void ShowLooseWindow(KitWindow& window, int row, int column) = 0;
  virtual void DrawLooseWindow(const KitWindow& window) = 0;
  virtual void HideLooseWindow(KitWindow& window) = 0;

  // The windows, as far as the help viewer works them.
  virtual int TopWindow() const = 0;
  virtual int CurrentWindow() const = 0;
  virtual void SetCurrentWindow(int handle) = 0;
  virtual KitWindow& MutableWindow(int handle) = 0;
  virtual void RedrawWindow(int handle) = 0;
  virtual void ScrollWindow(int handle, int row, int column) = 0;
  virtual void CloseWindow(int handle) = 0;

  // Input: the next key or mouse report, the screen presented and the clock kept while waiting
  // (nothing only when reportIdle). Mouse reports move LastMouseRow/Column first.
  virtual std::optional<InputEvent> NextInput(bool reportIdle) = 0;
  virtual int LastMouseRow() const = 0;
  virtual int LastMouseColumn() const = 0;

  // The cursor shown while waiting.
  virtual CursorPlace Cursor() const = 0;
  virtual void SetCursor(int row, int column, bool visible) = 0;

  // Brackets a modal loop: forms leave the cursor alone meanwhile.
  virtual void BeginModal() = 0;
  virtual void EndModal() = 0;
};

// The host of the current kit (see CurrentKit).
ModalHost& CurrentModalHost();

// For the life of a modal loop: marks the kit modal, hides the cursor if asked, and at the end
// puts the cursor back as it was.
class ModalScope {
 public:
  ModalScope(ModalHost& host, bool hideCursor) : host_(host), cursorWas_(host.Cursor()) {
    if (hideCursor) host_.SetCursor(cursorWas_.row, cursorWas_.column, false);
    host_.BeginModal();
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  ~ModalScope() {
    host_.EndModal();
    host_.SetCursor(cursorWas_.row, cursorWas_.column, cursorWas_.visible);
  }

 private:
  ModalHost& host_;
  CursorPlace cursorWas_;
};

}  // namespace ohmara
