#include "reports/cost_report_writer.h"

#include <string>

#include "base/fixed_text.h"

namespace ohmara {
namespace {

constexpr std::string_view kPreparedHeading =
    "  Prepared for:                              Prepared by:";
// Two 32-character text fields; the second starts at column 45.
constexpr std::string_view kPreparedLine =
    "  \\                              \\           \\                              \\";

static_assert(kPreparedHeading.find(" Prepared by:") == 44);
static_assert(kPreparedLine.rfind(" \\                              \\") == 44);
static_assert(kPreparedLine.size() == 77 && kPreparedLine.find("\\           \\") == 33);

}  // namespace

void WriteCostReportHeading(CostReportWriter& out, std::string_view dateIndent,
                            std::string_view date, const AddressRecord& address) {
  out.Line(std::string(dateIndent).append(date));
  out.Line(kPreparedHeading);
  // preparedFor1..3 are lines 0..2 of the address record, preparedBy1..3 lines 6..8.
  for (int i = 0; i < 3; ++i) {
    const std::string_view preparedFor(address.Line(i), AddressRecord::kLineLength);
    const std::string_view preparedBy(address.Line(6 + i), AddressRecord::kLineLength);
    out.Fill(kPreparedLine, {preparedFor, preparedBy});
  }
}

}  // namespace ohmara
