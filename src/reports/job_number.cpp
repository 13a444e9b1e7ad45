#include "reports/job_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace ohmara {
namespace {

template <typename T>
std::string Fixed(T value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  const char* end = result.ptr;
  if (std::find(static_cast<const char*>(buffer), end, '.') != end) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  const char* begin = buffer;
  if (end - begin == 2 && begin[0] == '-' && begin[1] == '0') ++begin;
  return std::string(begin, end);
}

// The shortest text that reads back as the value, without an exponent.
template <typename T>
std::string PlainShortest(T value) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return ShortestText(value);
  return std::string(buffer, result.ptr);
}

template <typename T>
std::string Fitted(T value, std::size_t width) {
  const std::string shortest = PlainShortest(value);
  if (PlainDecimalLength(shortest) <= width) return shortest;
  for (int decimals = static_cast<int>(width); decimals >= 0; --decimals) {
    const std::string text = Fixed(value, decimals);
    if (!text.empty() && PlainDecimalLength(text) <= width) return text;
  }
  return shortest;
}

}  // namespace

std::size_t PlainDecimalLength(std::string_view number) {
  std::size_t at = 0;
  const bool negative = !number.empty() && number[0] == '-';
  if (negative) ++at;
  std::string_view whole, fraction;
  const std::size_t wholeStart = at;
  while (at < number.size() && number[at] >= '0' && number[at] <= '9') ++at;
  whole = number.substr(wholeStart, at - wholeStart);
  if (at < number.size() && number[at] == '.') {
    const std::size_t fractionStart = ++at;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9') ++at;
    fraction = number.substr(fractionStart, at - fractionStart);
  }
  std::int64_t exponent = 0;
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    bool exponentNegative = false;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) {
      exponentNegative = number[at] == '-';
      ++at;
    }
    for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at) {
      // Any exponent beyond a million already gives a form wider than every field.
      exponent = std::min<std::int64_t>(exponent * 10 + (number[at] - '0'), 1000000);
    }
    if (exponentNegative) exponent = -exponent;
  }
  // The digits without their leading zeros, and where the point falls among them.
  std::int64_t point = static_cast<std::int64_t>(whole.size()) + exponent;
  std::int64_t digits = static_cast<std::int64_t>(whole.size() + fraction.size());
  for (std::size_t i = 0; i < whole.size() + fraction.size(); ++i) {
    const char digit = i < whole.size() ? whole[i] : fraction[i - whole.size()];
    if (digit != '0') break;
    --digits;
    --point;
  }
  std::int64_t length;
  if (digits == 0) {
    length = 1;  // "0"
  } else if (point <= 0) {
    length = 1 + (-point) + digits;  // ".000ddd"
  } else if (point >= digits) {
    length = point;  // "ddd000"
  } else {
    length = digits + 1;  // "dd.ddd"
  }
  return static_cast<std::size_t>(length + (negative ? 1 : 0));
}

std::string ShortestText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FittedNumber(double value, std::size_t width) { return Fitted(value, width); }
std::string FittedNumber(float value, std::size_t width) { return Fitted(value, width); }

std::string CurrencyText(Currency value) {
  const bool negative = value.units < 0;
  // Work in unsigned so the most negative value has a magnitude too.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.units)
                                           : static_cast<std::uint64_t>(value.units);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / Currency::kUnitsPerDollar);
  std::uint64_t fraction = magnitude % Currency::kUnitsPerDollar;
  if (fraction != 0) {
    std::string decimals = std::to_string(fraction + Currency::kUnitsPerDollar).substr(1);
    while (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text;
}

}  // namespace ohmara
