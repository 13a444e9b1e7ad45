#include "shell/program_arguments.h"

namespace ohmara {

ProgramArguments ReadProgramArguments(int argc, const char* const* argv) {
  ProgramArguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (!word.starts_with("--")) {
      if (!arguments.commandTail.empty()) arguments.commandTail += ' ';
      arguments.commandTail += word;
      continue;
    }
    if (arguments.action != ProgramArguments::Action::Run) continue;  // the first one decides
    if (word == "--help") {
      arguments.action = ProgramArguments::Action::Help;
    } else if (word == "--version") {
      arguments.action = ProgramArguments::Action::Version;
    } else {
      arguments.action = ProgramArguments::Action::BadOption;
      arguments.badOption = word;
    }
  }
  return arguments;
}

std::string UsageText() {
  return "Usage: ohmara [DEMAND | SINGLE | DUAL | PANEL] [JOB.json]\n"
         "       ohmara --help | --version\n"
         "\n"
         "Worksheets for residential electrical work on an 80 x 25 text screen: the dwelling\n"
         "demand load, the cost to run equipment at one or two rates, the panel circuit\n"
         "directory, and blank field forms.\n"
         "\n"
         "A first word (in any letter case) opens that worksheet at once:\n"
         "  DEMAND   the dwelling demand worksheet\n"
         "  SINGLE   the single-rate cost worksheet\n"
         "  DUAL     the dual-rate cost worksheet\n"
         "  PANEL    the circuit directory\n"
         "Without one, the title screen is shown and then the main menu.\n"
         "A word ending in .json names a job file to open at start (see Extras, Save job\n"
         "and Open job; ohmara-report reads the same file).\n"
         "\n"
         "HOMEVOLT.API and HOMEVOLT.HLP are looked for in the current directory, then in\n"
         "OHMARA_DATA, then where Ohmara is installed. Report files and homevolt.cfg (the\n"
         "report heading lines) stay in the current directory. OHMARA_PRINTER chooses the\n"
         "printer, OHMARA_PAPER (letter or a4) the paper of PDFs; see ohmara(1).\n"
         "\n"
         "  --help     show this text and end\n"
         "  --version  show the version and end\n";
}

std::string VersionText() {
  return std::string(kProgramName) + " " + std::string(kProgramVersion) + "\n";
}

}  // namespace ohmara
