// Feeds arbitrary documents to the batch report tool's engine. The first byte picks the kind;
// the rest is the document. The exit-status contract is the oracle: 0 with output, 2 with a
// message and no output, 3 (an empty cost report) with a message and no output. A document
// taken is also written as a job and read again: it must read back with the same inputs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "report_kinds.h"
#include "reports/job_document.h"

namespace {

constexpr const char* kKinds[] = {"demand-printer", "single-printer", "dual-printer",
                                  "panel-printer",  "job-printer",    "demand-json",
                                  "single-file",    "dual-file"};

void CheckContract(const std::string& kind, const std::string& document) {
  std::string output, error;
  const int status = ohmara::RunReportKind(kind, document, "01-02-2024", 1, output, error);
  const bool kept = (status == 0 && !output.empty()) ||
                    ((status == 2 || status == 3) && output.empty() && !error.empty());
  if (!kept) __builtin_trap();
}

template <typename Record>
bool Same(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckRoundTrip(const std::string& document) {
  auto sheets = std::make_unique<ohmara::JobWorksheets>();
  if (!ohmara::StoreJobDocument(document, *sheets).empty()) return;
  const std::string job = ohmara::JobDocumentText(*sheets);
  auto opened = std::make_unique<ohmara::JobWorksheets>();
  if (!ohmara::StoreJobDocument(job, *opened).empty()) __builtin_trap();
  if (!Same(opened->address, sheets->address) ||
      !Same(opened->demand.worksheet, sheets->demand.worksheet) ||
      !Same(opened->single, sheets->single) || !Same(opened->dual, sheets->dual) ||
      !Same(opened->circuits.record, sheets->circuits.record)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string kind = kKinds[data[0] % (sizeof kKinds / sizeof *kKinds)];
  const std::string document(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckContract(kind, document);
  CheckRoundTrip(document);
  return 0;
}
