#include "record_registry.h"

#include <string>

#include "records/address_record.h"
#include "records/circuit_directory.h"
#include "records/cross_check_inputs.h"
#include "records/demand_worksheet.h"
#include "records/dual_rate_worksheet.h"
#include "records/single_rate_worksheet.h"

namespace ohmara {
namespace {

struct Registered {
  std::string_view name;
  const RecordFields& (*fields)();
};

// Every record a form can be bound to. A record joins here when its field table exists.
constexpr Registered kRecords[] = {
    {"AddressRecord", AddressRecordFields},
    {"DemandWorksheet", DemandWorksheetFields},
    {"SingleRateWorksheet", SingleRateWorksheetFields},
    {"DualRateWorksheet", DualRateWorksheetFields},
    {"CircuitDirectory", CircuitDirectoryFields},
    {"CrossCheckInputs", CrossCheckInputsFields},
};

}  // namespace

const RecordFields* FindRecordFields(std::string_view recordName) {
  for (const Registered& r : kRecords) {
    if (r.name == recordName) return &r.fields();
  }
  return nullptr;
}

std::string KnownRecordNames() {
  std::string names;
  for (const Registered& r : kRecords) names += (names.empty() ? "" : ", ") + std::string(r.name);
  return names;
}

}  // namespace ohmara
