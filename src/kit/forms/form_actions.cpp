// What pressing, ticking, choosing and clicking do to a form's fields and their values.
#include <algorithm>
#include <cmath>

#include "kit/forms/form_manager.h"
#include "kit/forms/form_navigation.h"
#include "kit/forms/form_values.h"
#include "kit/forms/forms.h"

namespace ohmara {

int FormManager::ListValue(int handle, WindowForm& form, int index) {
  if (!form.fields[static_cast<std::size_t>(index)].HasValue()) return 0;
  const double value = ValueOf(form, index, handle).Number();
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -1e6, 1e6));
}

int FormManager::ListLength(const FieldRecord& field) const {
  if (field.group < 1 || field.group > static_cast<int>(lists_.size())) return 0;
  return static_cast<int>(lists_[static_cast<std::size_t>(field.group - 1)].size());
}

int FormManager::Act(int handle, WindowForm& form, int index) {
  const FormField& f = form.fields[static_cast<std::size_t>(index)];
  switch (f.Kind()) {
    case FieldKind::CheckBox: {
      FieldValue value = ValueOf(form, index, handle);
      value.StoreNumber(value.Number() != 0 ? 0 : 1);
      Paint(handle, form, index);
      return Report(form, index, kEventCheckBoxToggled);
    }
    case FieldKind::RadioButton:
      ValueOf(form, index, handle).StoreNumber(f.groupPosition);
      PaintGroup(handle, form, index);
      return Report(form, index, kEventRadioChosen);
    case FieldKind::PushButton:
    case FieldKind::FramedPushButton:
    case FieldKind::RaisedPushButton:
      // A button of a group gives the group its place; a lone one only reports the press.
      if (f.record.group != 0) {
        ValueOf(form, index, handle).StoreNumber(f.groupPosition);
        PaintGroup(handle, form, index);
      }
      return Report(form, index, kEventButtonPressed);
    default:
      return kConsumed;
  }
}

int FormManager::ChooseRow(int handle, WindowForm& form, int index, int row) {
  FormField& f = form.fields[static_cast<std::size_t>(index)];
  const int length = ListLength(f.record);
  if (length == 0) return kConsumed;
  row = std::clamp(row, 1, length);
  if (row == ListValue(handle, form, index)) return kConsumed;
  ValueOf(form, index, handle).StoreNumber(row);
  // The chosen row stays in sight.
  const int shown = ListRows(f.record);
  int first = std::clamp<int>(f.record.firstRowShown, 0, std::max(length - shown, 0));
  if (row - 1 < first) first = row - 1;
  if (row - 1 >= first + shown) first = row - shown;
  f.record.firstRowShown = static_cast<std::int16_t>(first);
  Paint(handle, form, index);
  return Report(form, index, kEventListRowChosen);
}

int FormManager::SetScroll(int handle, WindowForm& form, int index, int value) {
  const int track = ScrollTrack(form.fields[static_cast<std::size_t>(index)].record);
  if (track == 0) return kConsumed;
  value = std::clamp(value, 1, track);
  if (value == ListValue(handle, form, index)) return kConsumed;
  ValueOf(form, index, handle).StoreNumber(value);
  Paint(handle, form, index);
  return Report(form, index, kEventScrollBarMoved);
}

int FormManager::OfferMouse(int handle, WindowForm& form, const InputEvent& input) {
  const KitWindow& w = kit_.Window(handle);
  const ScreenRect inside = w.InsideRect();
  const int imageRow = w.scrollRow + kit_.LastMouseRow() - inside.top + 1;
  const int imageColumn = w.scrollColumn + kit_.LastMouseColumn() - inside.left + 1;
  if (input.action == MouseAction::Release) {
    dragField_ = -1;
    return kNotTaken;
  }
  if (input.action == MouseAction::Move) {
    if (dragField_ < 0 || dragSerial_ != form.serial) return kNotTaken;
    const FieldRecord& r = form.fields[static_cast<std::size_t>(dragField_)].record;
    const bool vertical = r.fieldType == static_cast<int>(FieldKind::VerticalScrollBar);
    const int code =
        SetScroll(handle, form, dragField_, vertical ? imageRow - r.row : imageColumn - r.column);
    return code == kNotTaken ? kConsumed : code;
  }
  if (input.button != MouseButton::Left) return kNotTaken;
  if (!inside.Contains(kit_.LastMouseRow(), kit_.LastMouseColumn())) return kNotTaken;
  const int index = FieldAt(form.fields, imageRow, imageColumn);
  if (index < 0) return kNotTaken;
  const FormField& f = form.fields[static_cast<std::size_t>(index)];
  if (f.Kind() == FieldKind::ClickArea) return Report(form, index, kEventClickArea);

  const bool entered = index != form.active;
  if (entered) Activate(handle, form, index);
  int code = kConsumed;
  switch (f.Kind()) {
    case FieldKind::Edit:
      // A click that enters a number leaves it ready to be typed over.
      if (!entered || !form.editor.Fresh()) {
        form.editor.Click(imageColumn - f.record.column);
        Paint(handle, form, index);
      }
      break;
    case FieldKind::ListBox: {
      const int row = imageRow - f.record.row;  // 1 for the first row inside the frame
      if (row >= 1 && row <= ListRows(f.record)) {
        code = ChooseRow(handle, form, index, f.record.firstRowShown + row);
      }
      break;
    }
    case FieldKind::VerticalScrollBar:
    case FieldKind::HorizontalScrollBar: {
      const bool vertical = f.Kind() == FieldKind::VerticalScrollBar;
      const int offset = vertical ? imageRow - f.record.row : imageColumn - f.record.column;
      const int value = ListValue(handle, form, index);
      if (offset == 0) {
        code = SetScroll(handle, form, index, value - 1);
      } else if (offset == f.record.width - 1) {
        code = SetScroll(handle, form, index, value + 1);
      } else {
        dragField_ = index;
        dragSerial_ = form.serial;
        code = SetScroll(handle, form, index, offset);
      }
      break;
    }
    default:
      code = Act(handle, form, index);
      break;
  }
  if (code == kConsumed && entered) code = Report(form, index, kEventFieldEntered);
  return code;
}

}  // namespace ohmara
