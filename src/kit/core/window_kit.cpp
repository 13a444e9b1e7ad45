#include "kit/core/window_kit.h"

#include "base/fatal.h"
#include "kit/core/bios_ticks.h"

namespace ohmara {
namespace {

WindowKit* currentKit = nullptr;

}  // namespace

WindowKit::WindowKit(Backend& backend, KitOptions options) : backend_(backend), options_(options) {
  InitWindowArrays(KitCapacities{});
  ClearScreen();
  lastActivityTick_ = Ticks();
}

WindowKit::~WindowKit() {
  if (currentKit == this) currentKit = nullptr;
}

void WindowKit::InitWindowArrays(const KitCapacities& capacities) {
  if (capacities.windows < 1 || capacities.windowStack < 1 || capacities.imageWords < 1) {
    Fatal("The window kit's tables cannot be made with these sizes");
  }
  capacities_ = capacities;
  if (menuBar_) menuBar_->Reset();
  windows_.assign(static_cast<std::size_t>(capacities.windows) + 1, KitWindow{});
  stack_.clear();
  shownOrder_.clear();
  current_ = 0;
}

void WindowKit::InitWindowManager() {
  pending_.clear();
  hotKeys_.clear();
  zones_.clear();
  lastActivityTick_ = Ticks();
}

void WindowKit::SetWindowOptions(int, int, int) {}

std::int64_t WindowKit::Ticks() { return TicksAtMilliseconds(backend_.NowMilliseconds()); }

void WindowKit::SetCursor(int row, int column, bool visible) {
  cursorRow_ = row;
  cursorColumn_ = column;
  cursorVisible_ = visible;
}

void WindowKit::Present() {
  if (!MousePointerVisible() || backend_.DrawsOwnPointer()) {
    backend_.Present(screen_, cursorRow_, cursorColumn_, cursorVisible_);
    return;
  }
  ScreenCells shown = screen_;
  Cell& cell = shown[mouseRow_ - 1][mouseColumn_ - 1];
  if (pointerStyle_ == 0) {
    // A text block: the cell's colours swapped, as a mouse driver's text pointer shows it.
    const int foreground = cell.attr & 0x0F;
    const int background = (cell.attr >> 4) & 0x07;
    cell.attr = static_cast<unsigned char>(((foreground & 0x07) << 4) | background);
  } else {
    cell.ch = static_cast<unsigned char>(pointerStyle_ & 0xFF);
  }
  backend_.Present(shown, cursorRow_, cursorColumn_, cursorVisible_);
}

WindowKit& CurrentWindowKit() {
  if (currentKit == nullptr) Fatal("The window kit has not been started");
  return *currentKit;
}

bool HasCurrentWindowKit() { return currentKit != nullptr; }

ModalHost& CurrentModalHost() { return CurrentWindowKit(); }

CurrentKit::CurrentKit(WindowKit& kit) : previous_(currentKit) { currentKit = &kit; }

CurrentKit::~CurrentKit() { currentKit = previous_; }

}  // namespace ohmara
