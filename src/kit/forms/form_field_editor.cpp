#include "kit/forms/form_field_editor.h"

#include <algorithm>

#include "kit/core/keys.h"

namespace ohmara {
namespace {

using namespace keys;

}  // namespace

void FieldEditor::Start(const FieldRules& rules, int width, std::string editable, bool fresh) {
  rules_ = rules;
  width_ = std::max(width, 0);
  editable.resize(static_cast<std::size_t>(width_), ' ');
  text_ = std::move(editable);
  fresh_ = fresh;
  position_ = FirstEditable();
}

int FieldEditor::Cursor() const { return std::clamp(position_, 0, std::max(width_ - 1, 0)); }

int FieldEditor::NextEditable(int from) const {
  for (int p = std::max(from, 0); p < width_; ++p) {
    if (rules_.Editable(p)) return p;
  }
  return width_;
}

int FieldEditor::PreviousEditable(int from) const {
  for (int p = std::min(from, width_) - 1; p >= 0; --p) {
    if (rules_.Editable(p)) return p;
  }
  return -1;
}

int FieldEditor::FirstEditable() const { return std::min(NextEditable(0), width_); }

int FieldEditor::LastEditable() const {
  const int last = PreviousEditable(width_);
  return last < 0 ? 0 : last;
}

void FieldEditor::Click(int position) {
  fresh_ = false;
  if (rules_.Masked()) {
    const int next = NextEditable(position);
    position_ = next < width_ ? next : LastEditable();
  } else {
    position_ = std::clamp(position, 0, std::max(width_ - 1, 0));
  }
}

FieldEditor::Outcome FieldEditor::Type(unsigned char c, bool insert) {
  // Overwriting goes where the cursor shows, on the last cell after the end.
  if (position_ >= width_ && (insert || rules_.Masked())) return Outcome::Ignored;
  position_ = Cursor();
  const auto at = static_cast<std::size_t>(position_);
  if (rules_.Masked()) {
    // Masks keep every character in its place: typing always overwrites.
    text_[at] = static_cast<char>(c);
    position_ = NextEditable(position_ + 1);
    return Outcome::Edited;
  }
  if (insert) {
    // Nothing is pushed off the end: a full field takes no more.
    if (text_.back() != ' ') return Outcome::Ignored;
    text_.pop_back();
    text_.insert(at, 1, static_cast<char>(c));
  } else {
    text_[at] = static_cast<char>(c);
  }
  ++position_;
  return Outcome::Edited;
}

bool FieldEditor::HasOtherPoint(bool insert) const {
  const auto replaced = static_cast<std::size_t>(Cursor());
  for (std::size_t p = 0; p < text_.size(); ++p) {
    if (text_[p] == '.' && (insert || p != replaced)) return true;
  }
  return false;
}

FieldEditor::Outcome FieldEditor::Erase(int at) {
  if (at < 0 || at >= width_) return Outcome::Ignored;
  if (rules_.Masked()) {
    text_[static_cast<std::size_t>(at)] = ' ';
  } else {
    text_.erase(static_cast<std::size_t>(at), 1);
    text_.push_back(' ');
  }
  return Outcome::Edited;
}

FieldEditor::Outcome FieldEditor::Key(int key, bool insert) {
  if (width_ == 0) return Outcome::Ignored;
  const std::string before = text_;
  Outcome outcome = Outcome::Ignored;
  switch (key) {
    case kLeft: {
      const int previous = PreviousEditable(Cursor());
      if (previous < 0) return Outcome::LeftFromStart;
      position_ = previous;
      outcome = Outcome::Moved;
      break;
    }
    case kRight: {
      const int next = NextEditable(position_ + 1);
      if (next >= width_) return Outcome::RightFromEnd;
      position_ = next;
      outcome = Outcome::Moved;
      break;
    }
    case kHome:
      position_ = FirstEditable();
      outcome = Outcome::Moved;
      break;
    case kEnd:
      if (rules_.Masked()) {
        position_ = LastEditable();
      } else {
        const std::size_t last = text_.find_last_not_of(' ');
        position_ = last == std::string::npos ? 0 : std::min(width_, static_cast<int>(last) + 1);
      }
      outcome = Outcome::Moved;
      break;
    case kBackspace: {
      const int previous = PreviousEditable(position_);
      if (previous < 0) {
        outcome = Outcome::Moved;
        break;
      }
      position_ = previous;
      outcome = Erase(previous);
      break;
    }
    case kDelete:
      outcome = Erase(position_);
      break;
    case kCtrlEnd:  // clears from the cursor to the end
      for (int p = position_; p < width_; ++p) {
        if (rules_.Editable(p)) text_[static_cast<std::size_t>(p)] = ' ';
      }
      outcome = Outcome::Edited;
      break;
    default: {
      const int at = fresh_ ? FirstEditable() : position_;
      const unsigned char c = rules_.Accept(at, key);
      if (c == 0) return Outcome::Ignored;
      // A number has one decimal point: a second would silently cut the value where it stands.
      if (c == '.' && rules_.Numeric() && !fresh_ && HasOtherPoint(insert)) return Outcome::Ignored;
      if (fresh_) {
        // The first character typed replaces the value shown.
        text_.assign(static_cast<std::size_t>(width_), ' ');
        position_ = at;
      }
      fresh_ = false;
      outcome = Type(c, insert);
      break;
    }
  }
  if (outcome == Outcome::Ignored) return outcome;
  fresh_ = false;
  text_ = rules_.Shape(std::move(text_));
  if (outcome == Outcome::Edited && text_ == before) return Outcome::Moved;
  return outcome;
}

}  // namespace ohmara
