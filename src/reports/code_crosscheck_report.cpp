#include "reports/code_crosscheck_report.h"

#include <cmath>
#include <cstdio>

#include "reports/report_file.h"

namespace ohmara::crosscheck {
namespace {

constexpr int kPageLines = 66;

// A whole number with thousands commas, right-aligned in width.
std::string Grouped(std::int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  if (value < 0) digits.insert(0, "-");
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string Amps(double amps, int decimals, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, amps);
  return text;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.append(width - out.size(), ' ');
  return out;
}

// A text field of the address record up to its last printable character.
std::string AddressText(const char* field) {
  std::string text(field, AddressRecord::kLineLength);
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void MethodLines(std::vector<std::string>& out, std::string_view heading,
                 const MethodResult& method, const CodeEdition& edition) {
  out.push_back(std::string(heading));
  out.push_back(" " + Padded("Load", 42) + Padded("Code section", 16) + "   Volt-amperes");
  for (const CodeLine& line : method.lines) {
    out.push_back(" " + Padded(line.label, 42) + Padded(line.section, 16) + Grouped(line.va, 12) +
                  " VA");
  }
  out.push_back(" " + Padded("Total", 58) + Grouped(method.totalVa, 12) + " VA");
  out.push_back(" " + Padded("Amperes at " + std::to_string(edition.serviceVolts) + " V", 58) +
                Amps(method.amps, 1, 12) + " A");
}

void Write(ReportSink& sink, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) sink.Line(line);
}

}  // namespace

std::string CrossCheckTitle(const CodeEdition& edition) {
  return "Code cross-check (" + std::string(edition.name) +
         " edition): verify against the code adopted where you work";
}

std::vector<std::string> CrossCheckLines(const CrossCheckResult& result,
                                         const AddressRecord& address, std::string_view date) {
  const CodeEdition& edition = *result.edition;
  std::vector<std::string> out;
  out.push_back(CrossCheckTitle(edition));
  out.push_back("");
  out.push_back(" Date: " + std::string(date));
  out.push_back(" Prepared for: " + AddressText(address.preparedFor1));
  out.push_back(" Project:      " + AddressText(address.project));
  out.push_back("");
  out.push_back(" " + Padded("", 28) + Padded("Demand worksheet", 24) + std::string(edition.name) +
                " cross-check");
  out.push_back(
      " " + Padded("General / standard method", 28) + Grouped(result.worksheetGeneralWatts, 9) +
      " VA" + Amps(result.worksheetGeneralAmps, 0, 6) + " A  " +
      Grouped(result.standard.totalVa, 9) + " VA" + Amps(result.standard.amps, 1, 8) + " A");
  // The worksheet's report rounds its optional current halves away from zero.
  out.push_back(" " + Padded("Optional method", 28) + Grouped(result.worksheetOptionalWatts, 9) +
                " VA" + Amps(std::round(result.worksheetOptionalAmps), 0, 6) + " A  " +
                Grouped(result.optional.totalVa, 9) + " VA" + Amps(result.optional.amps, 1, 8) +
                " A");
  out.push_back("");
  MethodLines(out, "Standard method for a dwelling (Article 220)", result.standard, edition);
  out.push_back("");
  MethodLines(out, "Optional method for a dwelling (220.82)", result.optional, edition);
  out.push_back("");
  out.push_back("2026 edition: only the figures two public summaries agree on, no totals");
  for (const CodeLine& line : result.edition2026) {
    out.push_back(" " + Padded(line.label, 42) + Padded(line.section, 16) + Grouped(line.va, 12) +
                  " VA");
  }
  return out;
}

void PrintCrossCheckReport(ReportSink& printer, const CrossCheckResult& result,
                           const AddressRecord& address, std::string_view date) {
  const std::vector<std::string> lines = CrossCheckLines(result, address, date);
  Write(printer, lines);
  const int used = static_cast<int>(lines.size()) % kPageLines;
  if (used != 0) printer.EmptyLines(kPageLines - used);
}

void WriteCrossCheckReport(ReportSink& file, const CrossCheckResult& result,
                           const AddressRecord& address, std::string_view date) {
  Write(file, CrossCheckLines(result, address, date));
}

std::string WriteCrossCheckReportFile(const std::string& path, const CrossCheckResult& result,
                                      const AddressRecord& address, std::string_view date) {
  StringSink report(ReportEncoding::File);
  WriteCrossCheckReport(report, result, address, date);
  return WriteReportFile(path, report.text());
}

}  // namespace ohmara::crosscheck
