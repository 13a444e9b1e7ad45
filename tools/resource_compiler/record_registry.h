#pragma once

#include <string_view>

#include "records/record_field.h"

namespace ohmara {

// The field table of a record that forms may bind, by the record's type name
// ("AddressRecord"), or nothing when the compiler does not know it.
const RecordFields* FindRecordFields(std::string_view recordName);

// The names it knows, for messages.
std::string KnownRecordNames();

}  // namespace ohmara
