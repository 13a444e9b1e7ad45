#include "kit/terminal/terminal_backend.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <stdexcept>

#include "base/cp437.h"
#include "base/fatal.h"
#include "kit/terminal/size_message.h"
#include "kit/terminal/terminal_guard.h"
#include "kit/terminal/terminal_type.h"

namespace ohmara {
namespace {

// Long enough for a key sequence to arrive in one piece, short enough that Escape feels
// immediate.
constexpr int kEscapeDelayMs = 25;

SCREEN* screen = nullptr;
TerminalBackend* activeBackend = nullptr;
termios shellModes{};

// Presses and releases of the three buttons. No motion: it would wake the program for every
// cell the pointer crosses, and the terminal shows its own pointer anyway.
constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED |
                                 BUTTON2_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED;

void RestoreAtExit() {
  if (activeBackend) activeBackend->Restore();
}

bool Utf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && std::strcmp(codeset, "UTF-8") == 0;
}

// The glyphs are drawn as UTF-8 whatever the user's locale says: every terminal that can show
// them takes UTF-8.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (!Utf8Locale()) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool ExactColoursAsked() {
  const char* colours = std::getenv("OHMARA_COLOURS");
  return colours != nullptr && std::strcmp(colours, "exact") == 0;
}

// Whether a terminfo string, with its parameters, is the ANSI sequence given.
template <typename... Parameters>
bool Is(const char* name, std::string_view ansi, Parameters... parameters) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return false;
  const char* applied = sizeof...(parameters) == 0 ? value : tiparm(value, parameters...);
  return applied != nullptr && WithoutPadding(applied) == ansi;
}

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // a terminal that is gone is noticed when reading
    done += static_cast<std::size_t>(written);
  }
}

bool NoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && noColour[0] != '\0';
}

}  // namespace

TerminalBackend::TerminalBackend() {
  if (activeBackend) throw std::logic_error("only one terminal backend can be open");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("This program needs a terminal: run it in a terminal window.");
  }
  UseUtf8Characters();
  RefuseTerminalsWithoutCursorAddressing();
  tcgetattr(STDOUT_FILENO, &shellModes);
  terminal_guard::Install();
  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    terminal_guard::Uninstall();
    throw std::runtime_error("This terminal type is not known (TERM=" + TerminalName() +
                             "): set TERM to your terminal's name.");
  }
  active_ = true;
  activeBackend = this;
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(RestoreAtExit) == 0;

  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437Glyph(static_cast<unsigned char>(byte));
    glyphs_[byte] = wcwidth(static_cast<wchar_t>(glyph)) == 1 ? static_cast<wchar_t>(glyph) : L'?';
  }
  SetUpColours();
  SetUpKeys();
  SetUpMouse();
  cursorShown_ = curs_set(0) == ERR ? std::nullopt : std::optional<bool>(false);
  clearSequence_ = Capability("clear");
  terminal_guard::Arm(STDOUT_FILENO, shellModes, ResetSequence());
  AskForRoom();
}

TerminalBackend::~TerminalBackend() { Restore(); }

void TerminalBackend::Restore() {
  if (!active_) return;
  active_ = false;
  terminal_guard::Uninstall();
  if (!suspended_) HandOutputToCurses();
  if (!suspended_) endwin();
  delscreen(screen);
  screen = nullptr;
  activeBackend = nullptr;
}

void TerminalBackend::SetUpColours() {
  depth_ = ChooseColourDepth(has_colors(), tigetnum("colors"), tigetnum("pairs"), NoColourAsked());
  if (depth_ != ColourDepth::Monochrome) {
    start_color();
    // Pair 0 then means the terminal's own colours: ncurses returns to them after every
    // update, which is shorter than setting white on black, and the size message uses them.
    use_default_colors();
    depth_ = ChooseColourDepth(has_colors(), COLORS, COLOR_PAIRS, false);
  }
  palette256_ = depth_ == ColourDepth::Palette256;
  if (palette256_ && !exactColours_ && !ExactColoursAsked()) depth_ = ColourDepth::Sixteen;
  ChooseLooks();
}

void TerminalBackend::UseExactColours() {
  exactColours_ = true;
  if (!palette256_ || depth_ == ColourDepth::Palette256) return;
  depth_ = ColourDepth::Palette256;
  ChooseLooks();
  presented_.Forget();
}

void TerminalBackend::ChooseLooks() {
  std::array<bool, kColourPairsUsed + 1> defined{};
  for (int attribute = 0; attribute < 256; ++attribute) {
    const CellLook look = LookOfAttribute(static_cast<unsigned char>(attribute), depth_);
    looks_[attribute] = look;
    if (look.pair > 0 && !defined[look.pair]) {
      init_pair(static_cast<short>(look.pair), static_cast<short>(look.foreground),
                static_cast<short>(look.background));
      defined[look.pair] = true;
    }
  }
  SetUpOutput();
}

void TerminalBackend::SetUpOutput() {
  output_.reset();
  bool ansi = Is("cup", "\033[3;4H", 2, 3) && tigetflag("am") > 0 && tigetflag("xenl") > 0 &&
              Is("bold", "\033[1m") && Is("rev", "\033[7m") && Is("blink", "\033[5m") &&
              Is("smul", "\033[4m") && Is("dim", "\033[2m");
  if (depth_ != ColourDepth::Monochrome) {
    ansi = ansi && Is("setaf", "\033[31m", 1) && Is("setab", "\033[41m", 1);
  }
  if (depth_ == ColourDepth::Sixteen) {
    ansi = ansi && Is("setaf", "\033[91m", 9) && Is("setab", "\033[101m", 9);
  }
  if (depth_ == ColourDepth::Palette256) {
    ansi = ansi && Is("setaf", "\033[38;5;130m", 130) && Is("setab", "\033[48;5;130m", 130);
  }
  if (!ansi) return;
  ScreenOutput::Strings strings;
  strings.showCursor = Capability("cnorm");
  strings.hideCursor = Capability("civis");
  strings.saveCursor = Capability("sc");
  strings.restoreCursor = Capability("rc");
  if (strings.saveCursor.empty() || strings.restoreCursor.empty()) {
    strings.saveCursor.clear();
    strings.restoreCursor.clear();
  }
  output_.emplace(strings, looks_, glyphs_);
}

// ncurses draws the size message and gives the terminal back to the shell; it takes it over in
// normal attributes, as it last left it.
void TerminalBackend::HandOutputToCurses() {
  if (!output_) return;
  WriteAll(output_->Reset());
  output_->Forget();
  presented_.Forget();
  // Where the cursor is, for ncurses's own moves (to the last line when it ends).
  mvcur(-1, -1, LINES - 1, 0);
}

void TerminalBackend::PresentDirect(const ScreenCells& cells) {
  if (!presented_.Known()) {
    // ncurses clears the screen and, after a child process, sets the terminal up again.
    HandOutputToCurses();
    werase(stdscr);
    clearok(curscr, TRUE);
    leaveok(stdscr, TRUE);
    wrefresh(stdscr);
    output_->Forget();
  }
  const std::vector<CellRun> runs = presented_.Update(cells);
  const bool inside = cursor_.row >= 1 && cursor_.row <= kScreenRows && cursor_.column >= 1 &&
                      cursor_.column <= kScreenColumns;
  WriteAll(output_->Update(presented_.Cells(), runs,
                           {cursor_.row - 1, cursor_.column - 1, cursor_.visible && inside}));
}

void TerminalBackend::SetUpKeys() {
  for (const NamedKey& named : NamedKeys()) {
    const char* sequence = tigetstr(named.capability);
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) continue;
    const int code = key_defined(sequence);
    if (code > 0) definedKeys_.push_back({code, named.pcKey});
  }
  // Codes of our own, far above the ones ncurses hands out.
  int nextCode = KEY_MAX + 0x1000;
  for (const FallbackKey& fallback : FallbackKeys()) {
    int code = key_defined(fallback.sequence);
    if (code == 0 && define_key(fallback.sequence, nextCode) == OK) code = nextCode++;
    if (code > 0) definedKeys_.push_back({code, fallback.pcKey});
  }
}

void TerminalBackend::SetUpMouse() {
  hasMouse_ = mousemask(kMouseEvents, nullptr) != 0 && has_mouse();
  // Presses and releases as they come: the kit tells clicks apart itself.
  mouseinterval(0);
}

std::string TerminalBackend::ResetSequence() const {
  std::string reset;
  // Mouse reporting off in every mode ncurses may have asked for.
  if (hasMouse_) reset += "\033[?1006l\033[?1003l\033[?1002l\033[?1000l";
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) reset += Capability(name);
  return reset;
}

std::int64_t TerminalBackend::NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TimeOfDay TerminalBackend::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  TimeOfDay time;
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  time.second = local.tm_sec;
  time.year = local.tm_year + 1900;
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.millisecond = static_cast<int>(now.tv_nsec / 1000000);
  return time;
}

bool TerminalBackend::TooSmall() const { return LINES < kScreenRows || COLS < kScreenColumns; }

void TerminalBackend::Present(const ScreenCells& cells, int cursorRow, int cursorColumn,
                              bool cursorVisible) {
  if (!active_ || suspended_) return;
  cursor_ = {cursorRow, cursorColumn, cursorVisible};
  if (TooSmall()) {
    presented_.Update(cells);
    WaitForRoom();
    return;
  }
  if (output_) return PresentDirect(cells);
  const std::vector<CellRun> runs = presented_.Update(cells);
  DrawChanges(runs);
  PlaceCursor(cursor_, !runs.empty());
}

void TerminalBackend::DrawChanges(const std::vector<CellRun>& runs) {
  const ScreenCells& cells = presented_.Cells();
  std::array<cchar_t, kScreenColumns> line{};
  for (const CellRun& run : runs) {
    for (int i = 0; i < run.length; ++i) {
      const Cell cell = cells[run.row][run.column + i];
      const CellLook& look = looks_[cell.attr];
      attr_t attributes = A_NORMAL;
      if (look.bold) attributes |= A_BOLD;
      if (look.dim) attributes |= A_DIM;
      if (look.blink) attributes |= A_BLINK;
      if (look.reverse) attributes |= A_REVERSE;
      if (look.underline) attributes |= A_UNDERLINE;
      const wchar_t text[2] = {look.hidden ? L' ' : glyphs_[cell.ch], L'\0'};
      setcchar(&line[i], text, attributes, static_cast<short>(look.pair), nullptr);
    }
    mvwadd_wchnstr(stdscr, run.row, run.column, line.data(), run.length);
  }
}

void TerminalBackend::PlaceCursor(const Cursor& cursor, bool force) {
  const bool inside = cursor.row >= 1 && cursor.row <= kScreenRows && cursor.column >= 1 &&
                      cursor.column <= kScreenColumns;
  const bool show = cursor.visible && inside;
  bool changed = force;
  if (cursorShown_.has_value() && *cursorShown_ != show) {
    curs_set(show ? 1 : 0);
    cursorShown_ = show;
    changed = true;
  }
  int y = 0, x = 0;
  getyx(stdscr, y, x);
  if (show && (y != cursor.row - 1 || x != cursor.column - 1)) changed = true;
  if (!changed) return;
  // A hidden cursor is left wherever the last change put it, which saves a move.
  leaveok(stdscr, show ? FALSE : TRUE);
  if (show) wmove(stdscr, cursor.row - 1, cursor.column - 1);
  wrefresh(stdscr);
}

void TerminalBackend::RedrawAll() {
  if (output_) {
    presented_.Forget();
    return PresentDirect(ScreenCells(presented_.Cells()));
  }
  werase(stdscr);
  clearok(curscr, TRUE);
  presented_.Forget();
  DrawChanges(presented_.Update(presented_.Cells()));
  PlaceCursor(cursor_, true);
}

// The size request goes out once, at start, and only to a terminal that is too small; a
// dimension that is already large enough is asked for as it is, so nothing shrinks.
void TerminalBackend::AskForRoom() {
  if (!TooSmall() || !TakesSizeRequest()) return;
  const std::string request = "\033[8;" + std::to_string(std::max(LINES, kScreenRows)) + ";" +
                              std::to_string(std::max(COLS, kScreenColumns)) + "t";
  putp(request.c_str());
  std::fflush(stdout);
}

void TerminalBackend::DrawSizeMessage() {
  HandOutputToCurses();
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  const std::vector<std::string> lines = SizeMessageLines(COLS, LINES);
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int left = std::max(0, (COLS - static_cast<int>(lines[i].size())) / 2);
    mvwaddstr(stdscr, top + static_cast<int>(i), left, lines[i].c_str());
  }
  if (cursorShown_.has_value()) {
    curs_set(0);
    cursorShown_ = false;
  }
  leaveok(stdscr, TRUE);
  wrefresh(stdscr);
}

void TerminalBackend::WaitForRoom() {
  // Other keys and clicks are dropped meanwhile: the user cannot see what they would act on.
  while (TooSmall()) {
    DrawSizeMessage();
    const std::optional<RawInput> raw = Read(-1);
    if (!raw) {
      CheckTerminalStillThere();
      continue;
    }
    if (raw->isFunctionKey) {
      if (raw->ch == KEY_MOUSE) TakeMouseReports();
      continue;
    }
    if (LeavesSizeMessage(raw->ch)) {
      Restore();
      throw TerminalLeft("Ended at your request: the terminal was smaller than " +
                         std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows) +
                         " characters.");
    }
    if (raw->ch == kCtrlZ) StopForShell();
  }
  RedrawAll();
}

std::optional<RawInput> TerminalBackend::Read(int timeoutMs) {
  wtimeout(stdscr, timeoutMs);
  wint_t ch = 0;
  const int status = wget_wch(stdscr, &ch);
  if (status == ERR) return std::nullopt;
  return RawInput{status == KEY_CODE_YES, static_cast<unsigned>(ch)};
}

// Every mouse event ncurses holds, oldest first. Reports that are already waiting when it reads
// (a press and its release that reached a busy program together) come as one KEY_MOUSE, and
// getmouse gives them one a call, newest first.
std::vector<MouseReport> TerminalBackend::TakeMouseReports() {
  std::vector<MouseReport> reports;
  MEVENT event{};
  while (getmouse(&event) == OK) {
    reports.push_back({static_cast<std::uint32_t>(event.bstate), event.y, event.x});
  }
  std::reverse(reports.begin(), reports.end());
  return reports;
}

void TerminalBackend::CheckTerminalStillThere() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    Fatal("The terminal has gone away.");
  }
}

std::optional<InputEvent> TerminalBackend::WaitInput(int timeoutMs) {
  if (std::optional<InputEvent> event = decoder_.TakePending()) return event;
  if (!active_ || suspended_) {
    // Nothing to read from: wait as asked rather than let a caller's loop spin.
    poll(nullptr, 0, timeoutMs < 0 ? 1000 : timeoutMs);
    return std::nullopt;
  }
  const std::int64_t deadline = NowMilliseconds() + std::max(timeoutMs, 0);
  while (true) {
    int wait = -1;
    if (timeoutMs >= 0)
      wait = static_cast<int>(std::max<std::int64_t>(0, deadline - NowMilliseconds()));
    const std::optional<RawInput> raw = Read(wait);
    if (!raw) {
      if (timeoutMs >= 0 && NowMilliseconds() >= deadline) return std::nullopt;
      CheckTerminalStillThere();  // woken early: a signal, or a closed terminal
      continue;
    }
    const DecodedInput decoded = decoder_.Decode(*raw);
    switch (decoded.request) {
      case TerminalRequest::Resize:
        if (TooSmall()) {
          WaitForRoom();
        } else {
          RedrawAll();
        }
        break;
      case TerminalRequest::Redraw:
        RedrawAll();
        break;
      case TerminalRequest::Suspend:
        StopForShell();
        break;
      case TerminalRequest::None:
        break;
    }
    if (decoded.event) return decoded.event;
    if (timeoutMs == 0) return std::nullopt;
  }
}

// Ctrl+Z: the terminal goes back to the shell as it was, the program stops as any job does, and
// when the shell continues it the screen is drawn again in full. A program the shell cannot
// stop (no job control) simply goes on.
void TerminalBackend::StopForShell() {
  HandOverTerminal();
  struct sigaction stop {
  }, previous{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &previous, nullptr);
  Resume();
}

void TerminalBackend::Beep() { beep(); }

void TerminalBackend::Suspend() {
  if (!active_ || suspended_) return;
  HandOverTerminal();
  ClearShellScreen();
}

void TerminalBackend::HandOverTerminal() {
  terminal_guard::HandOver();
  HandOutputToCurses();
  endwin();
  suspended_ = true;
}

void TerminalBackend::ClearShellScreen() const {
  if (clearSequence_.empty()) return;
  std::fwrite(clearSequence_.data(), 1, clearSequence_.size(), stdout);
  std::fflush(stdout);
}

void TerminalBackend::Resume() {
  if (!active_ || !suspended_) return;
  // A shell that took the terminal for its own jobs may not have given it back.
  if (tcgetpgrp(STDIN_FILENO) != getpgrp()) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGTTOU, &ignore, &previous);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigaction(SIGTTOU, &previous, nullptr);
  }
  suspended_ = false;
  terminal_guard::TakeBack();
  if (hasMouse_) mousemask(kMouseEvents, nullptr);
  if (cursorShown_.has_value()) cursorShown_ = !*cursorShown_;  // force curs_set again
  if (TooSmall()) {
    WaitForRoom();
  } else {
    RedrawAll();
  }
}

}  // namespace ohmara
