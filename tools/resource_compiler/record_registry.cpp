#include "record_registry.h"

#include <string>

#include "circuits/circuit_directory.h"
#include "cost/dual_rate_worksheet.h"
#include "cost/single_rate_worksheet.h"
#include "demand/demand_worksheet.h"
#include "shell/address_record.h"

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
