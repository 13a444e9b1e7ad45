#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "source_text.h"

namespace ohmara {

// A number of the content under the name the program knows it by (kName in content_ids.h).
struct ContentId {
  std::string name;
  int number = 0;
};

// Where each entry was defined, so that an entry defined twice fails with both places; and the
// names given to entries, each given once.
class EntryOrigins {
 public:
  void Claim(const SourceLine& line, const std::string& entryName) {
    auto [it, added] = origins_.emplace(entryName, line.file + ":" + std::to_string(line.number));
    if (!added) line.Fail(entryName + " is already defined at " + it->second);
  }

  // A name starts with a capital letter and holds only letters and digits.
  void Name(const SourceLine& line, const std::string& name, int number) {
    bool fits = !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
    for (char c : name) fits = fits && std::isalnum(static_cast<unsigned char>(c));
    if (!fits) line.Fail("the name " + name + " is no CapitalisedName of letters and digits");
    Claim(line, "the name " + name);
    names_.push_back({name, number});
  }
  const std::vector<ContentId>& Names() const { return names_; }

 private:
  std::map<std::string, std::string> origins_;
  std::vector<ContentId> names_;
};

}  // namespace ohmara
