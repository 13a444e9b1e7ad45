#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/address_record.h"
#include "reports/code_crosscheck.h"
#include "reports/report_sink.h"

namespace ohmara::crosscheck {

// The heading every cross-check view carries, so that no one takes it for the worksheet.
std::string CrossCheckTitle(const CodeEdition& edition);

// The cross-check as report lines (without line ends): the heading, the worksheet's and the
// cross-check's results side by side, then both methods line by line with their sections.
// The screen shows these lines; the reports write them.
std::vector<std::string> CrossCheckLines(const CrossCheckResult& result,
                                         const AddressRecord& address, std::string_view date);

// The printer variant: one 66-line page made by padding, no form feeds.
void PrintCrossCheckReport(ReportSink& printer, const CrossCheckResult& result,
                           const AddressRecord& address, std::string_view date);

// The disk variant, as the report file holds it.
void WriteCrossCheckReport(ReportSink& file, const CrossCheckResult& result,
                           const AddressRecord& address, std::string_view date);

// The disk variant into the named file, replacing an old one only once the new one is complete.
// Gives an empty text on success, else what went wrong.
std::string WriteCrossCheckReportFile(const std::string& path, const CrossCheckResult& result,
                                      const AddressRecord& address, std::string_view date);

}  // namespace ohmara::crosscheck
