#include "shell/main_screen.h"

#include <optional>
#include <string>

#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/job_commands.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "content/content_ids.h"
#include "kit/core/kit.h"
#include "shell/ending.h"
#include "shell/menu_commands.h"
#include "shell/program_arguments.h"

namespace ohmara {
namespace {

constexpr std::string_view kMenuFile = "HOMEVOLT.API";
// F1 with no menu entry highlighted: the page about the main menu.
constexpr int kMainMenuHelpPage = content::kMainMenuHelpPage;

std::string StatusLine() {
  std::string line = " F1 = Help";
  std::string title = "The " + std::string(kProgramName) +
                      "  Residential Electrical Worksheets  Version " +
                      std::string(kProgramVersion) + " ";
  // Job file: its name after the help key, the title losing its article to make room.
  if (const std::string job = JobStatusLabel(); !job.empty()) {
    line += "  " + job;
    if (line.size() + title.size() > 80) title.erase(0, 4);
    if (line.size() + title.size() > 80) line.resize(80 - title.size());
  }
  line.resize(80 - title.size(), ' ');
  return line + title;
}

// Waits for the user until a command has run (nothing: build the screen again) or the program
// ends.
std::optional<ProgramEnd> RunUntilCommand(std::span<const MenuCommand> commands) {
  for (;;) {
    switch (GetEvent(kWaitEvent)) {
      case kEventMenuPicked:
        HideMouse();
        return RunMenuCommand(GetEvent(kMenuCode), commands);
      case kEventEscape:
      case kEventRightButton:
        if (AskYesNo(kQuitPrompt, kLeavePointerColumn) && MayLeaveWithJob()) {
          RunEndingSequence();
          return ProgramEnd::Thanks;
        }
        break;
      case kEventHelp:
        ShowCurrentHelp();
        break;
      default:
        break;  // idle events only let the clock run
    }
  }
}

}  // namespace

void BuildMainScreen() {
  DrawDesktop();
  WriteScreenText(25, 1, kKeyLineAttribute, StatusLine());
  MoveMouseTo(3, 5);
  ClearMenus(0);
  LoadMenus(kMenuFile, 1, 0);
  LoadMenuColours(kMenuFile, IsMonochrome() ? 3 : 1);
  SetMenuOptions(1, 1);
  MenuBarOn();
  SetHelpContext(kMainMenuHelpPage);
  ShowMouse();
}

ProgramEnd RunMainScreen(std::span<const MenuCommand> commands) {
  for (;;) {
    BuildMainScreen();
    if (const std::optional<ProgramEnd> end = RunUntilCommand(commands)) return *end;
  }
}

}  // namespace ohmara
