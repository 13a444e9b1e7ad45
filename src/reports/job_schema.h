#pragma once

#include <string>

namespace ohmara {

// What a job document may hold, made from the records' field tables so it cannot drift from
// the reader.

// Every key of every section, one to a line, with its type, its width in characters and the
// range of numbers that fit that width.
std::string JobKeysText();

// The document's JSON Schema (draft 2020-12). Texts longer than their field are cut, not
// refused, so the schema bounds only the numbers; the width of a fraction (1.23456 in a
// 6-character field) is checked by the reader alone.
std::string JobSchemaText();

}  // namespace ohmara
