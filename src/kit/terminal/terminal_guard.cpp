#include "kit/terminal/terminal_guard.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace ohmara {
namespace {

constexpr std::array<int, 9> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                         SIGBUS, SIGFPE,  SIGILL, SIGABRT};

// Everything the handler reads lives in static storage, set before the handler can run.
struct GuardState {
  std::array<struct sigaction, kSignals.size()> previous{};
  bool installed = false;
  int fd = -1;
  termios shellModes{};
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
};
GuardState state;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t handedOver = 0;

extern "C" void RestoreAndReraise(int signalNumber) {
  const int savedErrno = errno;
  if (armed && !handedOver) {
    armed = 0;
    ssize_t written = 0;
    while (written >= 0 && static_cast<std::size_t>(written) < state.resetLength) {
      const ssize_t n = write(state.fd, state.reset.data() + written, state.resetLength - written);
      if (n < 0 && errno == EINTR) continue;
      written = n < 0 ? -1 : written + n;
    }
    tcsetattr(state.fd, TCSANOW, &state.shellModes);
  }
  // SA_RESETHAND has put the default action back: the raised signal ends the program once this
  // handler returns, and a fault ends it when the faulting instruction runs again.
  raise(signalNumber);
  errno = savedErrno;
}

extern "C" void IgnoreWhileHandedOver(int) {}

void SetHandler(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signalNumber, &action, nullptr);
}

void SetRestoringHandlers() {
  for (int signalNumber : kSignals) SetHandler(signalNumber, RestoreAndReraise, SA_RESETHAND);
}

}  // namespace

namespace terminal_guard {

void Install() {
  if (state.installed) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &state.previous[i]);
  }
  state.installed = true;
  SetRestoringHandlers();
}

void Arm(int fd, const termios& shellModes, std::string_view reset) {
  armed = 0;
  state.fd = fd;
  state.shellModes = shellModes;
  state.resetLength = std::min(reset.size(), state.reset.size());
  std::memcpy(state.reset.data(), reset.data(), state.resetLength);
  armed = 1;
}

void HandOver() {
  handedOver = 1;
  // A handler, not SIG_IGN: the child gets the default action back when it starts.
  SetHandler(SIGINT, IgnoreWhileHandedOver, SA_RESTART);
  SetHandler(SIGQUIT, IgnoreWhileHandedOver, SA_RESTART);
}

void TakeBack() {
  SetRestoringHandlers();
  handedOver = 0;
}

void Uninstall() {
  armed = 0;
  handedOver = 0;
  if (!state.installed) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], &state.previous[i], nullptr);
  }
  state.installed = false;
}

}  // namespace terminal_guard

std::string WithoutPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability.compare(i, 2, "$<") == 0) {
      const auto end = capability.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out.push_back(capability[i]);
  }
  return out;
}

}  // namespace ohmara
