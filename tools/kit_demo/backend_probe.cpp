#include "backend_probe.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "child_shell.h"

namespace ohmara {
namespace {

constexpr unsigned char kDesk = 0x3F;    // white on cyan
constexpr unsigned char kStatus = 0x30;  // black on cyan
constexpr unsigned char kClock = 0x17;   // grey on blue
constexpr unsigned char kInfo = 0x70;    // black on grey
constexpr int kCtrlQ = 17;

void Put(ScreenCells& screen, int row, int column, std::string_view text, unsigned char attr) {
  for (char c : text) {
    if (column > kScreenColumns) break;
    screen[row - 1][column - 1] = {static_cast<unsigned char>(c), attr};
    ++column;
  }
}

void PutPadded(ScreenCells& screen, int row, std::string_view text, unsigned char attr) {
  std::string line(text.substr(0, kScreenColumns));
  line.resize(kScreenColumns, ' ');
  Put(screen, row, 1, line, attr);
}

std::string Hex(int value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

std::string KeyName(int key) {
  static const char* const kScanNames[] = {nullptr, nullptr, nullptr, nullptr,    nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr,    nullptr, nullptr,
                                           nullptr, nullptr, nullptr, "Shift+Tab"};
  if (key < kExtendedKey) {
    switch (key) {
      case 8:
        return "Backspace";
      case 9:
        return "Tab";
      case 13:
        return "Enter";
      case 27:
        return "Escape";
      default:
        if (key < 32) return "Ctrl+" + std::string(1, static_cast<char>('@' + key));
        return "character";
    }
  }
  const int scan = key - kExtendedKey;
  if (scan == 15) return kScanNames[15];
  if (scan >= 59 && scan <= 68) return "F" + std::to_string(scan - 58);
  if (scan >= 84 && scan <= 93) return "Shift+F" + std::to_string(scan - 83);
  if (scan >= 94 && scan <= 103) return "Ctrl+F" + std::to_string(scan - 93);
  if (scan >= 104 && scan <= 113) return "Alt+F" + std::to_string(scan - 103);
  switch (scan) {
    case 71:
      return "Home";
    case 72:
      return "Up";
    case 73:
      return "PgUp";
    case 75:
      return "Left";
    case 77:
      return "Right";
    case 79:
      return "End";
    case 80:
      return "Down";
    case 81:
      return "PgDn";
    case 82:
      return "Insert";
    case 83:
      return "Delete";
    case 117:
      return "Ctrl+End";
    case 119:
      return "Ctrl+Home";
    default:
      break;
  }
  static constexpr std::string_view kAltRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr int kAltStart[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r) {
    const int at = scan - kAltStart[r];
    if (at >= 0 && at < static_cast<int>(kAltRows[r].size())) {
      return "Alt+" + std::string(1, kAltRows[r][at]);
    }
  }
  return "extended";
}

std::string Describe(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Key:
      return "key " + Hex(event.key, 3) + " " + KeyName(event.key);
    case InputEvent::Kind::Resize:
      return "resize";
    case InputEvent::Kind::Mouse: {
      static const char* const kButtons[] = {"none", "left", "right", "middle"};
      static const char* const kActions[] = {"press", "release", "move"};
      return std::string("mouse ") + kButtons[static_cast<int>(event.button)] + " " +
             kActions[static_cast<int>(event.action)] + " at " + std::to_string(event.row) + "," +
             std::to_string(event.column);
    }
  }
  return {};
}

void DrawFixedParts(ScreenCells& screen, Backend& backend) {
  for (auto& row : screen) row.fill({' ', kDesk});
  PutPadded(screen, 1, " Backend probe", kStatus);
  Put(screen, 2, 2, backend.IsMonochrome() ? "Monochrome display" : "Colour display", kDesk);
  Put(screen, 2, 24, backend.HasMouse() ? "mouse" : "no mouse", kDesk);
  // Every code page 437 glyph, 32 to a row.
  for (int byte = 0; byte < 256; ++byte) {
    const int row = 3 + byte / 32;
    if (byte % 32 == 0) Put(screen, row, 2, Hex(byte, 2) + ":", kDesk);
    screen[row - 1][5 + byte % 32 * 2] = {static_cast<unsigned char>(byte), 0x1F};
  }
  // Every colour: a row per background, a column per foreground.
  for (int background = 0; background < 8; ++background) {
    const int row = 12 + background;
    Put(screen, row, 2, "b" + std::to_string(background), kDesk);
    for (int foreground = 0; foreground < 16; ++foreground) {
      const auto attr = static_cast<unsigned char>(background * 16 + foreground);
      Put(screen, row, 5 + foreground * 4, " " + Hex(attr, 2) + " ", attr);
    }
  }
  Put(screen, 20, 5, " blinking ", 0x8F);
  PutPadded(screen, 25, " Keys and clicks are shown as decoded.  * mark  ! shell  Ctrl+Q quit",
            kStatus);
}

}  // namespace

int RunBackendProbe(Backend& backend) {
  ScreenCells screen{};
  DrawFixedParts(screen, backend);
  int resizes = 0;
  bool mark = false;
  while (true) {
    const TimeOfDay now = backend.Now();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    Put(screen, 1, 71, clock, kClock);
    backend.Present(screen, 22, 20, true);
    // Wake at the next second for the clock, and not before.
    const std::int64_t ms = backend.NowMilliseconds();
    const auto event = backend.WaitInput(static_cast<int>(1000 - ms % 1000));
    if (!event) continue;
    if (event->kind == InputEvent::Kind::Key && event->key == kCtrlQ) return 0;
    if (event->kind == InputEvent::Kind::Key && event->key == '*') {
      mark = !mark;  // one cell changes, nothing else
      screen[20][0] = {static_cast<unsigned char>(mark ? '*' : ' '), kDesk};
      continue;
    }
    if (event->kind == InputEvent::Kind::Key && event->key == '!') {
      const int status = RunChildShell(backend);
      PutPadded(screen, 23, " Shell ended with status " + std::to_string(status), kInfo);
      continue;
    }
    if (event->kind == InputEvent::Kind::Resize) ++resizes;
    PutPadded(screen, 22, " Last input: " + Describe(*event), kInfo);
    if (event->kind == InputEvent::Kind::Key && event->key >= 32 && event->key < 256) {
      screen[21][45] = {static_cast<unsigned char>(event->key), kInfo};
    }
    PutPadded(screen, 24, " Resizes: " + std::to_string(resizes), kDesk);
  }
}

}  // namespace ohmara
