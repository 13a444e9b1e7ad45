#include "kit/forms/form_field_rules.h"

#include <algorithm>

namespace ohmara {
namespace {

// Code page 437 letters with both cases: lower, upper.
constexpr std::array<std::array<unsigned char, 2>, 8> kAccentedPairs = {{
    {135, 128},
    {129, 154},
    {130, 144},
    {132, 142},
    {134, 143},
    {145, 146},
    {148, 153},
    {164, 165},
}};

bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 128 && c <= 154) ||
         (c >= 160 && c <= 165);
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

unsigned char Upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  for (const auto& pair : kAccentedPairs) {
    if (pair[0] == c) return pair[1];
  }
  return c;
}

unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  for (const auto& pair : kAccentedPairs) {
    if (pair[1] == c) return pair[0];
  }
  return c;
}

bool IsMaskCharacter(char m) { return std::string_view("XAaN9#L").find(m) != std::string::npos; }

// The byte a mask position keeps for a typed character, 0 when it refuses it.
unsigned char AcceptMasked(char m, unsigned char c) {
  switch (m) {
    case 'X':
      return c;
    case 'A':
      return IsLetter(c) ? Upper(c) : 0;
    case 'a':
      return IsLetter(c) ? Lower(c) : 0;
    case 'N':
      return IsLetter(c) || IsDigit(c) ? c : 0;
    case '9':
      return IsDigit(c) ? c : 0;
    case '#':
      return IsDigit(c) || c == '-' || c == '.' ? c : 0;
    case 'L':
      return std::string_view("TtFfYyNn").find(static_cast<char>(c)) != std::string::npos ? c : 0;
    default:
      return 0;
  }
}

constexpr std::array<std::string_view, 7> kKitMasks = {
    "L", "99-99-9999", "99:99", "999-9999", "999-99-9999", "9999-9999-9999-9999", "99999-9999",
};

}  // namespace

FieldMasks::FieldMasks() {
  for (std::size_t i = 0; i < kKitMasks.size(); ++i) masks_[11 + i] = kKitMasks[i];
}

void FieldMasks::Register(int dataType, std::string_view mask) {
  if (dataType >= 18 && dataType <= 32) masks_[static_cast<std::size_t>(dataType)] = mask;
}

std::string_view FieldMasks::MaskOf(int dataType) const {
  if (dataType < 11 || dataType > 32) return {};
  return masks_[static_cast<std::size_t>(dataType)];
}

FieldRules::FieldRules(int dataType, const FieldMasks& masks)
    : dataType_(dataType), mask_(masks.MaskOf(dataType)) {}

bool FieldRules::Editable(int position) const {
  if (!Masked()) return true;
  return position >= 0 && position < static_cast<int>(mask_.size()) &&
         IsMaskCharacter(mask_[static_cast<std::size_t>(position)]);
}

unsigned char FieldRules::Accept(int position, int key) const {
  if (key < 32 || key > 255 || key == 127) return 0;
  const auto c = static_cast<unsigned char>(key);
  if (Masked()) {
    if (!Editable(position)) return 0;
    return c == ' ' ? c : AcceptMasked(mask_[static_cast<std::size_t>(position)], c);
  }
  switch (dataType_) {
    case 3:
      return Upper(c);
    case 4:
      return Lower(c);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return IsDigit(c) || c == '-' || c == '.' ? c : 0;
    default:
      return c;
  }
}

std::string FieldRules::Shape(std::string text) const {
  if (Masked()) {
    const std::size_t n = std::min(text.size(), mask_.size());
    for (std::size_t i = 0; i < n; ++i) {
      const char m = mask_[i];
      auto& c = reinterpret_cast<unsigned char&>(text[i]);
      if (!IsMaskCharacter(m)) {
        c = static_cast<unsigned char>(m);
      } else if (m == 'A') {
        c = Upper(c);
      } else if (m == 'a') {
        c = Lower(c);
      }
    }
    return text;
  }
  bool wordStart = true;
  for (char& ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (dataType_ == 2) {
      c = wordStart ? Upper(c) : Lower(c);
      wordStart = c == ' ';
    } else if (dataType_ == 3) {
      c = Upper(c);
    } else if (dataType_ == 4) {
      c = Lower(c);
    }
    ch = static_cast<char>(c);
  }
  return text;
}

}  // namespace ohmara
