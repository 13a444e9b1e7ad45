#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/template.h"
#include "resources/screen_definition_file.h"

namespace ohmara {

// How a field's value sits in the bound record, by its data type.
enum class ValueKind { Text, Int16, Int32, Single, Double, Currency };

// The kind of data types 1 to 32; any other type ends the program with "TYPE Error".
ValueKind ValueKindOf(int dataType);
bool IsNumericKind(ValueKind kind);

// A field's value in its window's record. Records are packed, so every access copies bytes;
// a value that does not lie wholly inside the record ends the program (a bad form entry).
class FieldValue {
 public:
  FieldValue(std::span<std::byte> record, const FieldRecord& field, int window);

  ValueKind Kind() const { return kind_; }
  // The value's bytes as they stand now.
  std::string Bytes() const;

  // Texts: value-length characters, code 0 read as a blank. Numbers: "".
  std::string Text() const;
  // Numbers as stored; a text reads as a number a person typed.
  double Number() const;
  TemplateValue AsTemplateValue() const;

  // Stores a text space-padded or cut to the value length.
  void StoreText(std::string_view text);
  // Stores a number, brought to the nearest value the kind can hold (integers round halves to
  // even); a text field takes its shortest digits.
  void StoreNumber(double value);

 private:
  std::byte* At() const { return record_.data() + offset_; }

  std::span<std::byte> record_;
  ValueKind kind_;
  std::size_t offset_ = 0;
  std::size_t length_ = 0;
};

// A number read from what a person typed: blanks, a sign, digits and one point; anything after
// that is ignored, and nothing readable is 0.
double ReadTypedNumber(std::string_view text);

// The template a numeric edit field shows its value through: "#" over the width, "." as many
// characters from the right end as the field has decimals.
std::string NumericFieldTemplate(int width, int decimals);

// A number's shortest text, without the blank a positive number starts with.
std::string PlainNumberText(const TemplateValue& value);

// The text a numeric edit field shows (longer than the width when the value overflows).
std::string NumericFieldText(const FieldValue& value, int width, int decimals);

}  // namespace ohmara
