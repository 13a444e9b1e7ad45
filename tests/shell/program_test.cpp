#include "shell/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "reports/blank_forms.h"
#include "resources/support_folder.h"
#include "shell/menu_commands.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

using namespace keys;
constexpr int kAltD = AltLetter('D');
constexpr int kAltC = AltLetter('C');
constexpr int kAltP = AltLetter('P');
constexpr int kAltE = AltLetter('E');
constexpr int kAltQ = AltLetter('Q');

constexpr std::string_view kTitleText = "Press any key to continue";
constexpr std::string_view kStatusStart = " F1 = Help";

// The worksheets the menu runs, replaced by recorders of what they saw.
std::vector<std::string> worksheetsRun;
int idleTicksWhenRun = 0;
void Record(const char* name) {
  worksheetsRun.push_back(name);
  idleTicksWhenRun = CurrentWindowKit().IdleTicks();
  SetIdleTicks(36);  // as a worksheet in automatic mode leaves it
}

class ProgramTest : public ShellTest {
 protected:
  ProgramTest() {
    InstallSupportFiles();
    worksheetsRun.clear();
    for (MenuCommand& command : commands_) {
      if (command.code == 101) command.run = [] { Record("demand"); };
      if (command.code == 201) command.run = [] { Record("single"); };
      if (command.code == 202) command.run = [] { Record("dual"); };
      if (command.code == 301) command.run = [] { Record("panel"); };
    }
  }

  // Quits from the main screen: Escape, Yes, and a key that cuts the closing screen short.
  HeadlessBackend& Quit() { return backend.Key(kEscape).Key('y').Key(' '); }

  ProgramEnd Run(std::string_view tail = {}) {
    const ProgramEnd end = RunProgram(tail, commands_);
    EXPECT_EQ(backend.ScriptLeft(), 0u);
    return end;
  }

  // The screen as the scripted input with this number was read.
  std::string RowAtInput(std::size_t input, int row) const {
    return backend.TextAtInput(input, row, 1, 80);
  }

 private:
  std::vector<MenuCommand> commands_{MenuCommands().begin(), MenuCommands().end()};
};

TEST_F(ProgramTest, TitleUntilAKeyThenMainScreenThenQuit) {
  backend.Click(10, 10).Key('x');
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  // The click left the title up; the key took it down.
  // (A click is a press and a release: inputs 0 and 1; the key is input 2.)
  EXPECT_NE(RowAtInput(2, 22).find(kTitleText), std::string::npos);
  EXPECT_TRUE(RowAtInput(3, 25).starts_with(kStatusStart));
  EXPECT_NE(RowAtInput(3, 25).find("Version 1.0"), std::string::npos);
  EXPECT_NE(RowAtInput(3, 1).find("Demand  Cost  Panel  Extras  Quit"), std::string::npos);
  EXPECT_TRUE(EverShown("Are you sure you want to quit?"));
  EXPECT_TRUE(EverShown("Thank you for using"));
  EXPECT_EQ(ScreenRow(1), "Thanks for running Ohmara!" + std::string(54, ' '));
  EXPECT_FALSE(std::filesystem::exists("homevolt.cfg"));  // nothing made without a save
}

TEST_F(ProgramTest, NoToTheQuitQuestionKeepsTheMenuAndTheClock) {
  backend.Key('x').Key(kEscape).Key('n').WaitTicks(40).Click(12, 40, MouseButton::Right).Key('n');
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  const std::string before = RowAtInput(1, 1);
  const std::string after = RowAtInput(4, 1);  // as the right button is read
  EXPECT_EQ(before.substr(0, 60), after.substr(0, 60));
  EXPECT_NE(before.substr(70, 8), after.substr(70, 8));  // two seconds later
  EXPECT_NE(RowAtInput(5, 11).find("Are you sure you want to quit?"), std::string::npos);
  EXPECT_EQ(LastMouseRow(), 15);
}

TEST_F(ProgramTest, LeaveCommandEndsWithoutAQuestionWithinThreeSeconds) {
  backend.Key('x').Key(kAltQ).Key('x').WaitTicks(200);
  EXPECT_EQ(RunProgram({}), ProgramEnd::Thanks);
  EXPECT_FALSE(EverShown("Are you sure you want to quit?"));
  EXPECT_EQ(backend.ScriptLeft(), 1u);  // the rest of the wait
  EXPECT_GE(backend.NowMilliseconds(), 2900);
  EXPECT_LE(backend.NowMilliseconds(), 3100);
  EXPECT_TRUE(ScreenRow(1).starts_with("Thanks for running Ohmara!"));
}

TEST_F(ProgramTest, WorksheetWordsOpenTheWorksheetInsteadOfTheTitle) {
  struct Case {
    const char* tail;
    const char* worksheet;
  };
  const Case cases[] = {
      {"  panel  second", "panel"}, {"DEMAND\tother words", "demand"},
      {"Single", "single"},         {"dual", "dual"},
      {"panels", nullptr},          {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    worksheetsRun.clear();
    if (c.worksheet == nullptr) backend.Key('x');
    Quit();
    const std::size_t inputsBefore = backend.ScreensAtInput().size();
    EXPECT_EQ(Run(c.tail), ProgramEnd::Thanks);
    const std::string firstRowAtInput = RowAtInput(inputsBefore, 22);
    if (c.worksheet == nullptr) {
      EXPECT_TRUE(worksheetsRun.empty());
      EXPECT_NE(firstRowAtInput.find(kTitleText), std::string::npos);
    } else {
      EXPECT_EQ(worksheetsRun, std::vector<std::string>{c.worksheet});
      EXPECT_EQ(idleTicksWhenRun, 18);
      // Back on the main screen, never the title.
      EXPECT_TRUE(RowAtInput(inputsBefore, 25).starts_with(kStatusStart));
    }
  }
}

TEST_F(ProgramTest, MenuCommandsReachTheirWork) {
  backend.Key('x');
  backend.Key(kAltP).Key('c');                        // 301
  backend.Key(kAltD).Key('d');                        // 101
  backend.Key(kAltC).Key('s');                        // 201
  backend.Key(kAltC).Key('d');                        // 202
  backend.Key(kAltD).Key('p');                        // 102
  backend.Key(kAltC).Key('p');                        // 203
  backend.Key(kAltC).Key('u');                        // 204
  backend.Key(kAltP).Key('p');                        // 302
  backend.Key(kAltE).Key('n');                        // 401
  backend.Key(kAltE).Key('a').Key(kEscape).Key('y');  // 402
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  EXPECT_EQ(worksheetsRun, (std::vector<std::string>{"panel", "demand", "single", "dual"}));
  std::string forms;
  for (BlankForm form :
       {BlankForm::SingleDwellingDemand, BlankForm::SingleRateCost, BlankForm::DualRateCost,
        BlankForm::CircuitDirectory, BlankForm::Proposal}) {
    forms += BlankFormPrinterJob(form);
  }
  EXPECT_EQ(printer->jobs, forms);
  EXPECT_TRUE(EverShown("Report Heading"));
  // The idle interval the cost worksheet changed is back to 18 ticks on the main screen.
  EXPECT_EQ(kit.IdleTicks(), 18);
}

TEST_F(ProgramTest, CommandShellHandsTheTerminalOverAndRepaints) {
  std::string greeting;
  interpreter->whileRunning = [&] { greeting = ScreenRow(1); };
  backend.Key('x').Key(kAltQ).Key('c');
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  EXPECT_EQ(interpreter->runs, 1);
  EXPECT_EQ(backend.Suspends(), 1);
  EXPECT_TRUE(greeting.starts_with("Type EXIT to return to The Ohmara   "));
  // Back on the main screen as the quit key is read.
  const std::size_t escape = backend.ScreensAtInput().size() - 3;
  EXPECT_TRUE(RowAtInput(escape, 25).starts_with(kStatusStart));
  EXPECT_NE(RowAtInput(escape, 1).find("Demand"), std::string::npos);
  EXPECT_EQ(backend.TextAtInput(escape, 12, 1, 3), "▒▒▒");
}

TEST_F(ProgramTest, ACommandInterpreterThatCannotStartIsReported) {
  interpreter->failure = "/bin/nosuchshell: No such file or directory";
  backend.Key('x').Key(kAltQ).Key('c').Key(kEnter);
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  EXPECT_TRUE(EverShown(interpreter->failure));
}

TEST_F(ProgramTest, HelpForTheMainScreenAndForTheHighlightedEntry) {
  backend.Key('x').Key(kF1).Key(kEnter).Key(kAltD).Key(kF1).Key(kEnter).Key(kEscape);
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  EXPECT_TRUE(EverShown(" The Main Menu "));
  EXPECT_TRUE(EverShown(" Dwelling Demand Worksheet "));
}

TEST_F(ProgramTest, MonochromeDisplayGetsItsOwnScreens) {
  backend.SetMonochrome(true);
  backend.Key('x').Key(kAltE).Key('a').Key(kEscape).Key('y');
  Quit();
  EXPECT_EQ(Run(), ProgramEnd::Thanks);
  EXPECT_TRUE(EverShown(kTitleText));
  EXPECT_TRUE(EverShown("Report Heading"));
  EXPECT_TRUE(EverShown("Thank you for using"));
  EXPECT_FALSE(EverShown("There is no help page"));
}

TEST_F(ProgramTest, UnknownMenuCodeEndsAtOnceWithoutAMessage) {
  EXPECT_EQ(RunMenuCommand(104), ProgramEnd::UnknownCommand);
  EXPECT_EQ(RunMenuCommand(0), ProgramEnd::UnknownCommand);
  EXPECT_EQ(EndMessage(ProgramEnd::UnknownCommand), "");
  EXPECT_NE(ExitStatus(ProgramEnd::UnknownCommand), 0);
}

TEST_F(ProgramTest, MissingHelpFileEndsBeforeAnythingIsDrawn) {
  std::filesystem::remove("HOMEVOLT.HLP");
  EXPECT_EQ(Run("demand"), ProgramEnd::MissingSupportFiles);
  EXPECT_TRUE(worksheetsRun.empty());
  EXPECT_EQ(backend.Presents(), 0);
  EXPECT_TRUE(ScreenRow(1).starts_with("Could not locate support files"));
  EXPECT_EQ(EndMessage(ProgramEnd::MissingSupportFiles), "Could not locate support files");
}

TEST_F(ProgramTest, FindsTheSupportFilesInOhmaraDataWhenTheCurrentFolderHasNone) {
  std::filesystem::remove("HOMEVOLT.API");
  std::filesystem::remove("HOMEVOLT.HLP");
  ::setenv("OHMARA_DATA", (std::filesystem::path(OHMARA_BUILD_DIR) / "resources").c_str(), 1);
  backend.Key('x');
  Quit();
  const ProgramEnd end = Run();
  ::unsetenv("OHMARA_DATA");
  SetSupportFolder("");
  EXPECT_EQ(end, ProgramEnd::Thanks);
  // The title screen, the menu bar and the closing screen were all read from there.
  EXPECT_NE(RowAtInput(0, 22).find(kTitleText), std::string::npos);
  EXPECT_NE(RowAtInput(1, 1).find("Demand  Cost  Panel  Extras  Quit"), std::string::npos);
  EXPECT_TRUE(EverShown("Thank you for using"));
  EXPECT_FALSE(std::filesystem::exists("HOMEVOLT.API"));
}

}  // namespace
}  // namespace ohmara::shell_test
