#include "kit/terminal/terminal_type.h"

// term.h defines macros named after every capability (lines, columns, ...): it stays in here.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace ohmara {

std::string TerminalName() {
  const char* term = std::getenv("TERM");
  return term ? term : "";
}

void RefuseTerminalsWithoutCursorAddressing() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    throw std::runtime_error("This terminal type is not known (TERM=" + TerminalName() +
                             "): set TERM to your terminal's name.");
  }
  const char* move = tigetstr("cup");
  const bool canMove = move != nullptr && move != reinterpret_cast<const char*>(-1);
  const bool hardCopy = tigetflag("hc") > 0 || tigetflag("gn") > 0;
  del_curterm(cur_term);
  if (!canMove || hardCopy) {
    throw std::runtime_error("This terminal (TERM=" + TerminalName() +
                             ") cannot place the cursor, which the program's screens need: run "
                             "it in a full-screen terminal window, with TERM set to that "
                             "terminal's name.");
  }
}

bool TakesSizeRequest() {
  const std::string name = TerminalName();
  return name.rfind("xterm", 0) == 0 && std::getenv("TMUX") == nullptr &&
         std::getenv("STY") == nullptr;
}

}  // namespace ohmara
