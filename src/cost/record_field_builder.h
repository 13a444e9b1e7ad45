#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "report/record_field.h"

namespace ohmara {

// One entry of a cost worksheet's field table; offsets come from offsetof, so they cannot drift
// from the record.
inline RecordField MakeField(std::string name, std::size_t offset, std::size_t length,
                             FieldType type, std::uint8_t width) {
  return {std::move(name), static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(length),
          type, width};
}

// "rows[3].watts"
inline std::string RowFieldName(int row, const char* field) {
  return "rows[" + std::to_string(row) + "]." + field;
}

}  // namespace ohmara
