// LoadForm: a form entry of the screen-definition file read into a window's field slots.
#include "base/fatal.h"
#include "base/template.h"
#include "kit/forms/form_manager.h"

namespace ohmara {
namespace {

// Numbers in these messages read as the program has always printed them: a sign position,
// then the digits ("Button 3 is already in use in Window 2").
std::string Numbered(int value) { return FormatNumber(static_cast<std::int16_t>(value)); }

}  // namespace

void FormManager::LoadForm(std::string_view fileName, int number, int window) {
  const Loaded<Form> loaded = LoadFormEntry(fileName, number);
  kit_.SetLoadStatus(static_cast<int>(loaded.status));
  if (loaded.status != LoadStatus::Ok) {
    // The window is left without fields.
    LoadForm(Form{}, window);
    return;
  }
  LoadForm(loaded.entry, window);
}

void FormManager::LoadForm(const Form& entry, int window) {
  WindowForm* form = FormOf(window);
  // A stored screen that was not found leaves no window: the form is not shown either.
  if (form == nullptr) return;
  // The window's earlier fields give their slots back; the bound record stays.
  form->fields.clear();
  form->drawn = false;
  form->active = -1;
  dragField_ = -1;
  if (entry.fields.empty()) return;
  if ((kit_.Window(window).options & kOptionResizable) != 0) {
    Fatal("Cannot open button in re-sizable window");
  }
  const int free = slots_ - SlotsInUse();
  for (std::size_t place = 0; place < entry.fields.size(); ++place) {
    FormField field;
    field.record = entry.fields[place];
    const int f = field.record.fieldNumber;
    if (IndexOf(*form, f) >= 0) {
      Fatal("Button" + Numbered(f) + " is already in use in Window" + Numbered(window));
    }
    if (static_cast<int>(place) >= free) {
      Fatal("Out of handles at button" + Numbered(static_cast<int>(place) + 1) + " in window" +
            Numbered(window));
    }
    field.record.window = static_cast<std::int16_t>(window);
    field.record.redrawMark = 0;
    // Radio and push buttons sharing a group count their places in field order.
    if (field.record.group != 0 && (field.Pressable() || field.Kind() == FieldKind::RadioButton)) {
      for (const FormField& earlier : form->fields) {
        if (earlier.record.group == field.record.group &&
            (earlier.Pressable() || earlier.Kind() == FieldKind::RadioButton)) {
          ++field.groupPosition;
        }
      }
    }
    form->fields.push_back(std::move(field));
  }
}

}  // namespace ohmara
