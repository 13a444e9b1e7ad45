#include "shell/program_end.h"

#include "shell/ending.h"
#include "shell/start_up.h"

namespace ohmara {

std::string_view EndMessage(ProgramEnd end) {
  switch (end) {
    case ProgramEnd::Thanks:
      return kThanksMessage;
    case ProgramEnd::MissingSupportFiles:
      return kMissingSupportFilesMessage;
    case ProgramEnd::UnknownCommand:
      break;
  }
  return {};
}

int ExitStatus(ProgramEnd end) { return end == ProgramEnd::Thanks ? 0 : 1; }

}  // namespace ohmara
