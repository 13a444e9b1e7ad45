#pragma once

#include "base/fixed_text.h"
#include "records/address_record.h"

namespace ohmara {

// Heading lines as a user leaves them: some typed, one longer than the report's 32 columns,
// some never touched (code 0).
inline AddressRecord SampleAddress() {
  AddressRecord address{};
  StoreText(address.preparedFor1, "Jane Homeowner");
  StoreText(address.preparedFor2, "1234 Main Street, Springfield 12345");
  StoreText(address.project, "Kitchen remodel");
  StoreText(address.comments, "Rates as of the last bill");
  StoreText(address.preparedBy1, "Ace Electric");
  StoreText(address.preparedBy2, "Lic. 12345");
  return address;
}

inline constexpr const char* kSampleDate = "03-14-2024";

}  // namespace ohmara
