#include "base/template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "reports/report_sink.h"

namespace ohmara {
namespace {

// One field (or a whole template) filled with one value.
struct Case {
  const char* tmpl;
  TemplateValue value;
  const char* printed;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(FormatText(c.tmpl, {c.value}), c.printed) << "template [" << c.tmpl << "]";
  }
}

TEST(Template, FieldExamplesOfThePart) {
  ExpectCases({
      {"##", 7, " 7"},
      {"##", 123, "%123"},
      {"###", -5, " -5"},
      {"####", 186.4, " 186"},
      {"#####", 12000, "12000"},
      {"######", 8000, "  8000"},
      {"######", -2.5, "    -3"},
      {"#######", 1234567, "1234567"},
      {"##.#", 8.25, " 8.3"},
      {"##.#", 99.96, "%100.0"},
      {"###.#", 12.5, " 12.5"},
      {"#####.#", 1234.56, " 1234.6"},
      {"######.#", -0.05, "    -0.1"},
      {"#####,", 12345, "12,345"},
      {"######,", 123456, "123,456"},
      {"######,", 1234567, "%1,234,567"},
      {"######,.#", 1234.56, "  1,234.6"},
      {"#########,.#", 1234567.89, " 1,234,567.9"},
      {"############,", 1234567890, "1,234,567,890"},
      {"$$####,.##", 12.5, "    $12.50"},
      {"$$####,.##", 123456, "%$123,456.00"},
      {"$$#####,.##", 1234.5, "  $1,234.50"},
      {"$$######,.##", -1234.567, "  -$1,234.57"},
      {"$$########,.##", 1234567.891, " $1,234,567.89"},
      {"\\\\", "Refrigerator", "Re"},
      {"\\ \\", "AB", "AB "},
      {"\\               \\", "Refrigerator", "Refrigerator     "},
  });
}

TEST(Template, EdgeCasesOfThePart) {
  ExpectCases({
      // Exact fit.
      {"###", 120, "120"},
      {"############,", 1234567890, "1,234,567,890"},
      // A negative number needs one position more.
      {"######", -1500, " -1500"},
      {"###", -123, "%-123"},
      // Zero and numbers below 1.
      {"######", 0.4, "     0"},
      {"######", 0, "     0"},
      {"##.#", 0.04, " 0.0"},
      {"##.#", -0.04, "-0.0"},
      {"$$####,.##", 0.5, "     $0.50"},
      {".##", 0.5, ".50"},
      // Half away from zero.
      {"######", 2.5, "     3"},
      {"######", -2.5, "    -3"},
      {"######", 0.5, "     1"},
      {"######", -0.5, "    -1"},
      // Overflow by exactly 4 prints the full number, by 5 the exponent form.
      {"$$####,.##", 12345678, "%$12,345,678.00"},
      {"$$####,.##", 123456789, "% $12345.68E+04"},
      {"##.#", 1234567.0, "% 1.2D+06"},
      {"##.#", 1234567, "% 1.2E+06"},
      {"##", 12345, "%12345"},
      {"##", 123456, "%123456"},
      {"##", 1234567, "% 1E+06"},
      // The input of step 1 decides the rounding.
      {"#.##", 2.675, "2.68"},
      {"#.##", 2.675f, "2.67"},
      {"#.##", 0.285, "0.29"},
      {"#.##", 1.005, "1.01"},
      {"#.##", Currency{26750}, "2.68"},
      // A "." right after the positions belongs to the field.
      {"###.", 123, "123."},
      {"###.", 12.5, " 13."},
  });
}

TEST(Template, DigitsOfEachKind) {
  ExpectCases({
      {"######", std::int16_t{-32768}, "-32768"},
      {"######", std::int16_t{0}, "     0"},
      {"###########", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {"##########", std::numeric_limits<std::int32_t>::max(), "2147483647"},
      // 8-byte values show 16 significant digits, 4-byte values their widened digits.
      {"#.################", 1.0 / 3.0, "0.3333333333333333"},
      {"#.################", 2.0 / 3.0, "0.6666666666666666"},
      {"#.##########", 0.1f, "0.1000000015"},
      {"#.##########", 0.1, "0.1000000000"},
      {"########.########", 12345678.9, "12345678.90000000"},
      // Currency from its ten-thousandths, exactly.
      {"$$####,.##", Currency{125000}, "    $12.50"},
      {"$$######,.##", Currency{-12345678}, "  -$1,234.57"},
      {"#.##", Currency{50}, "0.01"},
      {"#.##", Currency{-49}, "-.00"},
      {"##.##", Currency{-49}, "-0.00"},
      {"####.####", Currency{-1}, "  -0.0001"},
      {"####################,", Currency{std::numeric_limits<std::int64_t>::max()},
       "  922,337,203,685,478"},
      {"####################,", Currency{std::numeric_limits<std::int64_t>::min()},
       " -922,337,203,685,478"},
      {"##################,", Currency{std::numeric_limits<std::int64_t>::min()},
       "%-922,337,203,685,478"},
      // Carries through every digit.
      {"###.##", 999.996, "%1000.00"},
      {"####.##", 999.996, "1000.00"},
      {".#", 0.04, ".0"},
      {".#", 0.96, "%1.0"},
      {"#.#", 0.96, "1.0"},
      {".##", -0.5, "%-.50"},
      // Tiny and huge values.
      {"##.##", 1e-300, " 0.00"},
      {"##.##", -1e-300, "-0.00"},
      {"##.##", 1e300, "% 1.00D+%0"},
      {"##.##", -1e300, "%-1.00D+%0"},
      {"##.##", std::numeric_limits<double>::max(), "% 1.80D+%8"},
      {"##.##", std::numeric_limits<double>::denorm_min(), " 0.00"},
  });
}

TEST(Template, Separators) {
  ExpectCases({
      {"#,##", 1234, "%1,234"},
      {"##,##", 1234, "1,234"},
      {",###", 1234, ",%1234"},  // a leading "," is text
      {"#,###", 123, "  123"},
      {"#######,", 1000, "   1,000"},
      {"#######,", 999, "     999"},
      {"#######,", -100000, "-100,000"},
      {"#######,", -1000000, "%-1,000,000"},
      {"########,.##", 0.25, "        0.25"},
  });
}

TEST(Template, SignFlags) {
  ExpectCases({
      // A leading "+" shows the sign always and counts as a position.
      {"+###", 5, "  +5"},
      {"+###", -5, "  -5"},
      {"+##", 0, " +0"},
      {"+.##", 0.5, "+.50"},
      {"+.##", -0.5, "-.50"},
      {"+##.#", -0.04, " -0.0"},
      {"+##", 1234, "%+1234"},
      {"+$$##.##", 12.5, " +$12.50"},
      // Trailing "-": a minus after a negative number, a blank after any other.
      {"###-", -5, "  5-"},
      {"###-", 5, "  5 "},
      {"###-", 0, "  0 "},
      {"###-", -123, "123-"},
      {"##-", -123, "%123-"},
      {"##.#-", -0.04, " 0.0-"},
      // Trailing "+": the sign after the number, always.
      {"###+", 5, "  5+"},
      {"###+", -5, "  5-"},
      {"$$##,.##+", -1234.5, "%$1,234.50-"},
      {"$$###,.##+", -1234.5, "$1,234.50-"},
      // A "+" not followed by a field start is literal.
      {"+ ##", 5, "+  5"},
      {"a+b ##", 5, "a+b  5"},
      // A field with a leading "+" takes no trailing sign: the "-" is text.
      {"+##- x", 5, " +5- x"},
  });
}

TEST(Template, AsteriskFillAndDollar) {
  ExpectCases({
      {"**####", 123, "***123"},
      {"**##", -5, "**-5"},
      {"**#.##", 0.5, "**0.50"},
      {"**$###.##", 12.5, "***$12.50"},
      {"**$###,.##", 1234.5, "*$1,234.50"},
      {"**$##", 12345, "%$12345"},
      {"**", 7, "*7"},
      {"$$", 7, "$7"},
      {"$$", 0.25, "$0"},
      {"$$##", -5, " -$5"},
      {"$$.##", 0.5, "$0.50"},
      {"$.##", 0.5, "$.50"},
      {"$$#.##", 0.5, " $0.50"},
  });
}

TEST(Template, ExponentForms) {
  ExpectCases({
      {"##.##^^^^", 1234.5, " 1.23D+03"},
      {"##.##^^^^", 1234.5f, " 1.23E+03"},
      {"##.##^^^^", 1234, " 1.23E+03"},
      {"##.##^^^^", Currency{12345000}, " 1.23E+03"},
      {"##.##^^^^", -1234.5, "-1.23D+03"},
      {"##.##^^^^", 0.0, " 0.00D+00"},
      {"##.##^^^^", 0.000123, " 1.23D-04"},
      {"##.##^^^^", 9.999, " 1.00D+01"},
      {"##.##^^^^", 1e150, " 1.00D+%0"},
      {"##.##^^^^", 1e-150, " 1.00D-%0"},
      {"##.##^^^^^", 1e150, " 1.00D+150"},
      {"##.##^^^^^", 1e-150, " 1.00D-150"},
      {"##.##^^^^^", 1234.5, " 1.23D+003"},
      {".##^^^^", 1234, ".12E+04"},
      {"#^^^^", 5, "5E+00"},
      {"#^^^^", -5, "-5E+00"},
      {"##^^^^", 1234567, " 1E+06"},
      {"#.^^^^", 25, "3.E+01"},
      {"###^^^^-", -1234, "123E+01-"},
      {"###^^^^-", 1234, "123E+01 "},
      {"###^^^^+", 1234, "123E+01+"},
      {"+##.#^^^^", 1234.5, "+12.3D+02"},
      {"$$##.##^^^^", 1234.5, " $12.35D+02"},
      {"**##^^^^", 5, "*500E-02"},
      // Three carets are not an exponent; six are five and a literal caret.
      {"##^^^", 5, " 5^^^"},
      {"##.#^^^^^^", 12.5, " 1.3D+001^"},
  });
}

TEST(Template, TextFields) {
  ExpectCases({
      {"!", "Kitchen", "K"},
      {"!", "", " "},
      {"&", "Kitchen range", "Kitchen range"},
      {"&", "", ""},
      {"\\  \\", "Kitchen", "Kitc"},
      {"\\  \\", "Ki", "Ki  "},
      {"[&]", "a b", "[a b]"},
      {"\\                  \\|", "Refrigerator-freezer combination", "Refrigerator-freezer|"},
  });
}

TEST(Template, LiteralText) {
  ExpectCases({
      // "_" copies the next character literally.
      {"_###", 5, "# 5"},
      {"_!!", "xy", "!x"},
      {"a__b#", 3, "a_b3"},
      {"_\\ \\!", "q", "\\ \\q"},
      {"__##", 5, "_ 5"},
      // The last character is always literal.
      {"## _", 5, " 5 _"},
      {"##  +", 5, " 5  +"},
      {"## \\", 5, " 5 \\"},
      {"##$", 5, " 5$"},
      {"##*", 5, " 5*"},
      {"##.", 5, " 5."},
      {"##_", 5, " 5_"},
      // A lone backslash, a lone "$" or "*", "." without "#", "%" and "," are text.
      {"\\ x ##", 5, "\\ x  5"},
      {"$ * ##", 5, "$ *  5"},
      {"Total. ##", 5, "Total.  5"},
      {"50% ,##", 5, "50% , 5"},
      {"^^^^##", 5, "^^^^ 5"},
      {"-##", 5, "- 5"},
  });
}

TEST(Template, WholeTemplates) {
  EXPECT_EQ(
      FormatText(" Square Footage of the Home is ###### times 3va =        ######", {2000, 6000}),
      " Square Footage of the Home is   2000 times 3va =          6000");
  // The template is used a second time; the waiting "###" gets no value and is not printed.
  EXPECT_EQ(FormatText("Amps ## Volts ###", {5, 120, 7}), "Amps  5 Volts 120Amps  7 Volts ");
  EXPECT_EQ(FormatText(" Cooking Units 1.)###### 2.)###### 3.)######", {1, 2, 3}),
            " Cooking Units 1.)     1 2.)     2 3.)     3");
  // Fewer values: output stops before the first field without one.
  EXPECT_EQ(FormatText("A ## B ## C", {1}), "A  1 B ");
  EXPECT_EQ(FormatText("A ## B ## C", {1, 2}), "A  1 B  2 C");
  EXPECT_EQ(FormatText("[##]", {1, 2, 3}), "[ 1][ 2][ 3]");
  EXPECT_EQ(FormatText("##", {1, 2, 3}), " 1 2 3");
  // No values: nothing is printed.
  EXPECT_EQ(FormatText("A ## B", {}), "");
  EXPECT_EQ(FormatText("no field here", {}), "");
  // Mixed kinds on one cost-table line.
  EXPECT_EQ(FormatText("\\                  \\ ##### ###.# $$####,.##",
                       {"Water heater", 4500, 3.25, Currency{125000}}),
            "Water heater          4500   3.3     $12.50");
  // Adjacent fields.
  EXPECT_EQ(FormatText("##.##.##", {1.5, 0.25}), " 1.50.25");
  EXPECT_EQ(FormatText("##+##", {5, 6}), " 5+ 6");
}

TEST(Template, AppendsToTheCallersText) {
  std::string out = "start:";
  const TemplateValue values[] = {7, std::string_view("x")};
  FormatWithTemplate(out, "## !", values);
  EXPECT_EQ(out, "start: 7 x");
}

TEST(Template, IntoAReportSink) {
  StringSink sink;
  FormatWithTemplate(sink, "Amps ##", {5});
  FormatWithTemplate(sink, "&", {std::string_view("a\0b", 3)}, false);
  FormatWithTemplate(sink, " ###", {12});
  const std::vector<TemplateValue> values = {1, 2};
  FormatWithTemplate(sink, "[#]", std::span<const TemplateValue>(values));
  EXPECT_EQ(sink.text(), "Amps  5\r\na b  12\r\n[1][2]\r\n");
}

TEST(Template, IllegalFunctionCall) {
  const char* templates[] = {
      "no field here",
      "",
      "_#_!_&",
      "a+b. $ * \\ ",
      "#########################",  // 25 positions
      "############.############",  // 12 + point + 12
      "$$#######################",  // "$$" counts 2
      "+########################",  // the "+" counts 1
      ".########################",  // point + 24 decimals
      "**$######################",
  };
  for (const char* t : templates) {
    try {
      FormatText(t, {1});
      ADD_FAILURE() << "no error for [" << t << "]";
    } catch (const FatalError& e) {
      EXPECT_STREQ(e.what(), "Illegal function call") << t;
    }
  }
  // 24 characters are allowed.
  EXPECT_EQ(FormatText("########################", {1}), std::string(23, ' ') + "1");
  EXPECT_EQ(FormatText("###########.############", {0.5}), "          0.500000000000");
  // A too-long field is an error when the scan reaches it, even with no value for it.
  EXPECT_THROW(FormatText("## #########################", {1}), FatalError);
}

TEST(Template, TypeMismatch) {
  struct Bad {
    const char* tmpl;
    TemplateValue value;
  } cases[] = {
      {"##", std::string_view("text")},
      {"$$##.##", std::string_view("")},
      {"!", 5},
      {"&", 1.5},
      {"\\ \\", Currency{1}},
      {"\\ \\", 1.5f},
      {"!", std::int16_t{1}},
  };
  for (const Bad& c : cases) {
    try {
      FormatText(c.tmpl, {c.value});
      ADD_FAILURE() << "no error for [" << c.tmpl << "]";
    } catch (const FatalError& e) {
      EXPECT_STREQ(e.what(), "Type mismatch") << c.tmpl;
    }
  }
  // The second value is the wrong kind.
  EXPECT_THROW(FormatText("## !", {1, 2}), FatalError);
}

TEST(Template, NonFiniteValuesShowAsOverflow) {
  const double inf = std::numeric_limits<double>::infinity();
  ExpectCases({
      {"##.#", inf, "%INF"},
      {"##.#", -inf, "%-INF"},
      {"##.#", std::numeric_limits<double>::quiet_NaN(), "%NAN"},
      {"##.#", std::numeric_limits<float>::infinity(), "%INF"},
  });
}

TEST(FormatNumber, ExamplesOfThePart) {
  EXPECT_EQ(FormatNumber(std::int32_t{42}), " 42");
  EXPECT_EQ(FormatNumber(-0.25), "-.25");
  EXPECT_EQ(FormatNumber(0.5), " .5");
  EXPECT_EQ(FormatNumber(1.0 / 3.0), " .333333333333333");
  EXPECT_EQ(FormatNumber(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(FormatNumber(1e15), " 1D+15");
  EXPECT_EQ(FormatNumber(1e14), " 100000000000000");
  EXPECT_EQ(FormatNumber(0.1f), " .1");
}

TEST(FormatNumber, MoreCases) {
  struct NumberCase {
    NumberValue value;
    const char* text;
  } cases[] = {
      {std::int16_t{0}, " 0"},
      {std::int16_t{-5}, "-5"},
      {std::int16_t{-32768}, "-32768"},
      {std::int32_t{0}, " 0"},
      {std::int32_t{-2147483647 - 1}, "-2147483648"},
      {std::int32_t{1000}, " 1000"},
      {0.0, " 0"},
      {-0.0, " 0"},
      {0.0f, " 0"},
      {100.0, " 100"},
      {2.5f, " 2.5"},
      {-1234.5, "-1234.5"},
      {0.001, " .001"},
      {1e-15, " .000000000000001"},
      {1e-16, " 1D-16"},
      {1.5e-15, " 1.5D-15"},
      {1.5e300, " 1.5D+300"},
      {-1.5e-300, "-1.5D-300"},
      {1e7f, " 1E+07"},
      {1e6f, " 1000000"},
      {1234567.0f, " 1234567"},
      {0.3f, " .3"},
      {1.0f / 3.0f, " .3333333"},
      {2.0 / 3.0, " .666666666666667"},
      {123456789012345678.0, " 1.23456789012346D+17"},
      {999999999999999.9, " 1D+15"},
      {Currency{125000}, " 12.5"},
      {Currency{-1}, "-.0001"},
      {Currency{0}, " 0"},
      {Currency{10000}, " 1"},
      {Currency{std::numeric_limits<std::int64_t>::max()}, " 922337203685477.5807"},
      {std::numeric_limits<double>::infinity(), " INF"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
  }
  std::string out = "x";
  AppendNumber(out, std::int32_t{7});
  EXPECT_EQ(out, "x 7");
}

}  // namespace
}  // namespace ohmara
