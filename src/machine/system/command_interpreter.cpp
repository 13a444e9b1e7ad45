#include "machine/system/command_interpreter.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace ohmara {
namespace {

// While the interpreter runs, the keyboard's interrupt and quit keys are meant for it alone,
// and its end is collected here rather than by any SIGCHLD handler: as system() does.
class ShellOutSignals {
 public:
  ShellOutSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInterrupt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child, &oldMask_);
  }
  ~ShellOutSignals() {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
    sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
  }
  ShellOutSignals(const ShellOutSignals&) = delete;
  ShellOutSignals& operator=(const ShellOutSignals&) = delete;

  const sigset_t& callerMask() const { return oldMask_; }

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldQuit_ {};
  sigset_t oldMask_{};
};

class SpawnAttributes {
 public:
  explicit SpawnAttributes(const sigset_t& childMask) {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal :
         {SIGINT, SIGQUIT, SIGPIPE, SIGCHLD, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU}) {
      sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setsigmask(&attributes_, &childMask);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

}  // namespace

std::string CommandInterpreterPath() {
  const char* shell = std::getenv("SHELL");
  return shell != nullptr && *shell != '\0' ? shell : "/bin/sh";
}

std::string SystemCommandInterpreter::Run() {
  std::string path = CommandInterpreterPath();
  char* const arguments[] = {path.data(), nullptr};

  const ShellOutSignals signals;
  const SpawnAttributes attributes(signals.callerMask());
  pid_t child = 0;
  const int error =
      path.find('/') != std::string::npos
          ? posix_spawn(&child, path.c_str(), nullptr, attributes.get(), arguments, environ)
          : posix_spawnp(&child, path.c_str(), nullptr, attributes.get(), arguments, environ);
  if (error != 0) {
    return "The command interpreter " + path + " cannot be started: " + std::strerror(error);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return {};
}

}  // namespace ohmara
