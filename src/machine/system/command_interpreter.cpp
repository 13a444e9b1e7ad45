#include "machine/system/command_interpreter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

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

// The greeting asks for EXIT, but the system's shells tell capitals from small letters. A shell
// that reads a start-up file named on its command line (bash) or in $ENV (the POSIX shells) is
// given one that defines EXIT as exit and then reads the user's own file. It comes through a
// pipe, so nothing is left on disk.
class ExitWord {
 public:
  explicit ExitWord(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const bool bash = name == "bash";
    const bool posix = name == "sh" || name == "dash" || name == "ash" || name == "ksh" ||
                       name == "mksh" || name == "posh" || name == "yash";
    if (!bash && !posix) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    const std::string script =
        bash ? "if [ -f ~/.bashrc ]; then . ~/.bashrc; fi\nalias EXIT=exit\n"
             : "alias EXIT=exit\n"
               "if [ -n \"${OHMARA_USER_ENV-}\" ]; then ENV=$OHMARA_USER_ENV; export ENV; "
               "unset OHMARA_USER_ENV; eval \". $ENV\"; else unset ENV; fi\n";
    const bool written =
        write(fds[1], script.data(), script.size()) == static_cast<ssize_t>(script.size());
    close(fds[1]);
    if (!written) {
      close(fds[0]);
      return;
    }
    readEnd_ = fds[0];
    const std::string file = "/dev/fd/" + std::to_string(readEnd_);
    if (bash) arguments_ = {"--rcfile", file};
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      if (posix && text.starts_with("ENV=")) {
        environment_.push_back("OHMARA_USER_ENV=" + std::string(text.substr(4)));
      } else {
        environment_.emplace_back(text);
      }
    }
    if (posix) environment_.push_back("ENV=" + file);
  }
  ~ExitWord() {
    if (readEnd_ >= 0) close(readEnd_);
  }
  ExitWord(const ExitWord&) = delete;
  ExitWord& operator=(const ExitWord&) = delete;

  // The interpreter's arguments after its name, and its environment (the program's own when
  // nothing is added).
  const std::vector<std::string>& Arguments() const { return arguments_; }
  std::vector<char*> Environment() {
    if (readEnd_ < 0) return {};
    std::vector<char*> pointers;
    for (std::string& entry : environment_) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
  }

 private:
  int readEnd_ = -1;
  std::vector<std::string> arguments_;
  std::vector<std::string> environment_;
};

}  // namespace

std::string CommandInterpreterPath() {
  const char* shell = std::getenv("SHELL");
  return shell != nullptr && *shell != '\0' ? shell : "/bin/sh";
}

std::string SystemCommandInterpreter::Run() {
  std::string path = CommandInterpreterPath();
  ExitWord exitWord(path);
  std::vector<std::string> extra = exitWord.Arguments();
  std::vector<char*> arguments = {path.data()};
  for (std::string& argument : extra) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  std::vector<char*> environment = exitWord.Environment();
  char** const envp = environment.empty() ? environ : environment.data();

  const ShellOutSignals signals;
  const SpawnAttributes attributes(signals.callerMask());
  pid_t child = 0;
  const int error =
      path.find('/') != std::string::npos
          ? posix_spawn(&child, path.c_str(), nullptr, attributes.get(), arguments.data(), envp)
          : posix_spawnp(&child, path.c_str(), nullptr, attributes.get(), arguments.data(), envp);
  if (error != 0) {
    return "The command interpreter " + path + " cannot be started: " + std::strerror(error);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return {};
}

}  // namespace ohmara
