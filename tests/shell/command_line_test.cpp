#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/program_arguments.h"

namespace ohmara {
namespace {

TEST(SplitCommandLine, WordsAsTheTailGivesThem) {
  struct Case {
    std::string tail;
    int wanted;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"  panel  second", 2, {"PANEL", "SECOND"}},
      {"DEMAND\tother words", 2, {"DEMAND", "OTHER"}},
      {"\t dual", 2, {"DUAL"}},
      {"single", 1, {"SINGLE"}},
      {"one two three", 2, {"ONE", "TWO"}},
      {"a\rb c", 2, {"A"}},  // the tail ends at a carriage return
      {"Mixed-Case_1 \xe9t\xe9", 2, {"MIXED-CASE_1", "\xe9T\xe9"}},  // only a to z change
      {"", 2, {}},
      {"   \t  ", 2, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitCommandLine(c.tail, c.wanted), c.words) << "tail \"" << c.tail << '"';
  }
}

TEST(WorksheetCommandForWord, OnlyTheFourWordsInAnyCase) {
  EXPECT_EQ(WorksheetCommandForWord("DEMAND"), 101);
  EXPECT_EQ(WorksheetCommandForWord("single"), 201);
  EXPECT_EQ(WorksheetCommandForWord("Dual"), 202);
  EXPECT_EQ(WorksheetCommandForWord("panel"), 301);
  for (const char* other : {"panels", "PANE", "", "--help", "DEMAND2"}) {
    EXPECT_EQ(WorksheetCommandForWord(other), 0) << other;
  }
}

TEST(ReadProgramArguments, OptionsApartFromTheCommandTail) {
  using Action = ProgramArguments::Action;
  struct Case {
    std::vector<const char*> argv;
    Action action;
    std::string tail;
  };
  const Case cases[] = {
      {{"ohmara"}, Action::Run, ""},
      {{"ohmara", "  panel", "x"}, Action::Run, "  panel x"},
      {{"ohmara", "DEMAND\tmore"}, Action::Run, "DEMAND\tmore"},
      {{"ohmara", "--help"}, Action::Help, ""},
      {{"ohmara", "panel", "--version"}, Action::Version, "panel"},
      {{"ohmara", "--colour", "--help"}, Action::BadOption, ""},
  };
  for (const Case& c : cases) {
    const ProgramArguments arguments =
        ReadProgramArguments(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(arguments.action, c.action);
    EXPECT_EQ(arguments.commandTail, c.tail);
  }
  const char* bad[] = {"ohmara", "--colour"};
  EXPECT_EQ(ReadProgramArguments(2, bad).badOption, "--colour");
  EXPECT_EQ(VersionText(), "Ohmara 1.0\n");
}

}  // namespace
}  // namespace ohmara
