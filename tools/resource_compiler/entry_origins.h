#pragma once

#include <map>
#include <string>

#include "source_text.h"

namespace ohmara {

// Where each entry was defined, so that an entry defined twice fails with both places.
class EntryOrigins {
 public:
  void Claim(const SourceLine& line, const std::string& entryName) {
    auto [it, added] = origins_.emplace(entryName, line.file + ":" + std::to_string(line.number));
    if (!added) line.Fail(entryName + " is already defined at " + it->second);
  }

 private:
  std::map<std::string, std::string> origins_;
};

}  // namespace ohmara
