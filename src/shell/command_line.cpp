#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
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

std::string JobFileWord(std::string_view tail) {
  constexpr std::string_view kExtension = ".json";
  std::size_t at = 0;
  for (int word = 0; word < 2; ++word) {
    at = tail.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(tail.find_first_of(" \t\r", at), tail.size());
    const std::string_view text = tail.substr(at, end - at);
    if (text.size() > kExtension.size()) {
      const std::string_view tailEnd = text.substr(text.size() - kExtension.size());
      bool matches = true;
      for (std::size_t i = 0; i < kExtension.size(); ++i) {
        matches = matches && std::tolower(static_cast<unsigned char>(tailEnd[i])) == kExtension[i];
      }
      if (matches) return std::string(text);
    }
    at = end;
  }
  return {};
}

}  // namespace ohmara
