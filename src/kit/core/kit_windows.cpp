// Opening, showing and closing windows on the virtual screen. A shown window keeps what lay
// beneath its frame and shadow; windows shown later lie above it.
#include <algorithm>
#include <string>
#include <utility>

#include "base/fatal.h"
#include "kit/core/help_viewer_footer.h"
#include "kit/core/window_border.h"
#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

constexpr unsigned char kShadowAttribute = 0x08;

ScreenRect Bounding(const ScreenRect& a, const ScreenRect& b) {
  if (b.Empty()) return a;
  if (a.Empty()) return b;
  return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
          std::max(a.right, b.right)};
}

int Area(const ScreenRect& r) { return r.Empty() ? 0 : r.Rows() * r.Columns(); }

}  // namespace

int WindowKit::NextFreeWindow() const {
  for (int handle = 1; handle <= capacities_.windows; ++handle) {
    if (!windows_[handle].open) return handle;
  }
  return 0;
}

bool WindowKit::IsOpen(int handle) const {
  return handle >= 1 && handle <= capacities_.windows && windows_[handle].open;
}

const KitWindow& WindowKit::Window(int handle) const {
  if (!IsOpen(handle)) Fatal("Window " + std::to_string(handle) + " is not open");
  return windows_[handle];
}

KitWindow& WindowKit::MutableWindow(int handle) {
  return const_cast<KitWindow&>(std::as_const(*this).Window(handle));
}

KitWindow& WindowKit::Checked(int handle, const char* operation) {
  if (!IsOpen(handle)) {
    Fatal(std::string(operation) + ": window " + std::to_string(handle) + " is not open");
  }
  return windows_[handle];
}

int WindowKit::ImageWordsInUse() const {
  int words = 0;
  for (const KitWindow& w : windows_) {
    words += static_cast<int>(w.image.size() + w.beneath.size());
  }
  return words;
}

void WindowKit::CheckImageWords(int extraWords) const {
  const int inUse = ImageWordsInUse();
  if (inUse + extraWords > capacities_.imageWords) {
    Fatal("Out of window memory: " + std::to_string(extraWords) + " more words needed, " +
          std::to_string(capacities_.imageWords - inUse) + " of " +
          std::to_string(capacities_.imageWords) + " free");
  }
}

int WindowKit::TopWindow() const { return shownOrder_.empty() ? 0 : shownOrder_.back(); }

void WindowKit::OpenWindow(int handle, int rows, int columns, int colour, int borderStyle,
                           int shadowPosition, int openingEffect, int options) {
  const std::string limit = std::to_string(capacities_.windows);
  if (handle == 0) Fatal("Out of window handles: all " + limit + " windows are open");
  if (handle < 0 || handle > capacities_.windows) {
    Fatal("Window handle " + std::to_string(handle) + " is outside 1 to " + limit);
  }
  if (windows_[handle].open) Fatal("Window " + std::to_string(handle) + " is already open");
  if (static_cast<int>(stack_.size()) >= capacities_.windowStack) {
    Fatal("The window stack is full: " + std::to_string(capacities_.windowStack) +
          " windows are open");
  }
  KitWindow w;
  w.serial = nextWindowSerial_++;
  w.options = options;
  const int border = w.BorderWidth();
  w.rows = std::max(rows, 2 * border + 1);
  w.columns = std::max(columns, 2 * border + 1);
  w.imageRows = w.rows - 2 * border;
  w.imageColumns = w.columns - 2 * border;
  CheckImageWords(w.imageRows * w.imageColumns);
  w.open = true;
  w.colour = colour & 0xFF;
  w.textColour = w.colour;
  w.borderStyle = borderStyle;
  w.shadowPosition = shadowPosition;
  w.openingEffect = openingEffect;
  w.image.assign(static_cast<std::size_t>(w.imageRows * w.imageColumns),
                 Cell{' ', static_cast<unsigned char>(w.colour)});
  windows_[handle] = std::move(w);
  stack_.push_back(handle);
  current_ = handle;
}

void WindowKit::SetWindowTitle(int handle, std::string_view text, int position) {
  KitWindow& w = Checked(handle, "SetWindowTitle");
  const auto room = static_cast<std::size_t>(std::max(0, w.columns - 3));
  w.title = std::string(text.substr(0, std::min(room, text.size())));
  w.titlePosition = position;
  RedrawWindow(handle);
}

void WindowKit::SetCurrentWindow(int handle) {
  if (handle == 0 || IsOpen(handle)) current_ = handle;
}

void WindowKit::ShowWindow(int handle, int row, int column, int height, int width) {
  KitWindow& w = Checked(handle, "ShowWindow");
  if (w.shown) {
    const std::vector<int> above = LiftAbove(handle);
    RestoreBeneath(w);
    std::erase(shownOrder_, handle);
    PutBack(above);
  }
  // Never more than the window's own cells, never beyond the screen.
  height = std::clamp(height <= 0 ? w.rows : std::min(height, w.rows), 1, kScreenRows);
  width = std::clamp(width <= 0 ? w.columns : std::min(width, w.columns), 1, kScreenColumns);
  int top = row == 0 ? (kScreenRows - height) / 2 + 1 : row;
  int left = column == 0 ? (kScreenColumns - width) / 2 + 1 : column;
  top = std::clamp(top, 1, kScreenRows - height + 1);
  left = std::clamp(left, 1, kScreenColumns - width + 1);
  w.frame = {top, left, top + height - 1, left + width - 1};
  w.scrollRow = std::min(w.scrollRow, w.MaxScrollRow());
  w.scrollColumn = std::min(w.scrollColumn, w.MaxScrollColumn());
  const ShadowRects shadow = ShadowOf(w.frame, w.shadowPosition);
  w.beneathRect = Bounding(Bounding(w.frame, shadow.side), shadow.edge);
  CheckImageWords(Area(w.beneathRect));
  SaveBeneath(w);
  PlayOpeningEffect(w);
  DrawWindow(w);
  w.shown = true;
  shownOrder_.push_back(handle);
}

void WindowKit::CloseWindow(int handle) {
  if (!IsOpen(handle)) return;  // closing what is not open is harmless
  KitWindow& w = windows_[handle];
  if (w.shown) {
    const std::vector<int> above = LiftAbove(handle);
    RestoreBeneath(w);
    std::erase(shownOrder_, handle);
    PutBack(above);
  }
  RemoveFromStack(handle);
}

void WindowKit::DropWindow(int handle) {
  if (!IsOpen(handle)) return;
  std::erase(shownOrder_, handle);
  RemoveFromStack(handle);
}

void WindowKit::RemoveFromStack(int handle) {
  windows_[handle] = KitWindow{};
  std::erase(stack_, handle);
  if (current_ == handle || !IsOpen(current_)) current_ = stack_.empty() ? 0 : stack_.back();
}

void WindowKit::RedrawWindow(int handle) {
  if (!IsOpen(handle) || !windows_[handle].shown) return;
  const std::vector<int> above = LiftAbove(handle);
  DrawWindow(windows_[handle]);
  PutBack(above);
}

void WindowKit::ScrollWindow(int handle, int row, int column) {
  KitWindow& w = Checked(handle, "ScrollWindow");
  w.scrollRow = std::clamp(row, 0, w.MaxScrollRow());
  w.scrollColumn = std::clamp(column, 0, w.MaxScrollColumn());
  RedrawWindow(handle);
}

std::vector<int> WindowKit::LiftAbove(int handle) {
  const auto it = std::find(shownOrder_.begin(), shownOrder_.end(), handle);
  std::vector<int> above(it == shownOrder_.end() ? shownOrder_.end() : it + 1, shownOrder_.end());
  for (auto top = above.rbegin(); top != above.rend(); ++top) RestoreBeneath(windows_[*top]);
  return above;
}

void WindowKit::PutBack(const std::vector<int>& handles) {
  for (int handle : handles) {
    SaveBeneath(windows_[handle]);
    DrawWindow(windows_[handle]);
  }
}

void WindowKit::SaveBeneath(KitWindow& w) {
  const ScreenRect& r = w.beneathRect;
  w.beneath.clear();
  w.beneath.reserve(static_cast<std::size_t>(Area(r)));
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int column = r.left; column <= r.right; ++column) {
      w.beneath.push_back(screen_[row - 1][column - 1]);
    }
  }
}

void WindowKit::RestoreBeneath(KitWindow& w) {
  const ScreenRect& r = w.beneathRect;
  std::size_t i = 0;
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int column = r.left; column <= r.right; ++column) {
      if (i < w.beneath.size()) screen_[row - 1][column - 1] = w.beneath[i++];
    }
  }
  w.beneath.clear();
}

void WindowKit::DrawFrame(const KitWindow& w) {
  if (!w.HasBorder()) return;
  const ScreenRect& f = w.frame;
  const BorderGlyphs g = BorderStyleGlyphs(w.borderStyle);
  const auto colour = static_cast<unsigned char>(w.colour);
  auto put = [&](int row, int column, unsigned char ch) {
    screen_[row - 1][column - 1] = {ch, colour};
  };
  for (int column = f.left + 1; column < f.right; ++column) {
    put(f.top, column, g.line);
    put(f.bottom, column, g.line);
  }
  for (int row = f.top + 1; row < f.bottom; ++row) {
    put(row, f.left, g.side);
    put(row, f.right, g.side);
  }
  put(f.top, f.left, g.topLeft);
  put(f.top, f.right, g.topRight);
  put(f.bottom, f.left, g.bottomLeft);
  put(f.bottom, f.right, g.bottomRight);

  if (w.titlePosition < kTitleTopLeft || w.titlePosition > kTitleBottomRight || w.title.empty()) {
    return;
  }
  const int row = w.titlePosition <= kTitleTopRight ? f.top : f.bottom;
  const int length = static_cast<int>(w.title.size());
  int column = f.left + 2;
  const int place = (w.titlePosition - 1) % 3;
  if (place == 1) column = f.left + (f.Columns() - length) / 2;
  if (place == 2) column = f.right - 1 - length;
  for (char ch : w.title) {
    if (column > f.left && column < f.right) put(row, column, static_cast<unsigned char>(ch));
    ++column;
  }
}

void WindowKit::JoinLinesToFrame(const KitWindow& w) {
  const ScreenRect& f = w.frame;
  auto join = [&](int row, int column, int innerRow, int innerColumn, FrameEdge edge) {
    Cell& frame = screen_[row - 1][column - 1];
    frame.ch = JoinFrame(frame.ch, screen_[innerRow - 1][innerColumn - 1].ch, edge);
  };
  if (f.Columns() < 3 || f.Rows() < 3) return;
  for (int row = f.top + 1; row < f.bottom; ++row) {
    join(row, f.left, row, f.left + 1, FrameEdge::Left);
    join(row, f.right, row, f.right - 1, FrameEdge::Right);
  }
  for (int column = f.left + 1; column < f.right; ++column) {
    join(f.top, column, f.top + 1, column, FrameEdge::Top);
    join(f.bottom, column, f.bottom - 1, column, FrameEdge::Bottom);
  }
}

void WindowKit::DrawWindow(const KitWindow& w) {
  DrawFrame(w);
  const ScreenRect inside = w.InsideRect();
  const Cell blank{' ', static_cast<unsigned char>(w.colour)};
  for (int row = inside.top; row <= inside.bottom; ++row) {
    const int imageRow = w.scrollRow + row - inside.top;
    for (int column = inside.left; column <= inside.right; ++column) {
      const int imageColumn = w.scrollColumn + column - inside.left;
      screen_[row - 1][column - 1] = imageRow < w.imageRows && imageColumn < w.imageColumns
                                         ? w.ImageAt(imageRow, imageColumn)
                                         : blank;
    }
  }
  if (w.footerShown) DrawViewerFooter(screen_, w);
  if (w.HasBorder()) JoinLinesToFrame(w);
  const ShadowRects shadow = ShadowOf(w.frame, w.shadowPosition);
  for (const ScreenRect& r : {shadow.side, shadow.edge}) {
    for (int row = r.top; row <= r.bottom; ++row) {
      for (int column = r.left; column <= r.right; ++column) {
        screen_[row - 1][column - 1].attr = kShadowAttribute;
      }
    }
  }
}

void WindowKit::PlayOpeningEffect(const KitWindow& w) {
  if (!options_.openingEffects || w.openingEffect == 0) return;
  // The frame grows from the middle in a few quick steps.
  constexpr int kSteps = 4;
  const std::vector<Cell> saved = w.beneath;
  for (int step = 1; step < kSteps; ++step) {
    KitWindow frame = w;
    frame.shadowPosition = 0;
    frame.title.clear();
    frame.footerShown = false;
    const int rows = std::max(1, w.frame.Rows() * step / kSteps);
    const int columns = std::max(1, w.frame.Columns() * step / kSteps);
    frame.frame.top = w.frame.top + (w.frame.Rows() - rows) / 2;
    frame.frame.left = w.frame.left + (w.frame.Columns() - columns) / 2;
    frame.frame.bottom = frame.frame.top + rows - 1;
    frame.frame.right = frame.frame.left + columns - 1;
    frame.image.clear();
    frame.imageRows = frame.imageColumns = 0;
    DrawWindow(frame);
    Present();
    Sleep(15);
  }
  KitWindow restore = w;
  restore.beneath = saved;
  RestoreBeneath(restore);
}

}  // namespace ohmara
