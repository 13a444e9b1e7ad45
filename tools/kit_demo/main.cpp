#include <cstdio>
#include <exception>
#include <string_view>

#include "backend_probe.h"
#include "platform/terminal/terminal_backend.h"
#include "report/fatal.h"

int main(int argc, char** argv) {
  using namespace ohmara;
  try {
    TerminalBackend backend;
    try {
      return RunBackendProbe(backend);
    } catch (const FatalError& error) {
      backend.Restore();
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  (void)argc;
  (void)argv;
}
