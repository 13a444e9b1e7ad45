#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/currency.h"

namespace ohmara {

class ReportSink;

// A value laid into a template field: a text, or a number of one of the record kinds.
using TemplateValue =
    std::variant<std::string_view, std::int16_t, std::int32_t, float, double, Currency>;

// A number on its own, for FormatNumber.
using NumberValue = std::variant<std::int16_t, std::int32_t, float, double, Currency>;

// Appends the template filled with the values to out. The template is used again from its first
// character when more values follow than it has fields; output stops before the first field
// left without a value. A template without fields or a numeric field of 25 or more characters
// ends the program with "Illegal function call", a value of the wrong kind with "Type mismatch".
void FormatWithTemplate(std::string& out, std::string_view tmpl,
                        std::span<const TemplateValue> values);

// The same into a report sink; endLine ends the output line afterwards.
void FormatWithTemplate(ReportSink& sink, std::string_view tmpl,
                        std::initializer_list<TemplateValue> values, bool endLine = true);
void FormatWithTemplate(ReportSink& sink, std::string_view tmpl,
                        std::span<const TemplateValue> values, bool endLine = true);

// Convenience for a single template and values, returning the text.
std::string FormatText(std::string_view tmpl, std::initializer_list<TemplateValue> values);

// The text of a number written without a template: a sign character (blank or "-") and the
// digits, without the trailing blank a report line adds.
std::string FormatNumber(NumberValue value);

// FormatNumber appended to out, without a heap allocation of its own.
void AppendNumber(std::string& out, NumberValue value);

}  // namespace ohmara
