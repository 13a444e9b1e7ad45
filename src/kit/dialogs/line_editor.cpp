// EditLine: one fixed-width line of text edited in place on the screen.
#include <algorithm>
#include <string>

#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

}  // namespace

int WindowKit::EditLine(int row, int column, int colour, std::string& text, bool started) {
  row = std::clamp(row, 1, kScreenRows);
  column = std::clamp(column, 1, kScreenColumns);
  const int width = std::min(static_cast<int>(text.size()), kScreenColumns - column + 1);
  if (width <= 0) return 0;
  std::string work = text.substr(0, static_cast<std::size_t>(width));
  int position = 0;  // 0 .. width: the cursor may stand just after the last character
  bool insert = true;

  const int cursorRowWas = cursorRow_, cursorColumnWas = cursorColumn_;
  const bool cursorWas = cursorVisible_;
  BeginModal();
  int result = -1;
  while (result < 0) {
    WriteScreenText(row, column, colour, work);
    SetCursor(row, column + std::min(position, width - 1), true);
    const std::optional<InputEvent> input = NextInput(false);
    if (!input) continue;
    if (input->kind == InputEvent::Kind::Mouse) {
      if (input->action != MouseAction::Press) continue;
      if (input->button == MouseButton::Right) {
        result = 0;
      } else if (input->button == MouseButton::Left && mouseRow_ == row && mouseColumn_ >= column &&
                 mouseColumn_ < column + width) {
        position = mouseColumn_ - column;
        started = true;
      }
      continue;
    }
    if (input->kind != InputEvent::Kind::Key) continue;
    const int key = input->key;
    const auto at = static_cast<std::size_t>(position);
    switch (key) {
      case kEnter:
        result = 1;
        break;
      case kEscape:
        result = 0;
        break;
      case kBackspace:
        if (position > 0) {
          work.erase(at - 1, 1);
          work.push_back(' ');
          --position;
        }
        break;
      case ExtendedKey(83):  // Delete
        if (position < width) {
          work.erase(at, 1);
          work.push_back(' ');
        }
        break;
      case ExtendedKey(75):  // Left
        position = std::max(0, position - 1);
        break;
      case ExtendedKey(77):  // Right
        position = std::min(width, position + 1);
        break;
      case ExtendedKey(71):  // Home
        position = 0;
        break;
      case ExtendedKey(79): {  // End: just after the last character that is not a blank
        const std::size_t last = work.find_last_not_of(' ');
        position = last == std::string::npos ? 0 : std::min(width, static_cast<int>(last) + 1);
        break;
      }
      case ExtendedKey(117):  // Ctrl+End: clear to the end
        std::fill(work.begin() + position, work.end(), ' ');
        break;
      case ExtendedKey(82):  // Insert
        insert = !insert;
        break;
      default:
        if (key < 32 || key > 255 || key == 127) break;
        if (!started) {
          // The first character typed replaces the whole text.
          work.assign(static_cast<std::size_t>(width), ' ');
          position = 0;
        }
        if (position >= width) break;
        if (insert) {
          // Nothing is pushed off the end of the field: a full field takes no more.
          if (work.back() != ' ') break;
          work.pop_back();
          work.insert(at, 1, static_cast<char>(key));
        } else {
          work[at] = static_cast<char>(key);
        }
        ++position;
        break;
    }
    if (key != kEnter && key != kEscape) started = true;
  }
  EndModal();
  if (result == 1) {
    text.replace(0, work.size(), work);
  } else {
    WriteScreenText(row, column, colour, text.substr(0, static_cast<std::size_t>(width)));
  }
  SetCursor(cursorRowWas, cursorColumnWas, cursorWas);
  return result;
}

}  // namespace ohmara
