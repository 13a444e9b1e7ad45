#include "reports/circuit_directory_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/fixed_text.h"
#include "base/template.h"

namespace ohmara {
namespace {

constexpr int kPageLines = 66;

// The last circuit of each group of rows; a group prints when the count exceeds the end of the
// group before it.
constexpr std::array<int, 12> kGroupEnds = {2, 4, 6, 8, 10, 16, 18, 20, 24, 30, 36, 40};

// Pads the line with blanks so that the next character lands in the given 1-based column.
void MoveToColumn(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

// "  1.  \             \   2.  \             \ ": each number and its full stop padded to 4.
std::string RowTemplate(int first) {
  auto number = [](int n) {
    std::string text = std::to_string(n) + ".";
    text.resize(4, ' ');
    return text;
  };
  const std::string field = "\\             \\";
  return "  " + number(first) + field + "   " + number(first + 1) + field + " ";
}

}  // namespace

int PrintedCircuits(std::int16_t circuitCount) {
  for (int end : kGroupEnds) {
    if (circuitCount <= end) return end;
  }
  return CircuitDirectory::kCircuitCount;
}

void PrintCircuitDirectory(ReportSink& sink, CircuitDirectory& directory,
                           const AddressRecord& address, std::string_view date) {
  int lines = 0;
  auto line = [&](std::string_view text) {
    sink.Line(text);
    ++lines;
  };

  line("           CIRCUIT DIRECTORY SCHEDULE");
  line("           ~~~~~~~~~~~~~~~~~~~~~~~~~~");
  line("  " + std::string(date));
  std::string heading = "  Prepared for:";
  MoveToColumn(heading, 24);
  line(heading + " Prepared by:");
  const std::array<std::string_view, 3> preparedFor = {
      TextOf(address.preparedFor1), TextOf(address.preparedFor2), TextOf(address.preparedFor3)};
  const std::array<std::string_view, 3> preparedBy = {
      TextOf(address.preparedBy1), TextOf(address.preparedBy2), TextOf(address.preparedBy3)};
  for (std::size_t i = 0; i < preparedFor.size(); ++i) {
    std::string text = FormatText("  \\                  \\", {preparedFor[i]});
    MoveToColumn(text, 24);
    line(text + FormatText(" \\                  \\", {preparedBy[i]}));
  }
  line("");
  line(FormatText("  \\                                 \\", {TextOf(address.comments)}));
  line("");

  for (auto& description : directory.circuitDescription) NormaliseUnitName(description);

  const std::int16_t count = directory.circuitCount;
  line(FormatText("  \\             \\           ## Circuit        ",
                  {TextOf(directory.panelName), count}));
  line("");
  line(FormatText("  \\ \\ Amps  \\     \\ Volts   \\\\Phase  \\\\wire",
                  {TextOf(directory.amps), TextOf(directory.volts), TextOf(directory.phase),
                   TextOf(directory.wire)}));
  line("  -----------------------------------------------");
  line("");
  line("  #   Circuit Desc      #   Circuit Desc    ");
  line("");
  for (int n = 1; n < PrintedCircuits(count); n += 2) {
    line(FormatText(RowTemplate(n), {TextOf(directory.circuitDescription[n - 1]),
                                     TextOf(directory.circuitDescription[n])}));
  }
  sink.EmptyLines(std::max(0, kPageLines - lines));
}

}  // namespace ohmara
