#include "kit/forms/form_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <variant>

#include "base/currency.h"
#include "base/fatal.h"

namespace ohmara {
namespace {

std::size_t SizeOf(ValueKind kind, int valueLength) {
  switch (kind) {
    case ValueKind::Int16:
      return 2;
    case ValueKind::Int32:
    case ValueKind::Single:
      return 4;
    case ValueKind::Double:
    case ValueKind::Currency:
      return 8;
    case ValueKind::Text:
      break;
  }
  return static_cast<std::size_t>(std::max(valueLength, 0));
}

template <typename T>
T Load(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void Save(std::byte* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

// Rounds halves to even and stops at the integer's limits instead of wrapping.
template <typename T>
T ToInteger(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) {
    return std::numeric_limits<T>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) {
    return std::numeric_limits<T>::max();
  }
  return static_cast<T>(rounded);
}

float ToSingle(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kMax, kMax));
}

}  // namespace

ValueKind ValueKindOf(int dataType) {
  switch (dataType) {
    case 6:
      return ValueKind::Int16;
    case 7:
      return ValueKind::Int32;
    case 8:
      return ValueKind::Single;
    case 9:
      return ValueKind::Double;
    case 10:
      return ValueKind::Currency;
    default:
      if (dataType < 1 || dataType > 32) Fatal("TYPE Error");
      return ValueKind::Text;
  }
}

bool IsNumericKind(ValueKind kind) { return kind != ValueKind::Text; }

FieldValue::FieldValue(std::span<std::byte> record, const FieldRecord& field, int window)
    : record_(record), kind_(ValueKindOf(field.dataType)) {
  const std::size_t size = SizeOf(kind_, field.valueLength);
  if (field.valueOffset < 0 || static_cast<std::size_t>(field.valueOffset) + size > record.size()) {
    Fatal("Field " + std::to_string(field.fieldNumber) + " in window " + std::to_string(window) +
          " lies outside its record: offset " + std::to_string(field.valueOffset) + ", " +
          std::to_string(size) + " bytes, record of " + std::to_string(record.size()) + " bytes");
  }
  offset_ = static_cast<std::size_t>(field.valueOffset);
  length_ = size;
}

std::string FieldValue::Bytes() const {
  return std::string(reinterpret_cast<const char*>(At()), length_);
}

std::string FieldValue::Text() const {
  if (kind_ != ValueKind::Text) return {};
  std::string text = Bytes();
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

double FieldValue::Number() const {
  switch (kind_) {
    case ValueKind::Int16:
      return Load<std::int16_t>(At());
    case ValueKind::Int32:
      return Load<std::int32_t>(At());
    case ValueKind::Single:
      return Load<float>(At());
    case ValueKind::Double:
      return Load<double>(At());
    case ValueKind::Currency:
      return Currency{Load<std::int64_t>(At())}.ToDouble();
    case ValueKind::Text:
      break;
  }
  return ReadTypedNumber(Text());
}

TemplateValue FieldValue::AsTemplateValue() const {
  switch (kind_) {
    case ValueKind::Int16:
      return Load<std::int16_t>(At());
    case ValueKind::Int32:
      return Load<std::int32_t>(At());
    case ValueKind::Single:
      return Load<float>(At());
    case ValueKind::Double:
      return Load<double>(At());
    case ValueKind::Currency:
      return Currency{Load<std::int64_t>(At())};
    case ValueKind::Text:
      break;
  }
  return ReadTypedNumber(Text());
}

void FieldValue::StoreText(std::string_view text) {
  const std::size_t n = std::min(length_, text.size());
  std::memcpy(At(), text.data(), n);
  std::memset(At() + n, ' ', length_ - n);
}

void FieldValue::StoreNumber(double value) {
  switch (kind_) {
    case ValueKind::Int16:
      Save(At(), ToInteger<std::int16_t>(value));
      return;
    case ValueKind::Int32:
      Save(At(), ToInteger<std::int32_t>(value));
      return;
    case ValueKind::Single:
      Save(At(), ToSingle(value));
      return;
    case ValueKind::Double:
      Save(At(), std::isnan(value) ? 0.0 : value);
      return;
    case ValueKind::Currency:
      Save(At(), Currency::FromDouble(value).units);
      return;
    case ValueKind::Text:
      break;
  }
  StoreText(PlainNumberText(value));
}

std::string PlainNumberText(const TemplateValue& value) {
  std::string digits = std::visit(
      [](auto v) {
        if constexpr (std::is_same_v<decltype(v), std::string_view>) {
          return std::string(v);
        } else {
          return FormatNumber(v);
        }
      },
      value);
  if (!digits.empty() && digits.front() == ' ') digits.erase(0, 1);
  return digits;
}

double ReadTypedNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  std::string number;
  if (text[i] == '-' || text[i] == '+') {
    if (text[i] == '-') number.push_back('-');
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number.push_back(c);
  }
  if (!digits) return 0;
  if (number.back() == '.') number.pop_back();
  if (number.front() == '.' || (number.size() > 1 && number[0] == '-' && number[1] == '.')) {
    number.insert(number.front() == '-' ? 1 : 0, "0");
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Hundreds of digits: as large as a number can be, or as small.
    const bool tiny = number.find_first_of("123456789") > number.find('.');
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::max();
    return number.front() == '-' ? -magnitude : magnitude;
  }
  return value;
}

std::string NumericFieldTemplate(int width, int decimals) {
  if (width <= 0) return {};
  decimals = std::clamp(decimals, 0, width - 1);
  std::string tmpl(static_cast<std::size_t>(width), '#');
  if (decimals > 0) tmpl[static_cast<std::size_t>(width - decimals - 1)] = '.';
  return tmpl;
}

std::string NumericFieldText(const FieldValue& value, int width, int decimals) {
  if (width <= 0) return {};
  // The template language takes numeric fields of up to 24 characters; a wider field shows its
  // number right-aligned in a field of 24.
  constexpr int kWidest = 24;
  const int shown = std::min(width, kWidest);
  std::string text(static_cast<std::size_t>(width - shown), ' ');
  text += FormatText(NumericFieldTemplate(shown, decimals), {value.AsTemplateValue()});
  return text;
}

}  // namespace ohmara
