// Text output at the current window's cursor. Text wraps at the image's right edge and the image
// scrolls up when a line ends below its last row; with no current window the text goes straight
// to the screen.
#include <algorithm>
#include <string>

#include "kit/core/window_kit.h"

namespace ohmara {

void WindowKit::WindowLocate(int row, int column) {
  if (!IsOpen(current_)) {
    screenCursorRow_ = std::clamp(row, 1, kScreenRows);
    screenCursorColumn_ = std::clamp(column, 1, kScreenColumns);
    return;
  }
  KitWindow& w = windows_[current_];
  w.cursorRow = std::clamp(row, 1, w.imageRows);
  w.cursorColumn = std::clamp(column, 1, w.imageColumns);
}

void WindowKit::SetWindowColour(int attribute) {
  if (IsOpen(current_)) {
    windows_[current_].textColour = attribute & 0xFF;
  } else {
    screenTextColour_ = attribute & 0xFF;
  }
}

void WindowKit::LineEnd(KitWindow& w) {
  w.cursorColumn = 1;
  if (w.cursorRow < w.imageRows) {
    ++w.cursorRow;
    return;
  }
  // Below the last row: the image moves up a row and the new row starts blank.
  const auto width = static_cast<std::ptrdiff_t>(w.imageColumns);
  std::move(w.image.begin() + width, w.image.end(), w.image.begin());
  std::fill(w.image.end() - width, w.image.end(), Cell{' ', static_cast<unsigned char>(w.colour)});
}

void WindowKit::WriteIntoCurrent(std::string_view text) {
  if (!IsOpen(current_)) {
    for (char ch : text) {
      if (screenCursorColumn_ > kScreenColumns) ScreenLineEnd();
      screen_[screenCursorRow_ - 1][screenCursorColumn_ - 1] = {
          static_cast<unsigned char>(ch), static_cast<unsigned char>(screenTextColour_)};
      ++screenCursorColumn_;
    }
    return;
  }
  KitWindow& w = windows_[current_];
  for (char ch : text) {
    if (w.cursorColumn > w.imageColumns) LineEnd(w);
    w.ImageAt(w.cursorRow - 1, w.cursorColumn - 1) = {static_cast<unsigned char>(ch),
                                                      static_cast<unsigned char>(w.textColour)};
    ++w.cursorColumn;
  }
}

void WindowKit::ScreenLineEnd() {
  screenCursorColumn_ = 1;
  if (screenCursorRow_ < kScreenRows) {
    ++screenCursorRow_;
    return;
  }
  std::move(screen_.begin() + 1, screen_.end(), screen_.begin());
  screen_.back().fill(Cell{' ', 7});
}

void WindowKit::WindowPrint(std::string_view text) {
  WriteIntoCurrent(text);
  RedrawWindow(current_);
}

void WindowKit::WindowPrintLine(std::string_view text) {
  WriteIntoCurrent(text);
  if (IsOpen(current_)) {
    LineEnd(windows_[current_]);
  } else {
    ScreenLineEnd();
  }
  RedrawWindow(current_);
}

void WindowKit::WindowPrintUsing(std::string_view tmpl, const TemplateValue& value) {
  const std::string text = FormatText(tmpl, {value});
  const auto length = static_cast<int>(tmpl.size());
  if (!IsOpen(current_)) {
    const int start = screenCursorColumn_;
    WriteScreenText(screenCursorRow_, start, screenTextColour_, text);
    screenCursorColumn_ = std::min(start + length, kScreenColumns + 1);
    return;
  }
  // The text is cut at the image's edge; the cursor moves on by the template's length, so an
  // overflowing figure may be overwritten by what follows.
  KitWindow& w = windows_[current_];
  const int start = w.cursorColumn;
  PutText(current_, w.cursorRow, start, w.textColour, text);
  w.cursorColumn = std::min(start + length, w.imageColumns + 1);
}

void WindowKit::PutText(int handle, int row, int column, int attribute, std::string_view text) {
  KitWindow& w = Checked(handle, "PutText");
  if (row < 1 || row > w.imageRows) return;
  for (char ch : text) {
    if (column >= 1 && column <= w.imageColumns) {
      w.ImageAt(row - 1, column - 1) = {static_cast<unsigned char>(ch),
                                        static_cast<unsigned char>(attribute)};
    }
    ++column;
  }
  RedrawWindow(handle);
}

}  // namespace ohmara
