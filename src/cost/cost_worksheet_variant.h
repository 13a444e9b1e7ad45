#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "records/calculation_screen.h"
#include "reports/cost_report_writer.h"
#include "reports/report_sink.h"

namespace ohmara {

// What sets the single-rate and the dual-rate worksheet apart; the controller does the rest.
// The operations act on the worksheet's record and run state, which live for the whole run.
struct CostWorksheetVariant {
  int screen = 0;  // stored screen behind the form, colour display
  int monochromeScreen = 0;
  int form = 0;
  std::span<const int> displayOnlyFields;
  std::string_view clearPrompt;
  int modeTextRow = 0;
  int pointerRow = 0;  // where the mouse pointer goes once the cost screen is shown
  int pointerColumn = 0;
  bool repaintDesktop = false;  // DrawDesktop before a screen is switched

  std::span<std::byte> (*record)() = nullptr;  // bound to the form
  void (*setDefaults)() = nullptr;
  void (*clear)(CalculationScreen& screen) = nullptr;
  void (*calculate)(CalculationScreen& screen) = nullptr;
  PrintOutcome (*print)(std::string_view date, ReportSink& printer) = nullptr;
  // Gives an empty text on success, else what went wrong.
  std::string (*writeFile)(const std::string& name, std::string_view date) = nullptr;

  int emptyReportAttribute = 0;
  std::array<std::string_view, 3> emptyReportText{};
};

const CostWorksheetVariant& SingleRateVariant();
const CostWorksheetVariant& DualRateVariant();

}  // namespace ohmara
