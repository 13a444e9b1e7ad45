#pragma once

// Building a record's field table from member pointers: each field's offset, length and type
// come from the member itself, so a table cannot drift from its record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/currency.h"
#include "base/fatal.h"
#include "records/record_field.h"

namespace ohmara {

// The field type of a member's C++ type; a type not listed here does not compile.
template <typename T>
struct FieldTypeOf;
template <std::size_t N>
struct FieldTypeOf<char[N]> {
  static constexpr FieldType value = FieldType::Text;
};
template <>
struct FieldTypeOf<std::int16_t> {
  static constexpr FieldType value = FieldType::Int16;
};
template <>
struct FieldTypeOf<std::int32_t> {
  static constexpr FieldType value = FieldType::Int32;
};
template <>
struct FieldTypeOf<float> {
  static constexpr FieldType value = FieldType::Single;
};
template <>
struct FieldTypeOf<double> {
  static constexpr FieldType value = FieldType::Double;
};
template <>
struct FieldTypeOf<Currency> {
  static constexpr FieldType value = FieldType::Currency;
};

// Where a member lies in its record, in bytes (offsetof for a member pointer).
template <typename Record, typename Member>
std::size_t MemberOffset(Member Record::*member) {
  static const Record probe{};
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                  reinterpret_cast<const char*>(&probe));
}

// The width of a text typed in as many characters as it holds.
inline constexpr int kTextLength = -1;

// The fields of one record, in the order added. Indices count from 0 here; the names say what
// the forms call them ("motors[1].amps").
template <typename Record>
class FieldTable {
 public:
  // A member; width is the characters a user may type (0: computed, kTextLength for a text).
  template <typename Member>
  void Add(std::string name, Member Record::*member, int width = kTextLength) {
    Push<Member>(std::move(name), MemberOffset(member), width);
  }
  // Element `index` of an array member.
  template <typename Element, std::size_t N>
  void AddElement(std::string name, Element (Record::*array)[N], std::size_t index,
                  int width = kTextLength) {
    Check(index < N, name);
    Push<Element>(std::move(name), MemberOffset(array) + index * sizeof(Element), width);
  }
  // A member of row `index` of an array of rows.
  template <typename Row, std::size_t N, typename Member>
  void AddInRow(std::string name, Row (Record::*rows)[N], std::size_t index, Member Row::*member,
                int width = kTextLength) {
    Check(index < N, name);
    Push<Member>(std::move(name), MemberOffset(rows) + index * sizeof(Row) + MemberOffset(member),
                 width);
  }

  RecordFields Take() { return std::move(fields_); }

 private:
  static void Check(bool fits, const std::string& name) {
    if (!fits) Fatal("The field " + name + " lies beyond its array");
  }
  template <typename Member>
  void Push(std::string name, std::size_t offset, int width) {
    constexpr FieldType type = FieldTypeOf<Member>::value;
    if (width == kTextLength) {
      if (type != FieldType::Text) Fatal("The field " + name + " is no text: give its width");
      width = static_cast<int>(sizeof(Member));
    }
    fields_.push_back({std::move(name), static_cast<std::uint16_t>(offset),
                       static_cast<std::uint16_t>(sizeof(Member)), type,
                       static_cast<std::uint8_t>(width)});
  }

  RecordFields fields_;
};

// "rows[3].watts"
inline std::string RowFieldName(int row, const char* field) {
  return "rows[" + std::to_string(row) + "]." + field;
}

}  // namespace ohmara
