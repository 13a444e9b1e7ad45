#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/currency.h"

namespace ohmara {

// Numbers of a job document as a user types them into a form field.

// The characters a JSON number takes in its plain decimal form as typed into a field: no
// exponent, no "0" before the point ("2e9" takes 10, "0.5" takes 2, "1.50" takes 4). Measured
// without building the form, so a huge exponent costs nothing.
std::size_t PlainDecimalLength(std::string_view number);

// The shortest text that reads back as the same value.
std::string ShortestText(double value);
std::string ShortestText(float value);

// A value in plain decimal form within width characters where its shortest form is wider: with
// as many decimals as fit (a derived value such as 1000 W / 120 V has more than a user types).
std::string FittedNumber(double value, std::size_t width);
std::string FittedNumber(float value, std::size_t width);

// Currency as its exact decimal value, without trailing zeros.
std::string CurrencyText(Currency value);

}  // namespace ohmara
