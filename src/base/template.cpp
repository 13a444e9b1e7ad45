#include "base/template.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/fatal.h"
#include "base/template_digits.h"

namespace ohmara {
namespace {

using template_digits::Decimal;

constexpr std::size_t kEnd = std::string_view::npos;

// One field of a template, as the scan found it.
struct Field {
  bool numeric = false;
  // Text fields: the width, or -1 for "&" (the whole text).
  int width = 0;
  // Numeric fields.
  int before = 0;    // P: positions before the point, "$$", "**", "**$" and a leading "+" included
  int decimals = 0;  // Q
  bool point = false;
  bool commas = false;
  bool dollar = false;
  bool stars = false;
  bool plus = false;  // leading "+": the sign is always shown
  char trailing = 0;  // '-' or '+' after the field, else 0
  int carets = 0;     // 0, 4 or 5
};

// Characters that may start a field (or "_" and "\"), so the literal scan can skip the rest.
constexpr std::array<unsigned char, 256> kSpecial = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned char c : std::string_view("!#&+._\\$*")) table[c] = 1;
  return table;
}();

bool StartsNumeric(std::string_view t, std::size_t i) {
  if (i >= t.size()) return false;
  const char c = t[i];
  if (c == '#') return true;
  if (i + 1 >= t.size()) return false;
  const char next = t[i + 1];
  return (c == '.' && next == '#') || (c == '$' && next == '$') || (c == '*' && next == '*');
}

// Scans the numeric field starting at i (after a leading "+" when plus) and returns the position
// after it.
std::size_t ScanNumeric(std::string_view t, std::size_t i, bool plus, Field& f) {
  f = Field{};
  f.numeric = true;
  f.plus = plus;
  int before = plus ? 1 : 0;
  const std::size_t size = t.size();
  if (t[i] == '$') {
    f.dollar = true;
    before += 2;
    i += 2;
  } else if (t[i] == '*') {
    f.stars = true;
    before += 2;
    i += 2;
    if (i < size && t[i] == '$') {
      f.dollar = true;
      ++before;
      ++i;
    }
  }
  for (; i < size && (t[i] == '#' || t[i] == ','); ++i) {
    ++before;
    if (t[i] == ',') f.commas = true;
  }
  if (i < size && t[i] == '.') {
    f.point = true;
    for (++i; i < size && t[i] == '#'; ++i) ++f.decimals;
  }
  int carets = 0;
  while (carets < 5 && i + static_cast<std::size_t>(carets) < size && t[i + carets] == '^') {
    ++carets;
  }
  if (carets >= 4) {
    f.carets = carets;
    i += static_cast<std::size_t>(carets);
  }
  // A field that already has a leading "+" takes no trailing sign: the "-" or "+" after it is
  // scanned as ordinary template text.
  if (!plus && i < size && (t[i] == '-' || t[i] == '+')) f.trailing = t[i++];
  f.before = before;
  if (before + (f.point ? 1 : 0) + f.decimals >= 25) Fatal("Illegal function call");
  return i;
}

// Copies the literal text from pos up to the next field into out. On a field, describes it in f
// and returns the position after it; at the end of the template returns kEnd.
std::size_t NextField(std::string& out, std::string_view t, std::size_t pos, Field& f) {
  const std::size_t size = t.size();
  std::size_t run = pos;  // start of the literal text not yet copied
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(t.data());
  while (pos < size) {
    // Literal text is most of a template: skip it four characters at a time.
    while (pos + 4 <= size && !(kSpecial[bytes[pos]] | kSpecial[bytes[pos + 1]] |
                                kSpecial[bytes[pos + 2]] | kSpecial[bytes[pos + 3]])) {
      pos += 4;
    }
    while (pos < size && !kSpecial[bytes[pos]]) ++pos;
    if (pos == size) break;
    const char c = t[pos];
    std::size_t fieldStart = pos;
    std::size_t after = kEnd;
    if (c == '!') {
      f = Field{};
      f.width = 1;
      after = pos + 1;
    } else if (c == '#') {
      after = ScanNumeric(t, pos, false, f);
    } else if (c == '&') {
      f = Field{};
      f.width = -1;
      after = pos + 1;
    } else if (pos + 1 == size) {
      // The last character is always literal.
    } else if (c == '+') {
      if (StartsNumeric(t, pos + 1)) after = ScanNumeric(t, pos + 1, true, f);
    } else if (c == '.') {
      if (t[pos + 1] == '#') after = ScanNumeric(t, pos, false, f);
    } else if (c == '_') {
      out.append(t.data() + run, pos - run);
      out.push_back(t[pos + 1]);
      pos += 2;
      run = pos;
      continue;
    } else if (c == '\\') {
      std::size_t j = pos + 1;
      while (j < size && t[j] == ' ') ++j;
      if (j < size && t[j] == '\\') {
        f = Field{};
        f.width = static_cast<int>(j - pos) + 1;
        after = j + 1;
      }
    } else if (c == '$' || c == '*') {
      if (t[pos + 1] == c) after = ScanNumeric(t, pos, false, f);
    }
    if (after != kEnd) {
      out.append(t.data() + run, fieldStart - run);
      return after;
    }
    ++pos;
  }
  out.append(t.data() + run, size - run);
  return kEnd;
}

void AppendText(std::string& out, const Field& f, std::string_view text) {
  if (f.width < 0) {
    out.append(text);
    return;
  }
  const std::size_t width = static_cast<std::size_t>(f.width);
  if (text.size() >= width) {
    out.append(text.data(), width);
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

// Writes the integer digits of r (n of them) with "," between groups of three when commas.
char* PutIntegerDigits(char* p, const Decimal& r, int n, bool commas) {
  for (int i = 0; i < n; ++i) {
    if (commas && i > 0 && (n - i) % 3 == 0) *p++ = ',';
    *p++ = r.Digit(i);
  }
  return p;
}

char* PutDecimals(char* p, const Decimal& r, int decimals) {
  for (int i = 0; i < decimals; ++i) *p++ = r.Digit(r.point + i);
  return p;
}

char* PutTrailingSign(char* p, const Field& f, bool negative) {
  if (f.trailing == '-') {
    *p++ = negative ? '-' : ' ';
  } else if (f.trailing == '+') {
    *p++ = negative ? '-' : '+';
  }
  return p;
}

// The exponent form of step 7 (without the "%", which the caller writes).
void AppendExponentForm(std::string& out, const Field& f, const Decimal& value, char letter) {
  const bool negative = value.negative;
  const bool lead = f.trailing == 0 && (negative || f.plus);
  const int dollar = f.dollar ? 1 : 0;
  int m = f.before - dollar - (f.trailing != 0 ? 0 : 1);
  if (m < 0) m = 0;
  int significant = m + f.decimals;
  if (significant == 0) {
    significant = 1;
    m = 1;
  }
  Decimal r = value;
  template_digits::RoundKeeping(r, significant);
  const int exponent = r.count > 0 ? r.point - m : 0;

  const int pad = f.before - (lead ? 1 : 0) - dollar - m;
  if (pad > 0) out.append(static_cast<std::size_t>(pad), f.stars ? '*' : ' ');
  char buf[80];
  char* p = buf;
  if (lead) *p++ = negative ? '-' : '+';
  if (f.dollar) *p++ = '$';
  for (int i = 0; i < m; ++i) *p++ = r.Digit(i);
  if (f.point) {
    *p++ = '.';
    for (int i = 0; i < f.decimals; ++i) *p++ = r.Digit(m + i);
  }
  *p++ = letter;
  *p++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (f.carets == 5) {
    *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
  } else {
    *p++ = magnitude >= 100 ? '%' : static_cast<char>('0' + magnitude / 10);
  }
  *p++ = static_cast<char>('0' + magnitude % 10);
  p = PutTrailingSign(p, f, negative);
  out.append(buf, static_cast<std::size_t>(p - buf));
}

void AppendNumeric(std::string& out, const Field& f, const Decimal& value, char letter) {
  if (f.carets != 0) {
    AppendExponentForm(out, f, value, letter);
    return;
  }
  Decimal r = value;
  template_digits::RoundKeeping(r, r.point + f.decimals);
  const bool negative = value.negative;  // kept when the digits round away
  const bool lead = f.trailing == 0 && (negative || f.plus);
  const int n = r.IntegerDigits();
  const int commas = f.commas && n > 0 ? (n - 1) / 3 : 0;
  const int width = n + commas + (f.dollar ? 1 : 0) + (lead ? 1 : 0);
  const int over = width - f.before;
  // More than 64 digits would also need the exponent form; with fields below 25 characters
  // that is always an overflow by more than 4 as well.
  if (over > 4) {
    out.push_back('%');
    AppendExponentForm(out, f, value, letter);
    return;
  }
  // At most 24 + 4 integer digits, 9 commas, 24 decimals and 4 signs and marks.
  char buf[80];
  char* p = buf;
  // Spare positions are padding, the last one a "0" before the point for a number below 1.
  const bool zero = over < 0 && n == 0;
  if (over > 0) {
    *p++ = '%';
  } else if (over < 0) {
    const int pad = -over - (zero ? 1 : 0);
    if (pad > 0) out.append(static_cast<std::size_t>(pad), f.stars ? '*' : ' ');
  }
  if (lead) *p++ = negative ? '-' : '+';
  if (f.dollar) *p++ = '$';
  if (zero) *p++ = '0';
  p = PutIntegerDigits(p, r, n, f.commas);
  if (f.point) {
    *p++ = '.';
    p = PutDecimals(p, r, f.decimals);
  }
  p = PutTrailingSign(p, f, negative);
  out.append(buf, static_cast<std::size_t>(p - buf));
}

// A value that is not a finite number (never produced by the program's own calculations) is
// shown as an overflow: "%" then INF, -INF or NAN.
bool AppendNonFinite(std::string& out, double value, bool overflowMark) {
  if (std::isfinite(value)) return false;
  if (overflowMark) out.push_back('%');
  if (std::isnan(value)) {
    out.append(overflowMark ? "NAN" : " NAN");
  } else {
    out.append(value < 0 ? "-INF" : (overflowMark ? "INF" : " INF"));
  }
  return true;
}

void AppendValue(std::string& out, const Field& f, const TemplateValue& value) {
  if (!f.numeric) {
    const std::string_view* text = std::get_if<std::string_view>(&value);
    if (text == nullptr) Fatal("Type mismatch");
    AppendText(out, f, *text);
    return;
  }
  switch (value.index()) {
    case 1:
      AppendNumeric(out, f, template_digits::FromInteger(*std::get_if<1>(&value)), 'E');
      return;
    case 2:
      AppendNumeric(out, f, template_digits::FromInteger(*std::get_if<2>(&value)), 'E');
      return;
    case 3: {
      const double widened = *std::get_if<3>(&value);
      if (AppendNonFinite(out, widened, true)) return;
      AppendNumeric(out, f, template_digits::FromDouble(widened), 'E');
      return;
    }
    case 4: {
      const double v = *std::get_if<4>(&value);
      if (AppendNonFinite(out, v, true)) return;
      AppendNumeric(out, f, template_digits::FromDouble(v), 'D');
      return;
    }
    case 5:
      AppendNumeric(out, f, template_digits::FromCurrency(*std::get_if<5>(&value)), 'E');
      return;
    default:
      Fatal("Type mismatch");
  }
}

// The text form of a number without a template, steps 2 to 5, for floating and currency kinds.
void AppendFreeDecimal(std::string& out, Decimal r, int significant, char letter) {
  template_digits::RoundKeeping(r, significant);
  out.push_back(r.negative && r.count > 0 ? '-' : ' ');
  if (r.count == 0) {
    out.push_back('0');
    return;
  }
  const int k = r.count;
  const int e = r.point - k;  // value = d1...dk x 10^e
  char buf[64];
  char* p = buf;
  if (e > significant || -e > significant || k + e > significant) {
    *p++ = r.d[0];
    if (k > 1) {
      *p++ = '.';
      for (int i = 1; i < k; ++i) *p++ = r.d[i];
    }
    *p++ = letter;
    int exponent = e + k - 1;
    *p++ = exponent < 0 ? '-' : '+';
    if (exponent < 0) exponent = -exponent;
    if (exponent >= 100) *p++ = static_cast<char>('0' + exponent / 100);
    *p++ = static_cast<char>('0' + exponent / 10 % 10);
    *p++ = static_cast<char>('0' + exponent % 10);
  } else if (k + e > 0) {
    for (int i = 0; i < r.point; ++i) *p++ = r.Digit(i);
    if (k > r.point) {
      *p++ = '.';
      for (int i = r.point; i < k; ++i) *p++ = r.d[i];
    }
  } else {
    *p++ = '.';
    for (int i = 0; i < -r.point; ++i) *p++ = '0';
    for (int i = 0; i < k; ++i) *p++ = r.d[i];
  }
  out.append(buf, static_cast<std::size_t>(p - buf));
}

}  // namespace

void FormatWithTemplate(std::string& out, std::string_view tmpl,
                        std::span<const TemplateValue> values) {
  if (values.empty()) return;
  Field field;
  std::size_t pos = NextField(out, tmpl, 0, field);
  if (pos == kEnd) Fatal("Illegal function call");
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) {
    AppendValue(out, field, values[i]);
    pos = NextField(out, tmpl, pos, field);
    if (pos == kEnd && i + 1 < count) pos = NextField(out, tmpl, 0, field);
  }
}

std::string FormatText(std::string_view tmpl, std::initializer_list<TemplateValue> values) {
  std::string out;
  FormatWithTemplate(out, tmpl, std::span<const TemplateValue>(values.begin(), values.size()));
  return out;
}

void AppendNumber(std::string& out, NumberValue value) {
  switch (value.index()) {
    case 0:
    case 1: {
      const std::int32_t v = value.index() == 0 ? *std::get_if<0>(&value) : *std::get_if<1>(&value);
      const Decimal r = template_digits::FromInteger(v);
      out.push_back(r.negative ? '-' : ' ');
      if (r.count == 0) {
        out.push_back('0');
        return;
      }
      for (int i = 0; i < r.point; ++i) out.push_back(r.Digit(i));
      return;
    }
    case 2: {
      const double widened = *std::get_if<2>(&value);
      if (AppendNonFinite(out, widened, false)) return;
      AppendFreeDecimal(out, template_digits::FromDouble(widened), 7, 'E');
      return;
    }
    case 3: {
      const double v = *std::get_if<3>(&value);
      if (AppendNonFinite(out, v, false)) return;
      AppendFreeDecimal(out, template_digits::FromDouble(v), 15, 'D');
      return;
    }
    default:
      AppendFreeDecimal(out, template_digits::FromCurrency(*std::get_if<4>(&value)), 19, 'E');
      return;
  }
}

std::string FormatNumber(NumberValue value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

}  // namespace ohmara
