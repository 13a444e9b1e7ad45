#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/forms/form_manager.h"
#include "kit/forms/forms.h"
#include "kit_fixture.h"

namespace ohmara::form_test {

using namespace keys;
constexpr int kAltA = AltLetter('A');
constexpr int kAltC = AltLetter('C');

constexpr int kNormal = 0x1F;
constexpr int kActive = 0x70;

// A field record with the usual defaults: enabled, colours kNormal and kActive.
inline FieldRecord Field(int number, FieldKind kind, int row, int column, int width,
                         int dataType = 6, int offset = 0, int length = 2) {
  FieldRecord f;
  f.fieldNumber = static_cast<std::int16_t>(number);
  f.fieldType = static_cast<std::int16_t>(kind);
  f.row = static_cast<std::int16_t>(row);
  f.column = static_cast<std::int16_t>(column);
  f.width = static_cast<std::int16_t>(width);
  f.dataType = static_cast<std::int16_t>(dataType);
  f.valueOffset = static_cast<std::int16_t>(offset);
  f.valueLength = static_cast<std::int16_t>(length);
  f.normalColour = kNormal;
  f.activeColour = kActive;
  f.enabled = 1;
  return f;
}

inline FieldRecord Edit(int number, int row, int column, int width, int dataType, int offset,
                        int length, int decimals = 0) {
  FieldRecord f = Field(number, FieldKind::Edit, row, column, width, dataType, offset, length);
  f.secondSize = static_cast<std::int16_t>(decimals);
  return f;
}

inline FieldRecord Captioned(FieldRecord f, std::string_view caption, char hot = 0, int group = 0) {
  f.caption = std::string(caption);
  f.caption.resize(FieldRecord::kCaptionSize, ' ');
  f.hotLetter = static_cast<unsigned char>(hot);
  f.group = static_cast<std::int16_t>(group);
  return f;
}

// A kit with the form manager, a window at screen row 3, column 5 (its inside starts at row 4,
// column 6) and a record of 128 bytes bound to it.
class FormTest : public KitTest {
 protected:
  static constexpr int kTop = 4, kLeftColumn = 6;  // the screen cell of the image's (1, 1)

  std::array<std::byte, 128> record{};

  void SetUp() override { InitForms(); }

  // Opens window 1 with rows x columns inside (shown rows x columns, or less), loads the fields
  // and draws the form.
  void Open(const std::vector<FieldRecord>& fields, int rows = 10, int columns = 60,
            int shownRows = 0, int shownColumns = 0) {
    OpenWindow(1, rows + 2, columns + 2, 0x1F, 1, 0, 0, 581);
    ShowWindow(1, 3, 5, shownRows > 0 ? shownRows + 2 : 0, shownColumns > 0 ? shownColumns + 2 : 0);
    SetFormBuffer(record);
    kit.Forms().LoadForm(Form{fields}, 1);
    RedrawForm();
  }

  // Runs GetEvent over the script so far and gives the codes it returned; the headless backend
  // ends the last wait when the script has run out.
  std::vector<int> Run() {
    std::vector<int> codes;
    try {
      for (;;) codes.push_back(GetEvent(kWaitEvent));
    } catch (const FatalError&) {
      throw;
    } catch (const std::runtime_error&) {
    }
    return codes;
  }
  std::vector<int> Type(std::string_view keys) {
    backend.Keys(keys);
    return Run();
  }
  std::vector<int> Press(const std::vector<int>& keys) {
    for (int key : keys) backend.Key(key);
    return Run();
  }

  template <typename T>
  T Value(int offset) const {
    T value;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
  }
  template <typename T>
  void SetValue(int offset, T value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
  }
  std::string Bytes(int offset, int length) const {
    return std::string(reinterpret_cast<const char*>(record.data() + offset),
                       static_cast<std::size_t>(length));
  }
  void SetBytes(int offset, std::string_view bytes) {
    std::memcpy(record.data() + offset, bytes.data(), bytes.size());
  }

  // The screen text of a field at image row and column.
  std::string Shown(int row, int column, int length) const {
    return Text(kTop + row - 1, kLeftColumn + column - 1, length);
  }
  Cell ShownAt(int row, int column) const { return At(kTop + row - 1, kLeftColumn + column - 1); }
  void ClickOn(int row, int column) { backend.Click(kTop + row - 1, kLeftColumn + column - 1); }
};

}  // namespace ohmara::form_test
