#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace ohmara {

// Gives the terminal back to the shell when the program is ended by a signal or crashes:
// SIGINT, SIGTERM, SIGHUP and SIGQUIT, and SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. The
// handler only writes the prepared reset sequence and the shell's terminal modes (both safe in
// a signal handler) and then lets the signal end the program as it would have.
namespace terminal_guard {

// Installs the handlers before the screen is set up, so that ncurses leaves these signals to
// us; until Arm nothing is written on a signal.
void Install();

// From now on a signal restores modes on fd and writes reset (kept in static storage).
void Arm(int fd, const termios& shellModes, std::string_view reset);

// The terminal is with a child process: a signal must not write to it, and Ctrl+C or Ctrl+\ in
// the child must not end this program.
void HandOver();
void TakeBack();

// Puts back the handlers that were there before Install.
void Uninstall();

}  // namespace terminal_guard

// A terminal description string without its padding delays ("$<5>"), which only ncurses'
// output routine understands.
std::string WithoutPadding(std::string_view capability);

}  // namespace ohmara
