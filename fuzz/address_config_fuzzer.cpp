// Feeds arbitrary bytes to the homevolt.cfg reader. Whatever the file holds, the reader must
// stop inside it, read at most nine lines, and keep every line it read: the record written
// back and read again gives the same lines.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "records/address_config_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ohmara;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const AddressConfigRead read = ParseAddressConfig(text);
  if (read.linesRead < 0 || read.linesRead > AddressRecord::kLineCount) __builtin_trap();

  const std::string written = AddressConfigText(read.record);
  if (written.size() != kAddressConfigSize) __builtin_trap();
  const AddressConfigRead again = ParseAddressConfig(written);
  if (again.linesRead != AddressRecord::kLineCount) __builtin_trap();
  for (int i = 0; i < read.linesRead; ++i) {
    // A double quote is written as an apostrophe; every other byte comes back as it was.
    for (std::size_t k = 0; k < AddressRecord::kLineLength; ++k) {
      const char before = read.record.Line(i)[k];
      const char after = again.record.Line(i)[k];
      if (after != (before == '"' ? '\'' : before)) __builtin_trap();
    }
  }
  return 0;
}
