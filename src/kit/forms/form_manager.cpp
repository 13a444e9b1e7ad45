// The form manager's forms and how they are drawn: binding, redrawing, enabling, the active
// field and the cursor.
#include "kit/forms/form_manager.h"

#include <algorithm>

#include "base/fatal.h"
#include "kit/forms/form_colours.h"
#include "kit/forms/form_navigation.h"
#include "kit/forms/form_values.h"

namespace ohmara {
namespace {

bool SamePlace(const PictureCell& a, const PictureCell& b) {
  return a.row == b.row && a.column == b.column;
}

bool Contains(const FieldPicture& picture, const PictureCell& cell) {
  return std::any_of(picture.begin(), picture.end(),
                     [&](const PictureCell& p) { return SamePlace(p, cell); });
}

bool InImage(const KitWindow& w, int row, int column) {
  return row >= 1 && row <= w.imageRows && column >= 1 && column <= w.imageColumns;
}

}  // namespace

FormManager::FormManager(WindowKit& kit) : kit_(kit) { Init(kit.Capacities().formFields); }

void FormManager::Init(int slots) {
  slots_ = std::max(slots, 0);
  forms_.clear();
  lastField_ = 0;
  dragField_ = -1;
}

FormManager::WindowForm* FormManager::FormOf(int handle) {
  if (!kit_.IsOpen(handle)) return nullptr;
  const auto index = static_cast<std::size_t>(handle);
  if (forms_.size() <= index) forms_.resize(index + 1);
  WindowForm& form = forms_[index];
  const std::uint64_t serial = kit_.Window(handle).serial;
  if (form.serial != serial) {
    // A window closed since: its fields and record go with it.
    form = WindowForm{};
    form.serial = serial;
  }
  return &form;
}

int FormManager::SlotsInUse() {
  int used = 0;
  for (int handle = 1; handle < static_cast<int>(forms_.size()); ++handle) {
    if (WindowForm* form = FormOf(handle)) {
      used += static_cast<int>(form->fields.size());
    } else {
      forms_[static_cast<std::size_t>(handle)] = WindowForm{};
    }
  }
  return used;
}

FormManager::WindowForm* FormManager::InputForm(int& handle) {
  handle = kit_.CurrentWindow();
  if (handle == 0 || kit_.TopWindow() != handle || kit_.InModal()) return nullptr;
  WindowForm* form = FormOf(handle);
  if (form == nullptr || !form->drawn || form->fields.empty()) return nullptr;
  return form;
}

int FormManager::IndexOf(const WindowForm& form, int fieldNumber) const {
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    if (form.fields[i].record.fieldNumber == fieldNumber) return static_cast<int>(i);
  }
  return -1;
}

FieldValue FormManager::ValueOf(WindowForm& form, int index, int handle) {
  if (!form.bound) {
    Fatal("The form in window " + std::to_string(handle) + " has no record (SetFormBuffer)");
  }
  return FieldValue(form.record, form.fields[static_cast<std::size_t>(index)].record, handle);
}

void FormManager::SetFormBuffer(std::span<std::byte> record) {
  const int handle = kit_.CurrentWindow();
  WindowForm* form = FormOf(handle);
  if (form == nullptr) return;  // no window: a stored screen that was not found
  form->record = record;
  form->bound = true;
  if (form->active >= 0) StartEdit(handle, *form);
}

void FormManager::SetList(int list, std::vector<std::string> rows) {
  if (list >= 1 && list <= static_cast<int>(lists_.size())) {
    lists_[static_cast<std::size_t>(list - 1)] = std::move(rows);
  }
}

int FormManager::ActiveField() {
  WindowForm* form = FormOf(kit_.CurrentWindow());
  if (form == nullptr || form->active < 0) return 0;
  return form->fields[static_cast<std::size_t>(form->active)].record.fieldNumber;
}

void FormManager::RedrawForm() {
  const int handle = kit_.CurrentWindow();
  WindowForm* form = FormOf(handle);
  if (form == nullptr || form->fields.empty()) return;
  form->drawn = true;
  for (int i = 0; i < static_cast<int>(form->fields.size()); ++i) Paint(handle, *form, i);
  EnsureActive(handle, *form);
  kit_.RedrawWindow(handle);
}

void FormManager::RedrawField(int field) {
  const int handle = kit_.CurrentWindow();
  WindowForm* form = FormOf(handle);
  if (form == nullptr) return;
  const int index = IndexOf(*form, field);
  if (index < 0) return;
  Paint(handle, *form, index);
  kit_.RedrawWindow(handle);
}

void FormManager::SetFieldEnabled(int field, int enabled) {
  const int handle = kit_.CurrentWindow();
  WindowForm* form = FormOf(handle);
  if (form == nullptr) return;
  const int index = IndexOf(*form, field);
  if (index < 0) return;
  form->fields[static_cast<std::size_t>(index)].record.enabled = static_cast<std::int16_t>(enabled);
  if (!form->drawn) return;
  Paint(handle, *form, index);
  EnsureActive(handle, *form);
  kit_.RedrawWindow(handle);
}

// --- Drawing -------------------------------------------------------------------------------

std::string FormManager::EditText(int handle, WindowForm& form, int index) {
  const FieldRecord& r = form.fields[static_cast<std::size_t>(index)].record;
  const FieldValue value = ValueOf(form, index, handle);
  if (index == form.active && !(form.editor.Fresh() && IsNumericKind(value.Kind()))) {
    return form.editor.Text();
  }
  if (IsNumericKind(value.Kind())) return NumericFieldText(value, r.width, r.secondSize);
  std::string text = value.Text();
  text.resize(static_cast<std::size_t>(std::max<int>(r.width, 0)), ' ');
  return FieldRules(r.dataType, masks_).Shape(std::move(text));
}

FieldPicture FormManager::Picture(int handle, WindowForm& form, int index) {
  const FormField& f = form.fields[static_cast<std::size_t>(index)];
  if (!f.Shown()) return {};
  const FieldRecord& r = f.record;
  const FieldColours colours =
      DisplayFieldColours(r.normalColour, r.activeColour, kit_.IsMonochrome());
  FieldLook look;
  look.normal = colours.normal;
  look.active = colours.active;
  look.isActive = index == form.active;
  look.shadowColour = ButtonShadowColour(kit_.Window(handle).colour, kit_.IsMonochrome());
  switch (f.Kind()) {
    case FieldKind::Edit:
      if (index == form.active && ValueOf(form, index, handle).Bytes() != form.snapshot) {
        StartEdit(handle, form);  // the program changed the value: show what it holds now
      }
      look.text = EditText(handle, form, index);
      break;
    case FieldKind::CheckBox:
      look.set = ValueOf(form, index, handle).Number() != 0;
      break;
    case FieldKind::RadioButton:
      look.set = ValueOf(form, index, handle).Number() == f.groupPosition;
      break;
    case FieldKind::VerticalScrollBar:
    case FieldKind::HorizontalScrollBar:
      look.value = ListValue(handle, form, index);
      break;
    case FieldKind::ListBox:
      look.value = ListValue(handle, form, index);
      if (r.group >= 1 && r.group <= static_cast<int>(lists_.size())) {
        look.rows = lists_[static_cast<std::size_t>(r.group - 1)];
      }
      look.firstRow = r.firstRowShown;
      break;
    default:
      if (f.HasValue()) ValueOf(form, index, handle);  // a bad data type ends the program here
      break;
  }
  return DrawField(r, look);
}

void FormManager::PutPicture(KitWindow& w, FormField& f, const FieldPicture& picture,
                             FieldPicture& uncovered) {
  // What the field no longer covers shows again what lay beneath it; what it newly covers is
  // kept for later.
  FieldPicture beneath;
  for (const PictureCell& saved : f.beneath) {
    if (Contains(picture, saved)) {
      beneath.push_back(saved);
    } else {
      w.ImageAt(saved.row - 1, saved.column - 1) = saved.cell;
      uncovered.push_back(saved);
    }
  }
  for (const PictureCell& p : picture) {
    if (!InImage(w, p.row, p.column) || Contains(beneath, p)) continue;
    beneath.push_back({p.row, p.column, w.ImageAt(p.row - 1, p.column - 1)});
  }
  f.beneath = std::move(beneath);
  for (const PictureCell& p : picture) {
    if (InImage(w, p.row, p.column)) w.ImageAt(p.row - 1, p.column - 1) = p.cell;
  }
}

void FormManager::Paint(int handle, WindowForm& form, int index) {
  const FieldPicture picture = Picture(handle, form, index);
  FieldPicture uncovered;
  PutPicture(kit_.MutableWindow(handle), form.fields[static_cast<std::size_t>(index)], picture,
             uncovered);
  if (uncovered.empty()) return;
  // A shorter picture (a number back within its width, a hidden field) may uncover cells of a
  // neighbour it had drawn over: the neighbour is drawn again.
  for (int i = 0; i < static_cast<int>(form.fields.size()); ++i) {
    FormField& other = form.fields[static_cast<std::size_t>(i)];
    if (i == index || !other.Shown()) continue;
    const ScreenRect area = FieldArea(other.record);
    const bool touched = std::any_of(uncovered.begin(), uncovered.end(),
                                     [&](const auto& c) { return area.Contains(c.row, c.column); });
    if (!touched) continue;
    FieldPicture ignored;
    PutPicture(kit_.MutableWindow(handle), other, Picture(handle, form, i), ignored);
  }
}

void FormManager::PaintGroup(int handle, WindowForm& form, int index) {
  const FieldRecord& r = form.fields[static_cast<std::size_t>(index)].record;
  for (int i = 0; i < static_cast<int>(form.fields.size()); ++i) {
    const FieldRecord& other = form.fields[static_cast<std::size_t>(i)].record;
    if (i == index || (r.group != 0 && other.group == r.group && other.fieldType == r.fieldType)) {
      Paint(handle, form, i);
    }
  }
}

// --- The active field ----------------------------------------------------------------------

void FormManager::StartEdit(int handle, WindowForm& form) {
  const FormField& f = form.fields[static_cast<std::size_t>(form.active)];
  if (f.Kind() != FieldKind::Edit) return;
  const FieldRecord& r = f.record;
  const FieldValue value = ValueOf(form, form.active, handle);
  const FieldRules rules(r.dataType, masks_);
  const int width = std::max<int>(r.width, 0);
  std::string editable;
  bool fresh = false;
  if (IsNumericKind(value.Kind())) {
    // Edited as it is shown, from the left so that digits can follow; a number too wide for
    // its field is edited in its shortest form.
    editable = NumericFieldText(value, width, r.secondSize);
    if (static_cast<int>(editable.size()) > width) {
      editable = PlainNumberText(value.AsTemplateValue());
    }
    editable.erase(0, std::min(editable.find_first_not_of(' '), editable.size()));
    fresh = true;
  } else {
    editable = value.Text();
    editable.resize(static_cast<std::size_t>(width), ' ');
    editable = rules.Shape(std::move(editable));
  }
  form.editor.Start(rules, width, std::move(editable), fresh);
  form.snapshot = value.Bytes();
}

bool FormManager::StoreEdit(int handle, WindowForm& form) {
  FieldValue value = ValueOf(form, form.active, handle);
  const std::string before = value.Bytes();
  if (IsNumericKind(value.Kind())) {
    value.StoreNumber(ReadTypedNumber(form.editor.Text()));
  } else {
    value.StoreText(form.editor.Text());
  }
  form.snapshot = value.Bytes();
  return form.snapshot != before;
}

void FormManager::Activate(int handle, WindowForm& form, int index) {
  const int previous = form.active;
  form.active = index;
  if (previous >= 0 && previous != index) Paint(handle, form, previous);
  if (index < 0) return;
  const FormField& f = form.fields[static_cast<std::size_t>(index)];
  if (previous != index) StartEdit(handle, form);
  kit_.SetHelpContext(f.record.helpNumber);
  Paint(handle, form, index);
  ScrollIntoView(handle, f);
}

void FormManager::EnsureActive(int handle, WindowForm& form) {
  if (form.active >= 0 && form.fields[static_cast<std::size_t>(form.active)].Reachable()) return;
  const int next = NextField(form.fields, form.active, 1);
  if (next != form.active) Activate(handle, form, next);
}

void FormManager::ScrollIntoView(int handle, const FormField& field) {
  const KitWindow& w = kit_.Window(handle);
  if (!w.shown) return;
  const ScreenRect inside = w.InsideRect();
  const ScreenRect area = FieldArea(field.record);
  if (inside.Empty() || area.Empty()) return;
  auto into = [](int scroll, int first, int last, int shown) {
    // first and last count from 0; a field larger than the view shows its start.
    if (last >= scroll + shown) scroll = last - shown + 1;
    if (first < scroll) scroll = first;
    return std::max(scroll, 0);
  };
  const int row = into(w.scrollRow, area.top - 1, area.bottom - 1, inside.Rows());
  const int column = into(w.scrollColumn, area.left - 1, area.right - 1, inside.Columns());
  if (row != w.scrollRow || column != w.scrollColumn) kit_.ScrollWindow(handle, row, column);
}

void FormManager::BeforeWait() {
  int handle = 0;
  WindowForm* form = InputForm(handle);
  bool show = false;
  int row = 1, column = 1;
  if (form != nullptr) {
    const int before = form->active;
    EnsureActive(handle, *form);
    if (form->active != before) kit_.RedrawWindow(handle);
    if (form->active >= 0) {
      const FormField& f = form->fields[static_cast<std::size_t>(form->active)];
      const KitWindow& w = kit_.Window(handle);
      const ScreenRect inside = w.InsideRect();
      row = inside.top + f.record.row - 1 - w.scrollRow;
      column = inside.left + f.record.column - 1 + form->editor.Cursor() - w.scrollColumn;
      show = f.Kind() == FieldKind::Edit && f.record.width > 0 && inside.Contains(row, column);
    }
  }
  if (show) {
    kit_.SetCursor(row, column, true);
    cursorShown_ = true;
  } else if (cursorShown_) {
    kit_.SetCursor(1, 1, false);
    cursorShown_ = false;
  }
}

}  // namespace ohmara
