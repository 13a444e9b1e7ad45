#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/window_kit.h"
#include "kit/forms/form_field.h"
#include "kit/forms/form_field_editor.h"
#include "kit/forms/form_field_rules.h"
#include "resources/screen_definition_file.h"

namespace ohmara {

class FieldValue;

// The form manager: forms loaded into windows, each bound to a record whose bytes its fields
// read and write, and the editing of the current window's form inside GetEvent. Form
// operations act on the current window, as the kit's other output does.
class FormManager : public EventClient {
 public:
  explicit FormManager(WindowKit& kit);

  // Drops every form and makes the field table this many slots large.
  void Init(int slots);
  int SlotsInUse();

  void SetFormBuffer(std::span<std::byte> record);
  // Reads the form from the screen-definition file into the window and sets the kit's load
  // status. Bad form entries end the program.
  void LoadForm(std::string_view fileName, int number, int window);
  // The same for a form entry already read.
  void LoadForm(const Form& form, int window);
  void RedrawForm();
  void RedrawField(int field);
  void SetFieldEnabled(int field, int enabled);

  // The current window's active field, 0 when none.
  int ActiveField();
  // The field of the last form event.
  int LastField() const { return lastField_; }
  // The five text lists that list boxes show (list 1 to 5).
  void SetList(int list, std::vector<std::string> rows);
  void RegisterMask(int dataType, std::string_view mask) { masks_.Register(dataType, mask); }

  int OfferInput(const InputEvent& input) override;
  void BeforeWait() override;

 private:
  struct WindowForm {
    std::uint64_t serial = 0;  // the window the form belongs to
    std::span<std::byte> record;
    bool bound = false;
    std::vector<FormField> fields;
    bool drawn = false;  // RedrawForm has drawn it
    int active = -1;
    FieldEditor editor;
    std::string snapshot;  // the active edit field's value as the editor last saw it
  };

  // The form of an open window (empty when it has none); forms of closed windows are dropped.
  WindowForm* FormOf(int handle);
  // The form that takes input: the current window's, when it is shown on top and drawn.
  WindowForm* InputForm(int& handle);
  int IndexOf(const WindowForm& form, int fieldNumber) const;
  FieldValue ValueOf(WindowForm& form, int index, int handle);

  // Drawing.
  void Paint(int handle, WindowForm& form, int index);
  FieldPicture Picture(int handle, WindowForm& form, int index);
  void PutPicture(KitWindow& window, FormField& field, const FieldPicture& picture,
                  FieldPicture& uncovered);
  std::string EditText(int handle, WindowForm& form, int index);
  void PaintGroup(int handle, WindowForm& form, int index);

  // The active field.
  void Activate(int handle, WindowForm& form, int index);
  void EnsureActive(int handle, WindowForm& form);
  void StartEdit(int handle, WindowForm& form);
  void ScrollIntoView(int handle, const FormField& field);
  bool StoreEdit(int handle, WindowForm& form);

  // Input.
  int OfferKey(int handle, WindowForm& form, int key);
  int EditKey(int handle, WindowForm& form, int key);
  int OfferMouse(int handle, WindowForm& form, const InputEvent& input);
  int MoveTo(int handle, WindowForm& form, int index);
  int HotLetter(int handle, WindowForm& form, int letter);
  int Act(int handle, WindowForm& form, int index);
  int ChooseRow(int handle, WindowForm& form, int index, int row);
  int SetScroll(int handle, WindowForm& form, int index, int value);
  int Report(const WindowForm& form, int index, int event);
  // A list box's chosen row or a scroll bar's place (0 for a field without a value).
  int ListValue(int handle, WindowForm& form, int index);
  int ListLength(const FieldRecord& field) const;

  WindowKit& kit_;
  int slots_ = 0;
  std::vector<WindowForm> forms_;  // by window handle
  FieldMasks masks_;
  std::array<std::vector<std::string>, 5> lists_;
  bool insert_ = true;
  int lastField_ = 0;
  bool cursorShown_ = false;
  int dragField_ = -1;            // the scroll bar the left button was pressed on, in the form of
  std::uint64_t dragSerial_ = 0;  // this window
};

}  // namespace ohmara
