#include "records/address_config_file.h"

#include <fstream>

#include "base/file_replace.h"
#include "records/address_config_text.h"

namespace ohmara {

bool ReadAddressConfig(const std::string& path, AddressRecord& record) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text(kAddressConfigReadLimit, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  record = ParseAddressConfig(text).record;
  return true;
}

std::string WriteAddressConfig(const std::string& path, const AddressRecord& record) {
  return ReplaceFile(path, AddressConfigText(record));
}

}  // namespace ohmara
