#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/keys.h"
#include "kit/terminal/input_decoder.h"
#include "kit/terminal/size_message.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace ohmara {
namespace {

class ScriptedSource : public RawInputSource {
 public:
  std::deque<RawInput> reads;
  std::vector<MouseReport> mouse;
  std::optional<RawInput> Read(int) override {
    if (reads.empty()) return std::nullopt;
    const RawInput raw = reads.front();
    reads.pop_front();
    return raw;
  }
  std::vector<MouseReport> TakeMouseReports() override { return std::exchange(mouse, {}); }
};

RawInput Char(unsigned ch) { return {false, ch}; }
RawInput Code(unsigned code) { return {true, code}; }

// Each raw read on its own, as it reaches the decoder, and what it gives.
struct Decoded {
  TerminalRequest request;
  std::vector<int> keys;  // key codes, -1 for a resize
};

Decoded DecodeAll(std::vector<RawInput> input) {
  ScriptedSource source;
  source.reads.assign(input.begin() + 1, input.end());
  const std::vector<DefinedKey> defined;
  InputDecoder decoder(source, defined);
  const DecodedInput first = decoder.Decode(input.front());
  Decoded result{first.request, {}};
  auto add = [&](const InputEvent& event) {
    result.keys.push_back(event.kind == InputEvent::Kind::Resize ? -1 : event.key);
  };
  if (first.event) add(*first.event);
  while (std::optional<InputEvent> event = decoder.TakePending()) add(*event);
  return result;
}

TEST(TerminalInput, ControlKeysTheTerminalAnswersItself) {
  struct Case {
    const char* what;
    std::vector<RawInput> input;
    TerminalRequest request;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"Ctrl+L redraws", {Char(12)}, TerminalRequest::Redraw, {}},
      {"Ctrl+Z stops", {Char(26)}, TerminalRequest::Suspend, {}},
      {"a resize", {Code(KEY_RESIZE)}, TerminalRequest::Resize, {-1}},
      // After Escape they are keys like any other, not requests.
      {"Escape, Ctrl+L", {Char(27), Char(12)}, TerminalRequest::None, {27, 12}},
      {"Escape, Escape", {Char(27), Char(27)}, TerminalRequest::None, {27, 27}},
      {"Escape, resize", {Char(27), Code(KEY_RESIZE)}, TerminalRequest::Resize, {27, -1}},
      {"Alt+X", {Char(27), Char('x')}, TerminalRequest::None, {keys::AltLetter('X')}},
      {"an unknown sequence",
       {Char(27), Char('['), Char('9'), Char('~')},
       TerminalRequest::None,
       {}},
      {"Ctrl+C is a key", {Char(3)}, TerminalRequest::None, {3}},
  };
  for (const Case& c : cases) {
    const Decoded decoded = DecodeAll(c.input);
    EXPECT_EQ(decoded.request, c.request) << c.what;
    EXPECT_EQ(decoded.keys, c.keys) << c.what;
  }
}

TEST(TerminalInput, MouseReportsBehindOneReadComeOneAtATime) {
  ScriptedSource source;
  source.mouse = {{BUTTON1_PRESSED, 4, 9}, {BUTTON1_RELEASED, 4, 9}, {BUTTON3_PRESSED, 30, 9}};
  const std::vector<DefinedKey> defined;
  InputDecoder decoder(source, defined);
  const DecodedInput first = decoder.Decode(Code(KEY_MOUSE));
  ASSERT_TRUE(first.event);
  EXPECT_EQ(first.event->action, MouseAction::Press);
  EXPECT_EQ(first.event->row, 5);
  EXPECT_EQ(first.event->column, 10);
  const std::optional<InputEvent> second = decoder.TakePending();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->action, MouseAction::Release);
  EXPECT_FALSE(decoder.TakePending());  // the press below the screen is dropped
}

TEST(TerminalSizeMessage, WrapsToTheWidthAndKeepsEveryWord) {
  struct Case {
    int columns, rows;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {80,
       24,
       {"This program needs a terminal of at least 80 x 25 characters;", "this one is 80 x 24.",
        "Enlarge the window (or make its font smaller) to 80 x 25 to go on,",
        "or press Esc, q or Ctrl+C to leave."}},
      {60,
       20,
       {"This program needs a terminal of at least 80 x 25", "characters;", "this one is 60 x 20.",
        "Enlarge the window (or make its font smaller) to 80 x 25 to", "go on,",
        "or press Esc, q or Ctrl+C to leave."}},
      {8, 3, {"This", "program", "needs a"}},
      {5, 20, {"This", "progr", "am",    "needs", "a",    "termi", "nal",  "of at", "least", "80 x",
               "25",   "chara", "cters", ";",     "this", "one",   "is 5", "x 20.", "Enlar", "ge"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeMessageLines(c.columns, c.rows), c.lines) << c.columns << " x " << c.rows;
  }
}

TEST(TerminalSizeMessage, EscapeQAndCtrlCLeave) {
  for (unsigned ch : {27u, unsigned('q'), unsigned('Q'), 3u}) EXPECT_TRUE(LeavesSizeMessage(ch));
  for (unsigned ch : {13u, unsigned('x'), 12u, 26u}) EXPECT_FALSE(LeavesSizeMessage(ch));
}

}  // namespace
}  // namespace ohmara
