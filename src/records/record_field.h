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

// Field tables are built with FieldTable (record_field_builder.h).
const RecordField* FindField(const RecordFields& fields, std::string_view name);

}  // namespace ohmara
