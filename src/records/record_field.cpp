#include "records/record_field.h"

#include <algorithm>

namespace ohmara {

const RecordField* FindField(const RecordFields& fields, std::string_view name) {
  auto it = std::find_if(fields.begin(), fields.end(),
                         [&](const RecordField& f) { return f.name == name; });
  return it == fields.end() ? nullptr : &*it;
}

}  // namespace ohmara
