// ohmara-report: the report engine without a screen, for scripts and for checking reports.

#include <charconv>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "base/file_replace.h"
#include "machine/printing/printer_pdf.h"
#include "report_kinds.h"
#include "reports/job_schema.h"
#include "usage.h"

namespace {

struct Options {
  std::string kind;
  std::string date;
  int passes = 1;
  std::string input;
  std::string pdf;  // write the printed pages here as a PDF
  bool schema = false;
};

// The kinds whose output is what a printer gets, so it can be laid out as PDF pages.
bool IsPrinterKind(std::string_view kind) {
  return kind.starts_with("form-") || kind.ends_with("-printer");
}

// MM-DD-YYYY naming a day of the calendar.
bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto number = [&](std::size_t at, std::size_t digits) {
    int n = 0;
    for (std::size_t i = at; i < at + digits; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const int month = number(0, 2), day = number(3, 2), year = number(6, 4);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= days[month - 1];
}

// Standard output gets everything or the run fails: a full disk or a closed pipe is status 1.
int WriteOut(std::string_view bytes) {
  std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::cout.flush();
  if (std::cout) return 0;
  std::cerr << "ohmara-report: the output could not be written (disk full or output closed)\n";
  return 1;
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

// Gives the options, or a message for standard error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--date") {
      const auto date = value();
      if (!date || !IsDate(*date)) {
        error = "--date needs a date of the calendar as MM-DD-YYYY";
        return std::nullopt;
      }
      options.date = *date;
    } else if (arg == "--passes") {
      const auto passes = value();
      int n = 0;
      if (!passes ||
          std::from_chars(passes->data(), passes->data() + passes->size(), n).ptr !=
              passes->data() + passes->size() ||
          n < 1 || n > 1000) {
        error = "--passes needs a number from 1 to 1000";
        return std::nullopt;
      }
      options.passes = n;
    } else if (arg == "--input") {
      const auto file = value();
      if (!file) {
        error = "--input needs a file name";
        return std::nullopt;
      }
      options.input = *file;
    } else if (arg == "--pdf") {
      const auto file = value();
      if (!file || file->empty()) {
        error = "--pdf needs a file name";
        return std::nullopt;
      }
      options.pdf = *file;
    } else if (arg == "--schema") {
      options.schema = true;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    } else if (options.kind.empty()) {
      options.kind = arg;
    } else {
      error = "only one KIND may be given";
      return std::nullopt;
    }
  }
  if (options.schema) {
    if (!options.kind.empty()) error = "--schema takes no KIND";
    return error.empty() ? std::optional(options) : std::nullopt;
  }
  if (options.kind.empty()) {
    error = "no KIND given";
    return std::nullopt;
  }
  if (!options.pdf.empty() && !IsPrinterKind(options.kind)) {
    error = "--pdf needs a printer kind (KIND-printer or form-KIND)";
    return std::nullopt;
  }
  if (options.date.empty()) options.date = Today();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit reached while writing is a failed write (status 1), not a killed run.
  std::signal(SIGXFSZ, SIG_IGN);
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      return WriteOut(ohmara::ReportToolUsage());
    }
  }
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "ohmara-report: " << error << "\nTry 'ohmara-report --help'.\n";
    return 2;
  }
  if (options->schema) return WriteOut(ohmara::JobSchemaText());

  std::string document;
  if (options->input.empty()) {
    document.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(options->input, std::ios::binary);
    if (!in) {
      std::cerr << "ohmara-report: cannot read " << options->input << "\n";
      return 2;
    }
    document.assign(std::istreambuf_iterator<char>(in), {});
  }

  std::string output;
  const int status =
      ohmara::RunReportKind(options->kind, document, options->date, options->passes, output, error);
  if (status != 0) {
    if (!error.empty()) std::cerr << "ohmara-report: " << error << "\n";
    return status;
  }
  if (!error.empty()) std::cerr << "ohmara-report: note: " << error << "\n";
  if (options->pdf.empty()) return WriteOut(output);
  const ohmara::PdfDocument pdf = ohmara::MakeJobPdf(output);
  std::string failure = pdf.error;
  if (failure.empty()) failure = ohmara::ReplaceFile(options->pdf, pdf.bytes);
  if (!failure.empty()) {
    std::cerr << "ohmara-report: " << options->pdf << ": " << failure << "\n";
    return 1;
  }
  return 0;
}
