#include <algorithm>
#include <cstdlib>

#include "resources/help_file.h"
#include "resources/trailing_blanks.h"

namespace ohmara {

std::string HelpScreenPath(const HelpFileRecord& record, int number) {
  std::string name;
  if (record.separateFiles != 0) {
    name = std::to_string(std::llabs(static_cast<long long>(number)));
    name += WithoutTrailingBlanks(record.extension);
  } else {
    name = WithoutTrailingBlanks(record.fileName);
  }
  if (name.find_first_of("\\/") == std::string::npos) {
    name.insert(0, WithoutTrailingBlanks(record.directory));
  }
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

}  // namespace ohmara
