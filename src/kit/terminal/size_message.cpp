#include "kit/terminal/size_message.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "kit/core/backend.h"

namespace ohmara {
namespace {

void Wrap(const std::string& paragraph, std::size_t width, std::vector<std::string>& lines) {
  std::istringstream words(paragraph);
  std::string word, line;
  while (words >> word) {
    while (word.size() > width) {
      if (!line.empty()) lines.push_back(std::exchange(line, {}));
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::exchange(line, {}));
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> SizeMessageLines(int columns, int rows) {
  const std::string wanted = std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows);
  const std::string paragraphs[] = {
      "This program needs a terminal of at least " + wanted + " characters;",
      "this one is " + std::to_string(columns) + " x " + std::to_string(rows) + ".",
      "Enlarge the window (or make its font smaller) to " + wanted + " to go on,",
      "or press Esc, q or Ctrl+C to leave.",
  };
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) Wrap(paragraph, width, lines);
  if (rows >= 0 && lines.size() > static_cast<std::size_t>(rows)) lines.resize(rows);
  return lines;
}

bool LeavesSizeMessage(unsigned ch) { return ch == 27 || ch == 'q' || ch == 'Q' || ch == 3; }

}  // namespace ohmara
