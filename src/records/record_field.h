#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ohmara {

enum class FieldType : std::uint8_t { Text, Int16, Int32, Single, Double, Currency };

// One field of a fixed-layout record, as forms and the report tool address it.
// Names are paths with 1-based indices: "squareFeet", "cookingUnitWatts[2]", "motors[3].amps",
// "rows[8].kwh", "descriptions[40]". A computed value that belongs to a schedule row is named
// under that row ("motors[3].watts"), wherever it sits in the record.
struct RecordField {
  std::string name;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;  // bytes in the record
  FieldType type = FieldType::Text;
  // Characters a user may type into the field: the width of its form field. For texts it
  // equals the length. Chosen so that no sum or product of the calculations can overflow.
  // 0 marks a value that the calculation computes and the user never types.
  std::uint8_t width = 0;
};

using RecordFields = std::vector<RecordField>;

// One entry of a field table; offsets come from offsetof, so they cannot drift from the record.
inline RecordField MakeField(std::string name, std::size_t offset, std::size_t length,
                             FieldType type, std::uint8_t width) {
  return {std::move(name), static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(length),
          type, width};
}

// A text field: typed in as many characters as it holds.
inline RecordField MakeTextField(std::string name, std::size_t offset, std::size_t length) {
  return MakeField(std::move(name), offset, length, FieldType::Text,
                   static_cast<std::uint8_t>(length));
}

const RecordField* FindField(const RecordFields& fields, std::string_view name);

}  // namespace ohmara
