#include "source_text.h"

#include <fstream>
#include <sstream>

namespace ohmara {

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}

bool SourceLine::IsPictureRow() const {
  std::size_t first = raw.find_first_not_of(" \t");
  return first != std::string::npos && raw[first] == '|';
}

std::string SourceLine::PictureText() const { return raw.substr(raw.find('|') + 1); }

void SourceLine::Fail(const std::string& message) const {
  throw SourceError(file, number, message);
}

std::vector<Token> Tokenize(const SourceLine& line) {
  std::vector<Token> tokens;
  const std::string& s = line.raw;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      for (++i;; ++i) {
        if (i >= s.size()) line.Fail("a quoted text is not closed");
        if (s[i] == '"') break;
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) ++i;
        t.text += s[i];
      }
      ++i;
      tokens.push_back(std::move(t));
    } else {
      std::size_t end = s.find_first_of(" \t#\"", i);
      if (end == std::string::npos) end = s.size();
      tokens.push_back({s.substr(i, end - i), false});
      i = end;
    }
  }
  return tokens;
}

std::vector<SourceLine> SplitSourceLines(const std::string& text, const std::string& file) {
  std::vector<SourceLine> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (number == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    SourceLine line{file, number, raw, {}};
    if (!line.IsPictureRow()) line.tokens = Tokenize(line);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string(), 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return SplitSourceLines(text.str(), path.string());
}

}  // namespace ohmara
