#include "line_args.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "base/cp437.h"

namespace ohmara {
namespace {

constexpr std::array<std::string_view, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light-grey",    "dark-grey", "light-blue", "light-green", "light-cyan",
    "light-red", "light-magenta", "yellow",    "white"};

std::optional<int> ColourNumber(std::string name) {
  if (std::size_t at = name.find("gray"); at != std::string::npos) name.replace(at, 4, "grey");
  for (std::size_t i = 0; i < kColourNames.size(); ++i) {
    if (kColourNames[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 9> kBorderNames = {
    "blank",       "single",       "double",     "double-sides", "double-lines",
    "light-shade", "medium-shade", "dark-shade", "solid"};

}  // namespace

std::optional<unsigned char> ParseAttribute(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::string word;
  int blink = 0;
  words >> word;
  if (word == "blinking") {
    blink = 128;
    words >> word;
  }
  std::optional<int> foreground = ColourNumber(word);
  std::string on, back, rest;
  words >> on >> back;
  std::optional<int> background = ColourNumber(back);
  if (!foreground || on != "on" || !background || *background > 7 || (words >> rest)) {
    return std::nullopt;
  }
  return static_cast<unsigned char>(blink + *background * 16 + *foreground);
}

std::string ToCp437(const SourceLine& line, std::string_view text, std::string_view what) {
  std::optional<std::string> bytes = Utf8ToCp437(text);
  if (!bytes) {
    line.Fail(std::string(what) + " holds a character that code page 437 does not have");
  }
  return *bytes;
}

const Token& LineArgs::Take(std::string_view what) {
  if (!More()) Fail("missing " + std::string(what));
  return line_.tokens[next_++];
}

std::string LineArgs::Word(std::string_view what) {
  const Token& t = Take(what);
  if (t.quoted) Fail("expected " + std::string(what) + ", not the text \"" + t.text + "\"");
  return t.text;
}

bool LineArgs::TakeIf(std::string_view word) {
  if (!More() || line_.tokens[next_].quoted || line_.tokens[next_].text != word) return false;
  ++next_;
  return true;
}

std::string LineArgs::Text(std::string_view what) {
  const Token& t = Take(what);
  if (!t.quoted) Fail("expected " + std::string(what) + " in double quotes, not " + t.text);
  return t.text;
}

std::string LineArgs::Cp437Text(std::string_view what) { return ToCp437(line_, Text(what), what); }

long LineArgs::Number(std::string_view what, long low, long high) {
  std::string word = Word(what);
  int base = 10;
  std::string_view digits = word;
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  }
  long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    Fail(std::string(what) + " must be a number, not " + word);
  }
  if (value < low || value > high) {
    Fail(std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high) +
         ", not " + word);
  }
  return value;
}

unsigned char LineArgs::Attribute(std::string_view what) {
  if (!NextIsQuoted()) return static_cast<unsigned char>(Number(what, 0, 255));
  std::string text = Text(what);
  std::optional<unsigned char> attribute = ParseAttribute(text);
  if (!attribute) {
    Fail(std::string(what) + " \"" + text +
         "\" is not a colour like \"yellow on blue\" (backgrounds: the first eight colours)");
  }
  return *attribute;
}

unsigned char LineArgs::HotLetter() {
  std::string bytes = ToCp437(line_, Take("a hot letter").text, "the hot letter");
  if (bytes.size() != 1) Fail("a hot letter is one character");
  return static_cast<unsigned char>(bytes[0]);
}

int LineArgs::BorderStyle() {
  if (More() && !NextIsQuoted()) {
    for (std::size_t i = 0; i < kBorderNames.size(); ++i) {
      if (line_.tokens[next_].text == kBorderNames[i]) {
        ++next_;
        return static_cast<int>(i);
      }
    }
  }
  return static_cast<int>(Number("a border style", 0, 32767));
}

void LineArgs::End() {
  if (More()) Fail("unexpected " + line_.tokens[next_].text);
}

}  // namespace ohmara
