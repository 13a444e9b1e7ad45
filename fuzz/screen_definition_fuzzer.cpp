// Feeds arbitrary bytes to the readers of HOMEVOLT.API. The first byte picks the reader and the
// entry number, the rest is the file. A damaged file may end in FatalError; anything else (a
// crash, an overread, a hang, an entry that does not survive being written and read again) is
// a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fatal.h"
#include "resources/screen_definition_file.h"
#include "resources/screen_definition_writer.h"

namespace {

constexpr std::string_view kName = "HOMEVOLT.API";
constexpr int kReaders = 5;
constexpr int kNumbers = 8;  // -1 to 6

template <typename Read, typename Encode>
void Check(std::string_view file, int number, Read read, Encode encode) {
  auto loaded = read(file, kName, number);
  if (loaded.status != ohmara::LoadStatus::Ok) return;
  try {
    std::string alone = encode(loaded.entry);
    if (!(read(alone, kName, 0).entry == loaded.entry)) __builtin_trap();
  } catch (const ohmara::ResourceWriteError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ohmara;
  if (size == 0) return 0;
  std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  int reader = data[0] % kReaders;
  int number = data[0] / kReaders % kNumbers - 1;
  try {
    switch (reader) {
      case 0:
        Check(file, number, ReadFormEntry, EncodeForm);
        break;
      case 1:
        Check(file, number, ReadMenuBarEntry, EncodeMenuBar);
        break;
      case 2:
        Check(file, number, ReadMenuEntry, EncodeMenu);
        break;
      case 3:
        Check(file, number, ReadColourSetEntry, EncodeColourSet);
        break;
      default:
        ReadWordEntry(file, kName, number);
    }
  } catch (const FatalError&) {
  }
  return 0;
}
