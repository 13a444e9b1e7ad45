// ohmara-report: the report engine without a screen, for scripts and for checking reports.

#include <charconv>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "report_kinds.h"
#include "usage.h"

namespace {

struct Options {
  std::string kind;
  std::string date;
  int passes = 1;
  std::string input;
};

bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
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
        error = "--date needs a date as MM-DD-YYYY";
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
  if (options.kind.empty()) {
    error = "no KIND given";
    return std::nullopt;
  }
  if (options.date.empty()) options.date = Today();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::cout << ohmara::kReportToolUsage;
      return 0;
    }
  }
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "ohmara-report: " << error << "\nTry 'ohmara-report --help'.\n";
    return 2;
  }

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
  std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
  std::cout.flush();
  return std::cout ? 0 : 1;
}
