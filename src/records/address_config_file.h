#pragma once

#include <string>

#include "records/address_record.h"

namespace ohmara {

inline constexpr const char* kAddressConfigFileName = "homevolt.cfg";

// A sound file is 343 bytes; a longer one is damaged or not ours, and only this much of its
// start is read, so a huge file costs no memory.
inline constexpr std::size_t kAddressConfigReadLimit = 64 * 1024;

// Start-up: when the file can be opened, its lines replace the record (lines it cannot read
// become code 0) and the result is true. Without a file the record is left alone and nothing is
// created.
bool ReadAddressConfig(const std::string& path, AddressRecord& record);

// Saves the record, replacing the old file only once the new one is complete. Gives an empty
// text on success, else what went wrong; the old file is then unchanged.
std::string WriteAddressConfig(const std::string& path, const AddressRecord& record);

}  // namespace ohmara
