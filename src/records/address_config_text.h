#pragma once

#include <string>
#include <string_view>

#include "records/address_record.h"

namespace ohmara {

// homevolt.cfg: one line of the nine address lines, each in double quotes with its 35 bytes as
// held (trailing blanks and code 0 included), separated by commas, ended by CR LF: 343 bytes.
inline constexpr std::size_t kAddressConfigSize = 343;

// The file's bytes for the record. The format has no escape for a double quote, and one inside
// a line would end that field early and shift every later line when read back, so it is
// written as an apostrophe.
std::string AddressConfigText(const AddressRecord& record);

struct AddressConfigRead {
  AddressRecord record{};  // the lines read; the others code 0, as with no file at all
  int linesRead = 0;       // 9 for a sound file
};

// Reads the quoted fields in order, each fitted to 35 characters (padded with blanks or cut).
// A damaged file (too few fields, a missing quote, junk, nothing at all) keeps the lines read
// before the damage. Blanks and tabs around the commas are tolerated.
AddressConfigRead ParseAddressConfig(std::string_view text);

}  // namespace ohmara
