#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ohmara {

// The masks of data types 11 to 32: 11 to 17 are the kit's own, 18 to 32 are free for the
// application to register. An unregistered type takes any character, as type 1.
class FieldMasks {
 public:
  FieldMasks();
  // Types outside 18 to 32 are left as they are.
  void Register(int dataType, std::string_view mask);
  // The mask of a data type, empty when it has none.
  std::string_view MaskOf(int dataType) const;

 private:
  std::array<std::string, 33> masks_;
};

// What an edit field of one data type lets the user type, and how its text is shown.
class FieldRules {
 public:
  FieldRules(int dataType, const FieldMasks& masks);

  bool Numeric() const { return dataType_ >= 6 && dataType_ <= 10; }
  bool Masked() const { return !mask_.empty(); }
  // A masked field's literal positions are shown in place and skipped while typing.
  bool Editable(int position) const;
  // The byte stored for a key typed at the position, 0 when the key is refused there.
  unsigned char Accept(int position, int key) const;
  // The text as it is shown and stored: case rules applied, literals in place.
  std::string Shape(std::string text) const;

 private:
  int dataType_;
  std::string mask_;
};

}  // namespace ohmara
