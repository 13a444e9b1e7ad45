// Fills fuzzed templates with fuzzed values of every kind a report lays out: texts, 16- and
// 32-bit integers, single and double floating point (NaN and infinities included) and currency.
// The first bytes describe the values, the rest is the template. A template without fields or
// with a field too wide may end in FatalError, as it does for a report; anything else (a crash,
// an overrun, output out of all proportion to the template) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"
#include "base/template.h"

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  template <typename T>
  T Take() {
    T value{};
    unsigned char raw[sizeof(T)] = {};
    for (unsigned char& b : raw) b = Byte();
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }
  std::string_view Text(std::size_t length) {
    length = std::min(length, size_ - std::min(at_, size_));
    std::string_view text(reinterpret_cast<const char*>(data_) + at_, length);
    at_ += length;
    return text;
  }
  std::string_view Rest() { return Text(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ohmara;
  Bytes bytes(data, size);
  const int count = bytes.Byte() % 8;
  std::vector<TemplateValue> values;
  std::vector<NumberValue> numbers;
  for (int i = 0; i < count; ++i) {
    switch (bytes.Byte() % 6) {
      case 0:
        values.emplace_back(bytes.Text(bytes.Byte() % 64));
        break;
      case 1:
        values.emplace_back(bytes.Take<std::int16_t>());
        numbers.emplace_back(std::get<std::int16_t>(values.back()));
        break;
      case 2:
        values.emplace_back(bytes.Take<std::int32_t>());
        numbers.emplace_back(std::get<std::int32_t>(values.back()));
        break;
      case 3:
        values.emplace_back(bytes.Take<float>());
        numbers.emplace_back(std::get<float>(values.back()));
        break;
      case 4:
        values.emplace_back(bytes.Take<double>());
        numbers.emplace_back(std::get<double>(values.back()));
        break;
      default:
        values.emplace_back(Currency{bytes.Take<std::int64_t>()});
        numbers.emplace_back(std::get<Currency>(values.back()));
        break;
    }
  }
  const std::string_view tmpl = bytes.Rest();

  for (const NumberValue& number : numbers) {
    // Sign, up to 16 significant digits, a point and an exponent, or the digits of a 64-bit
    // currency count: never more than a few dozen characters.
    if (FormatNumber(number).size() > 64) __builtin_trap();
  }
  try {
    std::string out;
    FormatWithTemplate(out, tmpl, values);
    // Each pass over the template writes the template's characters, widened only by values
    // that overflow their field, and stops at the first field without a value.
    std::size_t textSize = 0;
    for (const TemplateValue& value : values) {
      if (const auto* text = std::get_if<std::string_view>(&value)) textSize += text->size();
    }
    const std::size_t bound = (values.size() + 1) * (tmpl.size() + 64) + textSize;
    if (out.size() > bound) __builtin_trap();
  } catch (const FatalError&) {
    // A malformed template ends a report run the same way.
  }
  return 0;
}
