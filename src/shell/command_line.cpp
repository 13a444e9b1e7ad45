#include "shell/command_line.h"

#include <array>
#include <utility>

#include "content/content_ids.h"

namespace ohmara {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view tail, int wanted) {
  std::vector<std::string> words;
  tail = tail.substr(0, tail.find('\r'));
  std::size_t at = tail.find_first_not_of(' ');
  if (at == std::string_view::npos) return words;
  std::string word;
  for (; at <= tail.size(); ++at) {
    if (at == tail.size() || IsSeparator(tail[at])) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      continue;
    }
    if (static_cast<int>(words.size()) >= wanted) break;
    const char c = tail[at];
    word.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return words;
}

int WorksheetCommandForWord(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, int>, 4> kWords = {{
      {"DEMAND", content::kDemandWorksheetCommand},
      {"SINGLE", content::kSingleRateCommand},
      {"DUAL", content::kDualRateCommand},
      {"PANEL", content::kCircuitDirectoryCommand},
  }};
  std::string capitals(word);
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const auto& [name, command] : kWords) {
    if (capitals == name) return command;
  }
  return 0;
}

}  // namespace ohmara
