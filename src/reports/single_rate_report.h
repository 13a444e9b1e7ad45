#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/address_record.h"
#include "records/single_rate_worksheet.h"
#include "reports/cost_report_writer.h"
#include "reports/report_sink.h"

namespace ohmara {

// The window shown instead of an empty printer report: its attribute and its three lines.
inline constexpr int kSingleRateEmptyReportAttribute = 48;
inline constexpr std::array<std::string_view, 3> kSingleRateEmptyReportText = {
    "At lease one line should be", "  filled in enough to give    ", "  a Kilowatt hour usage"};

// The report as the printer gets it, one 66-line page, after cleaning up every row's name. When
// no row costs more than a cent nothing is printed and the record is left as it is. date is the
// day's date as "MM-DD-YYYY".
[[nodiscard]] PrintOutcome PrintSingleRateReport(SingleRateWorksheet& sheet,
                                                 const AddressRecord& address,
                                                 std::string_view date, ReportSink& sink);

// The report as a disk file holds it; written even without rows. Cleans up the names of the rows
// it writes.
void FileSingleRateReport(SingleRateWorksheet& sheet, const AddressRecord& address,
                          std::string_view date, ReportSink& sink);

// FileSingleRateReport into the named file, replacing it only once the report is complete.
// Gives an empty text on success, else what went wrong.
std::string WriteSingleRateReportFile(const std::string& reportFileName, SingleRateWorksheet& sheet,
                                      const AddressRecord& address, std::string_view date);

}  // namespace ohmara
