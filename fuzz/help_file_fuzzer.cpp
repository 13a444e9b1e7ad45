// Feeds arbitrary bytes to the help file reader, as a whole help file and as one stored screen
// of separate-files mode. A damaged file may end in FatalError; anything else (a crash, an
// overread, a hang, a screen that does not survive being written and read again) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/fatal.h"
#include "resources/help_file.h"
#include "resources/help_file_writer.h"

namespace {

constexpr std::string_view kName = "HOMEVOLT.HLP";

void CheckRoundTrip(const ohmara::StoredScreen& screen) {
  try {
    std::string alone = ohmara::EncodeStoredScreen(screen);
    if (!(ohmara::ReadStoredScreen(alone, kName, screen.number) == screen)) __builtin_trap();
  } catch (const ohmara::ResourceWriteError&) {
    // Streams of more than 65535 bytes cannot be written; the reader still took them.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ohmara;
  std::string_view file(reinterpret_cast<const char*>(data), size);
  for (int n : {-1, 0, 1, 2, 3, 40000}) {
    try {
      CheckRoundTrip(ReadHelpFileScreen(file, kName, n));
    } catch (const FatalError&) {
    }
  }
  try {
    CheckRoundTrip(ReadStoredScreen(file, kName, 16));
  } catch (const FatalError&) {
  }
  return 0;
}
