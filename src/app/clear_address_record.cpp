#include "app/clear_address_record.h"

#include <cstring>

#include "app/run_state.h"
#include "kit/forms/forms.h"

namespace ohmara {

void ClearAddressRecord(AddressRecord& record, CalculationScreen& screen) {
  std::memset(static_cast<void*>(&record), ' ', sizeof(record));
  screen.RedrawForm();
}

void ClearAddressRecord() {
  std::memset(static_cast<void*>(&CurrentRunState().address), ' ', sizeof(AddressRecord));
  RedrawForm();
}

}  // namespace ohmara
