#pragma once

#include <string>

namespace ohmara {

// The system's command interpreter, run for the user to work in until they leave it. Handing
// the terminal over and back is the display's business, not this one's.
class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Runs it and waits until it ends. Gives an empty text when it ran (however it ended), else
  // why it could not be started.
  virtual std::string Run() = 0;
};

// $SHELL, or /bin/sh when that is not set. Started with no arguments of the user's (no user
// text passes through it), and, where the shell allows, with EXIT defined as exit; while it runs
// the program ignores Ctrl+C and Ctrl+\, which are the interpreter's, and the interpreter gets the
// usual signal handling back.
class SystemCommandInterpreter : public CommandInterpreter {
 public:
  std::string Run() override;
};

// $SHELL when set and not empty, else /bin/sh.
std::string CommandInterpreterPath();

}  // namespace ohmara
