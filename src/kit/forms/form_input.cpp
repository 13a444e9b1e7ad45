// The keyboard in the current window's form: moving between fields, hot letters and typing.
#include "kit/core/keys.h"
#include "kit/forms/form_manager.h"
#include "kit/forms/form_navigation.h"
#include "kit/forms/forms.h"

namespace ohmara {
namespace {

using namespace keys;

}  // namespace

int FormManager::OfferInput(const InputEvent& input) {
  int handle = 0;
  WindowForm* form = InputForm(handle);
  if (form == nullptr) return kNotTaken;
  EnsureActive(handle, *form);
  int code = kNotTaken;
  if (input.kind == InputEvent::Kind::Key) {
    code = OfferKey(handle, *form, input.key);
  } else if (input.kind == InputEvent::Kind::Mouse) {
    code = OfferMouse(handle, *form, input);
  }
  kit_.RedrawWindow(handle);
  return code;
}

int FormManager::Report(const WindowForm& form, int index, int event) {
  lastField_ = form.fields[static_cast<std::size_t>(index)].record.fieldNumber;
  return event;
}

int FormManager::MoveTo(int handle, WindowForm& form, int index) {
  if (index < 0) return kNotTaken;
  if (index == form.active) return kConsumed;
  Activate(handle, form, index);
  return Report(form, index, kEventFieldEntered);
}

int FormManager::HotLetter(int handle, WindowForm& form, int letter) {
  const int index = HotLetterField(form.fields, form.active, letter);
  if (index < 0) return kNotTaken;
  const FormField& f = form.fields[static_cast<std::size_t>(index)];
  const bool entered = index != form.active;
  if (entered) Activate(handle, form, index);
  if (f.Pressable() || f.Kind() == FieldKind::CheckBox || f.Kind() == FieldKind::RadioButton) {
    return Act(handle, form, index);
  }
  return entered ? Report(form, index, kEventFieldEntered) : kConsumed;
}

int FormManager::OfferKey(int handle, WindowForm& form, int key) {
  const int active = form.active;
  if (active < 0) return kNotTaken;
  const FormField& f = form.fields[static_cast<std::size_t>(active)];
  if (const int letter = AltKeyCharacter(key)) return HotLetter(handle, form, letter);
  switch (key) {
    case kTab:
      return MoveTo(handle, form, NextField(form.fields, active, 1));
    case kShiftTab:
      return MoveTo(handle, form, NextField(form.fields, active, -1));
    case kEnter:
      if (f.Pressable()) return Act(handle, form, active);
      return MoveTo(handle, form, NextField(form.fields, active, 1));
    case kUp:
    case kDown: {
      const int step = key == kUp ? -1 : 1;
      if (f.Kind() == FieldKind::ListBox) {
        return ChooseRow(handle, form, active, ListValue(handle, form, active) + step);
      }
      return MoveTo(handle, form, FieldInNextRow(form.fields, active, step));
    }
    case kInsert:
      insert_ = !insert_;
      return kConsumed;
    default:
      break;
  }
  if (f.Kind() == FieldKind::Edit) return EditKey(handle, form, key);

  const int value = ListValue(handle, form, active);
  const int rows = ListRows(f.record);
  switch (key) {
    case ' ':
      return Act(handle, form, active);
    case kLeft:
      return MoveTo(handle, form, NextField(form.fields, active, -1));
    case kRight:
      return MoveTo(handle, form, NextField(form.fields, active, 1));
    default:
      break;
  }
  if (f.Kind() == FieldKind::ListBox) {
    switch (key) {
      case kPageUp:
        return ChooseRow(handle, form, active, value - rows);
      case kPageDown:
        return ChooseRow(handle, form, active, value + rows);
      case kHome:
        return ChooseRow(handle, form, active, 1);
      case kEnd:
        return ChooseRow(handle, form, active, ListLength(f.record));
      default:
        break;
    }
  }
  if (f.Kind() == FieldKind::VerticalScrollBar || f.Kind() == FieldKind::HorizontalScrollBar) {
    switch (key) {
      case kPageUp:
        return SetScroll(handle, form, active, value - 1);
      case kPageDown:
        return SetScroll(handle, form, active, value + 1);
      case kHome:
        return SetScroll(handle, form, active, 1);
      case kEnd:
        return SetScroll(handle, form, active, ScrollTrack(f.record));
      default:
        break;
    }
  }
  // Away from an edit field a plain letter is a hot letter.
  if (key > ' ' && key <= 255) return HotLetter(handle, form, key);
  return kNotTaken;
}

int FormManager::EditKey(int handle, WindowForm& form, int key) {
  const int active = form.active;
  switch (form.editor.Key(key, insert_)) {
    case FieldEditor::Outcome::Edited: {
      // Stored at once: whatever the program does next sees what was typed.
      const bool changed = StoreEdit(handle, form);
      Paint(handle, form, active);
      return changed ? Report(form, active, kEventFieldChanged) : kConsumed;
    }
    case FieldEditor::Outcome::Moved:
      Paint(handle, form, active);
      return kConsumed;
    case FieldEditor::Outcome::LeftFromStart: {
      const int code = MoveTo(handle, form, NextField(form.fields, active, -1));
      return code == kNotTaken ? kConsumed : code;
    }
    case FieldEditor::Outcome::RightFromEnd: {
      const int code = MoveTo(handle, form, NextField(form.fields, active, 1));
      return code == kNotTaken ? kConsumed : code;
    }
    case FieldEditor::Outcome::Ignored:
      break;
  }
  // A character the field refuses goes nowhere else, and the user hears that it was refused.
  if (key >= ' ' && key <= 255) {
    kit_.GetBackend().Beep();
    return kConsumed;
  }
  if (key == kBackspace) return kConsumed;
  return kNotTaken;
}

}  // namespace ohmara
