// The window kit's demonstration program. "kit_demo" runs the demonstration; "kit_demo --probe"
// shows the terminal backend alone: every glyph and colour, and each key and click decoded. Both
// show the PC colours exactly on a 256-colour terminal (see TerminalBackend::UseExactColours).
#include <cstdio>
#include <exception>
#include <string_view>

#include "backend_probe.h"
#include "base/fatal.h"
#include "kit/terminal/terminal_backend.h"
#include "kit_demo.h"

int main(int argc, char** argv) {
  using namespace ohmara;
  const bool probe = argc > 1 && std::string_view(argv[1]) == "--probe";
  if (argc > 2 || (argc == 2 && !probe)) {
    std::fprintf(stderr, "usage: kit_demo [--probe]\n");
    return 2;
  }
  try {
    TerminalBackend backend;
    // The demonstration shows the PC's colours as they are.
    backend.UseExactColours();
    try {
      if (probe) return RunBackendProbe(backend);
      RunKitDemo(backend);
    } catch (const FatalError& error) {
      backend.Restore();  // the message must land on the shell's screen, not the program's
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::puts("The window kit demonstration has ended.");
  return 0;
}
