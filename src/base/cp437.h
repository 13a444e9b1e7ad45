#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ohmara {

// Records, the configuration file and the resource files hold code page 437 bytes; text becomes
// UTF-8 only at the terminal and in files meant for people.

// The Unicode glyph a byte shows on screen (code 0 as a blank, 1-31 and 127 as symbols).
char32_t Cp437Glyph(unsigned char byte);

// The byte that shows this glyph, if code page 437 has one. ASCII maps to itself.
std::optional<unsigned char> Cp437FromCodePoint(char32_t codePoint);

enum class Cp437Controls { Keep, AsGlyphs };

// Keep leaves codes below 32 and 127 as the control characters they are in a text file
// (carriage return, line feed); AsGlyphs shows them as the screen symbols.
std::string Cp437ToUtf8(std::string_view bytes, Cp437Controls controls = Cp437Controls::Keep);

// UTF-8 to code page 437; nothing when the text is not valid UTF-8 or holds a character that
// code page 437 does not have.
std::optional<std::string> Utf8ToCp437(std::string_view text);

}  // namespace ohmara
