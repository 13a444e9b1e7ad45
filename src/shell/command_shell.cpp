#include "shell/command_shell.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr std::string_view kGreeting = "Type EXIT to return to The Ohmara";
// Where EXIT cannot be defined for the interpreter, the words that always work.
constexpr std::string_view kHowToReturn = "(Typing exit or pressing Ctrl+D also returns.)";

}  // namespace

void RunCommandShell() {
  HideMouse();
  MouseShutdown();
  ClearScreen();
  WriteScreenText(1, 1, 7, kGreeting);
  WriteScreenText(2, 1, 7, kHowToReturn);
  SuspendDisplay();
  // The display is handed over: the greeting goes to the terminal the interpreter will use.
  std::printf("%.*s\n%.*s\n", static_cast<int>(kGreeting.size()), kGreeting.data(),
              static_cast<int>(kHowToReturn.size()), kHowToReturn.data());
  std::fflush(stdout);
  const std::string failure = RunCommandInterpreter();
  ResumeDisplay();
  FillScreen(1, 1, 25, 80, kDesktopCharacter, kDesktopAttribute);
  CurrentRunState().mousePresent = MouseInit();
  ShowMouse();
  if (!failure.empty()) ShowMessage(failure);
}

}  // namespace ohmara
