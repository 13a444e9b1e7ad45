#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "records/record_field.h"

namespace ohmara {

// Reading worksheet documents into fixed-layout records and writing records back as JSON, driven
// by the records' field tables.

// Stores one worksheet section of a document ("demand": {...}) into the record as a user typing
// the values would: texts padded or cut to their width, numbers converted to the field's type.
// Only input fields can be given. Gives an empty text on success, else a message naming the key.
std::string StoreSection(unsigned char* record, const RecordFields& fields,
                         const nlohmann::json& section, const std::string& sectionName);

// The record as a JSON object under the field names: schedule rows as arrays of objects, texts
// exactly as stored (code 0 as \u0000), currency as its exact decimal value, floating values with
// enough digits to read back the same value.
std::string RecordJson(const unsigned char* record, const RecordFields& fields);

}  // namespace ohmara
