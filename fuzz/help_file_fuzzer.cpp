// Feeds arbitrary bytes to the help file reader. The first byte picks a screen number of a
// whole help file, or one stored screen of separate-files mode; the rest is the file. A damaged
// file may end in FatalError; anything else (a crash, an overread, a hang, a screen that does
// not survive being written and read again) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fatal.h"
#include "resources/help_file.h"
#include "resources/help_file_writer.h"

namespace {

constexpr std::string_view kName = "HOMEVOLT.HLP";
constexpr int kNumbers[] = {-1, 0, 1, 2, 3, 4, 40000};

// Images up to this size are written and read again; larger ones only cost time, as the writer
// handles every size alike.
constexpr std::size_t kLargestRoundTrip = 4096;

void CheckRoundTrip(const ohmara::StoredScreen& screen) {
  if (screen.cells.size() > kLargestRoundTrip) return;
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
  if (size == 0) return 0;
  std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t pick = data[0] % (std::size(kNumbers) + 1);
  try {
    if (pick == std::size(kNumbers)) {
      CheckRoundTrip(ReadStoredScreen(file, kName, 16));
    } else {
      CheckRoundTrip(ReadHelpFileScreen(file, kName, kNumbers[pick]));
    }
  } catch (const FatalError&) {
  }
  return 0;
}
