#pragma once

#include <optional>
#include <string>

#include "reports/report_sink.h"

namespace ohmara {

// The empty paper forms the main menu prints for use on site. Each fills exactly one 66-line
// page: nothing before its first line, no form feed after its last.
enum class BlankForm {
  SingleDwellingDemand,  // menu code 102
  SingleRateCost,        // 203
  DualRateCost,          // 204
  CircuitDirectory,      // 302
  Proposal,              // 401
};

// The form a main-menu code prints, if it prints one.
std::optional<BlankForm> BlankFormForMenuCode(int menuCode);

// The column the mouse pointer moves to for the printer question before the form prints.
int PrinterQuestionColumn(BlankForm form);

void WriteBlankForm(ReportSink& sink, BlankForm form);

// The bytes the printer gets for the form.
std::string BlankFormPrinterJob(BlankForm form);

}  // namespace ohmara
