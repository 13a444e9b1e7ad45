#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/worksheet_controller.h"
#include "reports/cost_report_writer.h"
#include "reports/report_sink.h"

namespace ohmara {

// The single-rate and the dual-rate worksheet as rows of the worksheet controller's table.
const WorksheetVariant& SingleRateVariant();
const WorksheetVariant& DualRateVariant();

// How a cost worksheet reports: both act on the worksheet's record in the run state.
struct CostReport {
  PrintOutcome (*print)(std::string_view date, ReportSink& printer) = nullptr;
  // Gives an empty text on success, else what went wrong.
  std::string (*writeFile)(const std::string& name, std::string_view date) = nullptr;
  // The window shown instead of printing a report without costs.
  int emptyReportAttribute = 0;
  std::array<std::string_view, 3> emptyReportText{};
};

// F8 and F9 of a cost worksheet.
void PrintCostReport(WorksheetController& worksheet, const CostReport& report);
void FileCostReport(WorksheetController& worksheet, const CostReport& report);

}  // namespace ohmara
