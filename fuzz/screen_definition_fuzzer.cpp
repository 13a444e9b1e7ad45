// Feeds arbitrary bytes to every reader of HOMEVOLT.API. A damaged file may end in FatalError;
// anything else (a crash, an overread, a hang, an entry that does not survive being written
// and read again) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/fatal.h"
#include "resources/screen_definition_file.h"
#include "resources/screen_definition_writer.h"

namespace {

constexpr std::string_view kName = "HOMEVOLT.API";
constexpr int kHighestNumber = 6;

template <typename Read, typename Encode>
void Check(std::string_view file, int number, Read read, Encode encode) {
  try {
    auto loaded = read(file, kName, number);
    if (loaded.status != ohmara::LoadStatus::Ok) return;
    std::string alone = encode(loaded.entry);
    if (!(read(alone, kName, 0).entry == loaded.entry)) __builtin_trap();
  } catch (const ohmara::FatalError&) {
  } catch (const ohmara::ResourceWriteError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ohmara;
  std::string_view file(reinterpret_cast<const char*>(data), size);
  for (int n = -1; n <= kHighestNumber; ++n) {
    Check(file, n, ReadFormEntry, EncodeForm);
    Check(file, n, ReadMenuBarEntry, EncodeMenuBar);
    Check(file, n, ReadMenuEntry, EncodeMenu);
    Check(file, n, ReadColourSetEntry, EncodeColourSet);
    try {
      ReadWordEntry(file, kName, n);
    } catch (const FatalError&) {
    }
  }
  return 0;
}
