#include "reports/blank_forms.h"

#include <array>
#include <span>
#include <string_view>

#include "reports/blank_form_texts.h"

namespace ohmara {
namespace {

struct FormEntry {
  BlankForm form;
  int menuCode;
  int pointerColumn;
};

constexpr std::array<FormEntry, 5> kForms = {{
    {BlankForm::SingleDwellingDemand, 102, 38},
    {BlankForm::SingleRateCost, 203, 37},
    {BlankForm::DualRateCost, 204, 37},
    {BlankForm::CircuitDirectory, 302, 38},
    {BlankForm::Proposal, 401, 37},
}};

// A literal form: every "\n"-ended line of the text is one printed line.
void WriteText(ReportSink& sink, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    sink.Line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

// A form built from computed lines is kept as a table of these pieces.
struct FormPiece {
  enum class Kind { Text, Empty, Rule, NumberedBlocks, CircuitRows, LineFeed };
  Kind kind;
  std::string_view text = {};  // Text: the line
  int count = 1;  // Empty: lines; Rule: characters; NumberedBlocks: blocks; CircuitRows: circuits
  char character = ' ';                          // Rule: the repeated character
  std::span<const std::string_view> block = {};  // NumberedBlocks: the lines of one block
};

constexpr FormPiece Text(std::string_view line) { return {FormPiece::Kind::Text, line}; }
constexpr FormPiece Empty(int lines) { return {FormPiece::Kind::Empty, {}, lines}; }
constexpr FormPiece Rule(char character, int width) {
  return {FormPiece::Kind::Rule, {}, width, character};
}
constexpr FormPiece NumberedBlocks(std::span<const std::string_view> block) {
  return {FormPiece::Kind::NumberedBlocks, {}, 8, ' ', block};
}
constexpr FormPiece CircuitRows() { return {FormPiece::Kind::CircuitRows, {}, 40}; }
constexpr FormPiece LineFeed() { return {FormPiece::Kind::LineFeed}; }

constexpr std::string_view kNameLine =
    " Name:_____________________  Volts:______  Amps:______  Watts:________";
constexpr std::string_view kCostSignatures =
    "______________________________  _______________________________";
constexpr std::string_view kDirectorySignatures =
    "______________________________  ________________________________";

constexpr std::string_view kSingleRateBlock[] = {
    kNameLine,
    "    Hours on Per Day:  _______    OR     Hours on Per Month: ______",
    "    Days  on Per Month _______",
};

constexpr FormPiece kSingleRateCost[] = {
    Text("           FIELD FORM FOR COST TO OPERATE BASED ON A SINGLE RATE"),
    Text("           ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    Empty(1),
    Text(" 1.  Enter the Total Cost Per Kilowatt Hour in Cents:_______"),
    Text(" 2.  Enter the Days for This Billing Cycle or Month: _______"),
    Empty(2),
    NumberedBlocks(kSingleRateBlock),
    Empty(1),
    Text("Prepared for:                   Prepared by:"),
    Empty(1),
    Text(kCostSignatures),
    Empty(2),
    Text(kCostSignatures),
    Empty(2),
    Text(kCostSignatures),
    Empty(3),
    Text("Additional Comments: ___________________________________________________"),
    Empty(2),
    Rule('_', 72),
    Empty(2),
    Rule('_', 72),
    Empty(7),
};

constexpr std::string_view kDualRateBlock[] = {
    kNameLine,
    "    Rate A Hours On Per Day:  _______   Rate A Days On Per Month:________  ",
    "    Rate B Hours On Per Day:  _______   Rate B Days On Per Month:________  ",
};

constexpr FormPiece kDualRateCost[] = {
    Text("            FIELD FORM FOR COST TO OPERATE BASED ON A DUAL RATE"),
    Text("            ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    Empty(1),
    Text(" 1.  Enter the Total Cost Per Kilowatt Hour in Cents for RATE A: ________"),
    Text(" 2.  Enter the Total Cost Per Kilowatt Hour in Cents for RATE B: ________"),
    Text(" 3.  Enter the Days for This Billing Cycle or Month: _______"),
    Text("     ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    Empty(1),
    NumberedBlocks(kDualRateBlock),
    Empty(1),
    Text("Prepared for:                   Prepared by:"),
    Empty(1),
    Text(kCostSignatures),
    Empty(2),
    Text(kCostSignatures),
    Empty(2),
    Text(kCostSignatures),
    Empty(4),
    Text("Additional Comments: ___________________________________________________"),
    Empty(2),
    Rule('_', 72),
    Empty(6),
    // Only 65 lines: this lone line feed and the line end advance the paper twice, 66 in all.
    LineFeed(),
};

constexpr FormPiece kBlankCircuitDirectory[] = {
    Text("                     CIRCUIT DIRECTORY SCHEDULE"),
    Text("                     ~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    Empty(1),
    Text("Prepared for:                   Prepared by:"),
    Empty(1),
    Text(kDirectorySignatures),
    Empty(2),
    Text(kDirectorySignatures),
    Empty(2),
    Text(kDirectorySignatures),
    Empty(1),
    Text("  Comments:"),
    Empty(1),
    Text("  Panel:"),
    Empty(1),
    Text("  Amps:      Volts:        Phase:      Wire:     Circuits:"),
    Text("  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    Empty(1),
    Text("  #    Circuit Description       #      Circuit  Description"),
    Empty(1),
    CircuitRows(),
    Empty(4),
};

// The number k as a number is printed: a blank, the digits, a blank.
std::string PrintedNumber(int k) { return " " + std::to_string(k) + " "; }

void WritePieces(ReportSink& sink, std::span<const FormPiece> pieces) {
  for (const FormPiece& piece : pieces) {
    switch (piece.kind) {
      case FormPiece::Kind::Text:
        sink.Line(piece.text);
        break;
      case FormPiece::Kind::Empty:
        sink.EmptyLines(piece.count);
        break;
      case FormPiece::Kind::Rule:
        sink.Line(std::string(static_cast<std::size_t>(piece.count), piece.character));
        break;
      case FormPiece::Kind::NumberedBlocks:
        for (int k = 1; k <= piece.count; ++k) {
          sink.Write(PrintedNumber(k));
          for (std::string_view line : piece.block) sink.Line(line);
          sink.EndLine();
        }
        break;
      case FormPiece::Kind::CircuitRows:
        // Circuit n starts its row; n + 1 and its full stop end in column 35; a rule of 64
        // hyphens under each row.
        for (int n = 1; n < piece.count; n += 2) {
          std::string row = "  " + std::to_string(n) + ".";
          const std::string right = std::to_string(n + 1) + ".";
          row.resize(35 - right.size(), ' ');
          sink.Line(row + right);
          sink.Line(std::string(64, '-'));
        }
        break;
      case FormPiece::Kind::LineFeed:
        sink.LineFeed();
        sink.EndLine();
        break;
    }
  }
}

}  // namespace

std::optional<BlankForm> BlankFormForMenuCode(int menuCode) {
  for (const FormEntry& entry : kForms) {
    if (entry.menuCode == menuCode) return entry.form;
  }
  return std::nullopt;
}

int PrinterQuestionColumn(BlankForm form) {
  for (const FormEntry& entry : kForms) {
    if (entry.form == form) return entry.pointerColumn;
  }
  return 0;
}

void WriteBlankForm(ReportSink& sink, BlankForm form) {
  switch (form) {
    case BlankForm::SingleDwellingDemand:
      WriteText(sink, kSingleDwellingDemandText);
      return;
    case BlankForm::SingleRateCost:
      WritePieces(sink, kSingleRateCost);
      return;
    case BlankForm::DualRateCost:
      WritePieces(sink, kDualRateCost);
      return;
    case BlankForm::CircuitDirectory:
      WritePieces(sink, kBlankCircuitDirectory);
      return;
    case BlankForm::Proposal:
      WriteText(sink, kProposalText);
      return;
  }
}

std::string BlankFormPrinterJob(BlankForm form) {
  StringSink sink;
  WriteBlankForm(sink, form);
  return sink.Take();
}

}  // namespace ohmara
