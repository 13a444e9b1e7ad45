#include "shell/clear_address_record.h"

#include <cstring>

namespace ohmara {

void ClearAddressRecord(AddressRecord& record, CalculationScreen& screen) {
  std::memset(static_cast<void*>(&record), ' ', sizeof(record));
  screen.RedrawForm();
}

}  // namespace ohmara
