#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ohmara {

// A fault in a content source, reported as "file:line: message" so that editors can jump to it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message);
};

struct Token {
  std::string text;
  bool quoted = false;
};

// One line of a source file: its raw text and its tokens: words separated by blanks, "quoted
// texts" (with \" and \\ inside), and nothing after a # outside quotes. A line whose first
// non-blank character is "|" is a picture row: everything after the "|" is its text, as drawn,
// and it has no tokens.
struct SourceLine {
  std::string file;
  int number = 0;
  std::string raw;
  std::vector<Token> tokens;

  bool IsPictureRow() const;
  std::string PictureText() const;
  [[noreturn]] void Fail(const std::string& message) const;
};

std::vector<Token> Tokenize(const SourceLine& line);

// The lines of a UTF-8 text file (a byte order mark and carriage returns are dropped).
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& path);

// The same for a text held in memory, named `file` in messages.
std::vector<SourceLine> SplitSourceLines(const std::string& text, const std::string& file);

}  // namespace ohmara
