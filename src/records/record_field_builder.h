#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/record_field.h"

namespace ohmara {

// "rows[3].watts"
inline std::string RowFieldName(int row, const char* field) {
  return "rows[" + std::to_string(row) + "]." + field;
}

}  // namespace ohmara
