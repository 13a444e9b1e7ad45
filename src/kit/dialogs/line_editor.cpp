#include "kit/dialogs/line_editor.h"

#include <algorithm>

#include "kit/core/keys.h"

namespace ohmara {

LineEditor::LineEditor(ModalHost& host, int row, int column, int colour)
    : host_(host),
      row_(std::clamp(row, 1, kScreenRows)),
      column_(std::clamp(column, 1, kScreenColumns)),
      colour_(colour) {}

int LineEditor::Run(std::string& text, bool started) {
  width_ = std::min(static_cast<int>(text.size()), kScreenColumns - column_ + 1);
  if (width_ <= 0) return 0;
  work_ = text.substr(0, static_cast<std::size_t>(width_));
  position_ = 0;
  insert_ = true;
  started_ = started;

  ModalScope modal(host_, /*hideCursor=*/false);
  int result = -1;
  while (result < 0) {
    host_.WriteScreenText(row_, column_, colour_, work_);
    host_.SetCursor(row_, column_ + std::min(position_, width_ - 1), true);
    const std::optional<InputEvent> input = host_.NextInput(false);
    if (!input) continue;
    if (input->kind == InputEvent::Kind::Mouse) {
      if (input->action != MouseAction::Press) continue;
      const int mouseRow = host_.LastMouseRow(), mouseColumn = host_.LastMouseColumn();
      if (input->button == MouseButton::Right) {
        result = 0;
      } else if (input->button == MouseButton::Left && mouseRow == row_ && mouseColumn >= column_ &&
                 mouseColumn < column_ + width_) {
        position_ = mouseColumn - column_;
        started_ = true;
      }
      continue;
    }
    if (input->kind == InputEvent::Kind::Key) result = OnKey(input->key);
  }
  if (result == 1) {
    text.replace(0, work_.size(), work_);
  } else {
    host_.WriteScreenText(row_, column_, colour_, text.substr(0, static_cast<std::size_t>(width_)));
  }
  return result;
}

int LineEditor::OnKey(int key) {
  const auto at = static_cast<std::size_t>(position_);
  switch (key) {
    case keys::kEnter:
      return 1;
    case keys::kEscape:
      return 0;
    case keys::kBackspace:
      if (position_ > 0) {
        work_.erase(at - 1, 1);
        work_.push_back(' ');
        --position_;
      }
      break;
    case keys::kDelete:
      if (position_ < width_) {
        work_.erase(at, 1);
        work_.push_back(' ');
      }
      break;
    case keys::kLeft:
      position_ = std::max(0, position_ - 1);
      break;
    case keys::kRight:
      position_ = std::min(width_, position_ + 1);
      break;
    case keys::kHome:
      position_ = 0;
      break;
    case keys::kEnd: {  // just after the last character that is not a blank
      const std::size_t last = work_.find_last_not_of(' ');
      position_ = last == std::string::npos ? 0 : std::min(width_, static_cast<int>(last) + 1);
      break;
    }
    case keys::kCtrlEnd:  // clear to the end
      std::fill(work_.begin() + position_, work_.end(), ' ');
      break;
    case keys::kInsert:
      insert_ = !insert_;
      break;
    default:
      if (key >= keys::kSpace && key <= 255 && key != 127) Type(static_cast<char>(key));
      break;
  }
  started_ = true;
  return -1;
}

void LineEditor::Type(char character) {
  if (!started_) {
    // The first character typed replaces the whole text.
    work_.assign(static_cast<std::size_t>(width_), ' ');
    position_ = 0;
  }
  if (position_ >= width_) return;
  const auto at = static_cast<std::size_t>(position_);
  if (insert_) {
    // Nothing is pushed off the end of the field: a full field takes no more.
    if (work_.back() != ' ') return;
    work_.pop_back();
    work_.insert(at, 1, character);
  } else {
    work_[at] = character;
  }
  ++position_;
}

}  // namespace ohmara
