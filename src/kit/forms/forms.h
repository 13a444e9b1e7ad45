#pragma once

// The kit's form operations as the application calls them, acting on the current kit and its
// current window. A form is loaded into a window the program has opened and bound to a record
// (SetFormBuffer, then LoadForm, then RedrawForm once the record is filled); typing into it
// inside GetEvent changes the record's bytes at once, so the record is up to date whenever
// GetEvent returns.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ohmara {

// Form events of GetEvent(0); LastFormField tells the field.
constexpr int kEventFieldEntered = 30;   // a field became the active one
constexpr int kEventFieldChanged = 31;   // typing changed an edit field's value in the record
constexpr int kEventButtonPressed = 32;  // push, framed or raised button
constexpr int kEventCheckBoxToggled = 33;
constexpr int kEventRadioChosen = 34;  // the group's value is now the button's position
constexpr int kEventClickArea = 35;
constexpr int kEventScrollBarMoved = 36;  // the value is the thumb's place on the track, from 1
constexpr int kEventListRowChosen = 37;   // the value is the row, from 1

// Binds the current window's form to a record; the record must outlive the window. Without a
// window (a stored screen that was not found) the form operations do nothing.
void SetFormBuffer(std::span<std::byte> record);
template <typename Record>
void SetFormBuffer(Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>, "forms address records by byte offset");
  SetFormBuffer(std::as_writable_bytes(std::span<Record, 1>(&record, 1)));
}

// Reads form `number` of the screen-definition file into the window; LastLoadStatus tells 0,
// 53 (no file) or 63 (no entry). The window's earlier fields are released first.
void LoadForm(std::string_view fileName, int number, int window);
void RedrawForm();
void RedrawField(int field);
// Greater than 0: reached by Tab and the mouse; 0: shown but passed over; negative: not shown.
void SetFieldEnabled(int field, int enabled);

int LastFormField();
// The current window's active field, 0 when none.
int ActiveFormField();
// The five text lists (1 to 5) that list boxes show.
void SetFormList(int list, std::vector<std::string> rows);
// A mask for data types 18 to 32 (mask characters X A a N 9 # L, others literal).
void RegisterFieldMask(int dataType, std::string_view mask);

}  // namespace ohmara
