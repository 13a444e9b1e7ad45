#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "source_text.h"

namespace ohmara {

// Walks the tokens of one source line, failing with the line's place on anything unexpected.
class LineArgs {
 public:
  explicit LineArgs(const SourceLine& line, std::size_t start = 0) : line_(line), next_(start) {}

  bool More() const { return next_ < line_.tokens.size(); }
  bool NextIsQuoted() const { return More() && line_.tokens[next_].quoted; }
  const SourceLine& Line() const { return line_; }

  std::string Word(std::string_view what);       // an unquoted word
  bool TakeIf(std::string_view word);            // takes the next token when it is this word
  std::string Text(std::string_view what);       // a quoted text as written (UTF-8)
  std::string Cp437Text(std::string_view what);  // a quoted text in code page 437
  long Number(std::string_view what, long low, long high);  // decimal, or hexadecimal with 0x
  unsigned char Attribute(std::string_view what);  // "yellow on blue", or a number 0 to 255
  unsigned char HotLetter();                       // one character, quoted or not
  int BorderStyle();                               // a name of the table, or a number
  void End();                                      // nothing may follow

  [[noreturn]] void Fail(const std::string& message) const { line_.Fail(message); }

 private:
  const Token& Take(std::string_view what);

  const SourceLine& line_;
  std::size_t next_;
};

// Code page 437 bytes for UTF-8 text, or a failure naming the line.
std::string ToCp437(const SourceLine& line, std::string_view text, std::string_view what);

// "yellow on blue", "blinking white on red": the text attribute, or nothing.
std::optional<unsigned char> ParseAttribute(std::string_view text);

}  // namespace ohmara
