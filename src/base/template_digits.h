#pragma once

// The decimal digits of a number as the template language sees them (numeric fields,
// step 1 and 2): integers and currency exactly, 8-byte floating values to 16 significant digits
// rounded to nearest, 4-byte values widened to 8 bytes first; rounding half away from zero on
// those digits. Internal to the formatter; inline because every report value passes here.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/currency.h"

namespace ohmara::template_digits {

// value = 0.d[0] d[1] ... d[count-1] x 10^point, negated when negative. The digits are the
// characters '1'..'9' and '0' with no leading and no trailing zero; zero has count 0 and point
// 0. A negative value whose digits round away keeps negative (it prints as "-0").
struct Decimal {
  char d[24];
  int count = 0;
  int point = 0;
  bool negative = false;

  // Digit i counted from the first significant digit; positions outside the digits are zeros.
  char Digit(int i) const { return i >= 0 && i < count ? d[i] : '0'; }
  // Digits before the decimal point once printed (0 for a number below 1).
  int IntegerDigits() const { return count > 0 && point > 0 ? point : 0; }
};

inline void StripTrailingZeros(Decimal& r) {
  while (r.count > 0 && r.d[r.count - 1] == '0') --r.count;
  if (r.count == 0) r.point = 0;
}

// The exact digits of a magnitude.
inline void SetMagnitude(Decimal& r, std::uint64_t magnitude) {
  if (magnitude == 0) {
    r.count = 0;
    r.point = 0;
    return;
  }
  char tmp[20];
  char* p = tmp + sizeof tmp;
  while (magnitude != 0) {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  const int n = static_cast<int>(tmp + sizeof tmp - p);
  std::memcpy(r.d, p, static_cast<std::size_t>(n));
  r.count = n;
  r.point = n;
  StripTrailingZeros(r);
}

inline Decimal FromInteger(std::int64_t value) {
  Decimal r;
  r.negative = value < 0;
  SetMagnitude(
      r, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
  return r;
}

inline Decimal FromCurrency(Currency value) {
  Decimal r = FromInteger(value.units);
  if (r.count > 0) r.point -= 4;  // ten-thousandths
  return r;
}

// Requires a finite value.
inline Decimal FromDouble(double value) {
  Decimal r;
  r.negative = value < 0;
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return r;
  // Whole numbers below 10^15 have at most 15 digits, all of which the 16-digit conversion keeps.
  if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
    SetMagnitude(r, static_cast<std::uint64_t>(magnitude));
    return r;
  }
  // d.ddddddddddddddde+xx: 16 significant digits, correctly rounded.
  char buf[32];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 15);
  r.d[0] = buf[0];
  std::memcpy(r.d + 1, buf + 2, 15);
  r.count = 16;
  const char* p = buf + 18;  // after "e"
  const bool negativeExponent = *p == '-';
  int exponent = 0;
  for (++p; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  r.point = (negativeExponent ? -exponent : exponent) + 1;
  StripTrailingZeros(r);
  return r;
}

// Keeps the digits before index keep (keep = point + decimals cuts after that decimal;
// keep = n keeps n significant digits) and rounds half away from zero on the first dropped
// digit. The sign is left as it was.
inline void RoundKeeping(Decimal& r, int keep) {
  if (keep >= r.count) return;
  const bool up = keep >= 0 && r.d[keep] >= '5';
  int i = keep > 0 ? keep : 0;
  r.count = i;
  if (up) {
    --i;
    while (i >= 0 && r.d[i] == '9') --i;
    if (i < 0) {
      // 999.96 -> 1000.0; also a first dropped digit at the first significant place.
      r.d[0] = '1';
      r.count = 1;
      r.point += 1;
      return;
    }
    ++r.d[i];
    r.count = i + 1;
    return;
  }
  StripTrailingZeros(r);
}

}  // namespace ohmara::template_digits
