#pragma once

#include "content/content_ids.h"
#include "records/address_record.h"
#include "records/demand_worksheet.h"

namespace ohmara {

// The report window (stored screen 2): the labels of its picture filled with the worksheet's
// values, the schedules, totals, user loads and the optional method appended below, then the
// help viewer until the user closes it. Reads a freshly calculated worksheet.
void ShowDemandReport(const DemandWorksheet& worksheet, const AddressRecord& address);

// The number of the stored screen that holds the report's picture.
inline constexpr int kDemandReportScreen = content::kDemandReportScreen;

}  // namespace ohmara
