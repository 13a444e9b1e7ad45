#include "child_shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ohmara {

int RunChildShell(Backend& backend) {
  const char* shell = std::getenv("SHELL");
  if (shell == nullptr || shell[0] == '\0') shell = "/bin/sh";
  backend.Suspend();
  int status = -1;
  const pid_t child = fork();
  if (child == 0) {
    execl(shell, shell, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child > 0) {
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  backend.Resume();
  return status;
}

}  // namespace ohmara
