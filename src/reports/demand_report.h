#pragma once

#include <string>
#include <string_view>

#include "records/address_record.h"
#include "records/demand_worksheet.h"
#include "reports/report_sink.h"

namespace ohmara {

// The demand report, general method then optional method, from a freshly calculated worksheet.
// The date is "MM-DD-YYYY".

// The printer variant: pages of 66 lines made by padding with empty lines; the optional method
// starts on a new page and the job ends at a page end.
void PrintDemandReport(ReportSink& printer, const DemandWorksheet& worksheet,
                       const AddressRecord& address, std::string_view date);

// The disk variant, as the report file holds it.
void WriteDemandReport(ReportSink& file, const DemandWorksheet& worksheet,
                       const AddressRecord& address, std::string_view date);

// The disk variant into the named file, replacing an old one only once the new one is complete.
// Gives an empty text on success, else what went wrong.
std::string WriteDemandReportFile(const std::string& path, const DemandWorksheet& worksheet,
                                  const AddressRecord& address, std::string_view date);

}  // namespace ohmara
