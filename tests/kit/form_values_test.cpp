#include "kit/forms/form_values.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>

#include "base/currency.h"
#include "form_fixture.h"

namespace ohmara::form_test {
namespace {

class FormValuesTest : public FormTest {
 protected:
  // A fresh window with one edit field at image row 1, column 1, the record cleared.
  void TypeInto(const FieldRecord& field, std::string_view keys) {
    if (IsOpen()) CloseWindow(1);
    record.fill(std::byte{0});
    Open({field});
    Type(keys);
  }
  bool IsOpen() const { return kit.IsOpen(1); }
};

TEST_F(FormValuesTest, NumbersAreStoredAsTheirTypesHoldThem) {
  struct Case {
    int dataType;
    const char* keys;
    double stored;
  };
  const Case cases[] = {
      {6, "123", 123},
      {6, "99999", 32767},  // too large: the largest it holds, not wrapped
      {6, "-99999", -32768},
      {6, "2.5", 2},  // halves to even
      {6, "3.5", 4},
      {6, "12-3", 12},  // anything after the number is ignored
      {6, "-", 0},
      {7, "3000000000", 2147483647},
      {7, "-45", -45},
      {8, "1.1", 1.1f},
      {8, "10000000000000000000000000000000000000000", FLT_MAX},
      {9, "1234.567", 1234.567},
      {9, "1.2.3", 1.23},  // the second point is refused as it is typed
      {9, ".5", 0.5},
  };
  for (const Case& c : cases) {
    TypeInto(Edit(1, 1, 1, 45, c.dataType, 8, 8), c.keys);
    double stored = 0;
    switch (c.dataType) {
      case 6:
        stored = Value<std::int16_t>(8);
        EXPECT_EQ(Bytes(10, 6), std::string(6, '\0')) << "only two bytes are written";
        break;
      case 7:
        stored = Value<std::int32_t>(8);
        break;
      case 8:
        stored = Value<float>(8);
        break;
      default:
        stored = Value<double>(8);
        break;
    }
    EXPECT_EQ(stored, c.stored) << c.dataType << " " << c.keys;
  }
}

TEST_F(FormValuesTest, CurrencyRoundsToTenThousandthsHalvesToEven) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"12.34", 123400},
      {"0.00125", 12},
      {"0.00135", 14},
      {"123.45675", 1234568},
      {"-7.5", -75000},
      {"9999999999999999", std::numeric_limits<std::int64_t>::max()},  // beyond what it holds
  };
  for (const auto& [keys, units] : cases) {
    TypeInto(Edit(1, 1, 1, 20, 10, 0, 8, 2), keys);
    EXPECT_EQ(Value<std::int64_t>(0), units) << keys;
  }
}

TEST_F(FormValuesTest, TextsFollowTheirTypesAndMasks) {
  kit.Forms().RegisterMask(18, "AA-aa-NN");
  struct Case {
    int dataType;
    int width;
    const char* keys;
    const char* stored;
  };
  const Case cases[] = {
      {1, 8, "Hello", "Hello   "},
      {2, 12, "jOHN  smith", "John  Smith "},
      {3, 8, "abc\x87", "ABC\x80    "},  // code page 437 letters change case too
      {4, 8, "ABC", "abc     "},
      {5, 8, "a1-b.2", "1-.2    "},
      {11, 1, "xY", "Y"},
      {12, 10, "12252024", "12-25-2024"},
      {12, 10, "1a2", "12-  -    "},
      {12, 10, " 1", " 1-  -    "},
      {13, 5, "0930", "09:30"},
      {14, 8, "5551234", "555-1234"},
      {15, 11, "123456789", "123-45-6789"},
      {16, 19, "1234567890123456", "1234-5678-9012-3456"},
      {17, 10, "123456789", "12345-6789"},
      {18, 8, "abCD1x", "AB-cd-1x"},  // registered by the application
      {20, 8, "Q?z", "Q?z     "},     // not registered: any character
  };
  for (const Case& c : cases) {
    TypeInto(Edit(1, 1, 1, c.width, c.dataType, 4, c.width), c.keys);
    EXPECT_EQ(Bytes(4, c.width), c.stored) << c.dataType << " " << c.keys;
    EXPECT_EQ(Bytes(4 + c.width, 1), std::string(1, '\0')) << c.dataType;
  }
}

TEST_F(FormValuesTest, TextsArePaddedOrCutToTheValueLength) {
  TypeInto(Edit(1, 1, 1, 10, 1, 0, 6), "ABCDEFGHIJ");
  EXPECT_EQ(Bytes(0, 7), std::string("ABCDEF") + '\0');
  TypeInto(Edit(1, 1, 1, 10, 1, 0, 6), "AB");
  EXPECT_EQ(Bytes(0, 7), std::string("AB    ") + '\0');
}

TEST_F(FormValuesTest, FieldsShowTheRecord) {
  SetBytes(0, std::string("Ann\0\0\0", 6));
  SetValue(8, 1234.567);
  SetValue(16, std::int16_t{-5});
  SetValue(18, Currency{123456}.units);
  SetBytes(26, "12345?6789");
  Open({Edit(1, 1, 1, 6, 1, 0, 6), Edit(2, 2, 1, 8, 9, 8, 8, 2), Edit(3, 3, 1, 4, 6, 16, 2),
        Edit(4, 4, 1, 10, 10, 18, 8, 4), Edit(5, 5, 1, 10, 17, 26, 10)});
  EXPECT_EQ(Shown(1, 1, 7), "Ann    ");  // code 0 reads as a blank
  EXPECT_EQ(Shown(2, 1, 8), " 1234.57");
  EXPECT_EQ(Shown(3, 1, 4), "  -5");
  EXPECT_EQ(Shown(4, 1, 10), "   12.3456");
  EXPECT_EQ(Shown(5, 1, 10), "12345-6789");  // the mask's literal stands in its place
}

TEST_F(FormValuesTest, AnOverflowingNumberShowsInFullAndItsNeighbourComesBack) {
  SetValue(8, 123456.7);
  SetBytes(0, "XY");
  Open({Edit(1, 1, 1, 8, 9, 8, 8, 2), Edit(2, 1, 9, 2, 1, 0, 2)});
  EXPECT_EQ(Shown(1, 1, 10), "%123456.70");
  SetValue(8, 5.0);
  RedrawField(1);
  EXPECT_EQ(Shown(1, 1, 10), "    5.00XY");
}

TEST_F(FormValuesTest, NumericTemplatesPlaceThePointFromTheRight) {
  EXPECT_EQ(NumericFieldTemplate(8, 2), "#####.##");
  EXPECT_EQ(NumericFieldTemplate(6, 0), "######");
  EXPECT_EQ(NumericFieldTemplate(3, 2), ".##");
  EXPECT_EQ(NumericFieldTemplate(3, 5), ".##");  // no more decimals than fit
}

TEST_F(FormValuesTest, TypedNumbersReadAsAPersonMeansThem) {
  const std::pair<const char*, double> cases[] = {
      {"  42  ", 42}, {"-3.25", -3.25}, {"+7", 7},     {"1.2.3", 1.2}, {"--5", 0},
      {"", 0},        {"abc", 0},       {"12 34", 12}, {"-.5", -0.5},  {"5.", 5},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadTypedNumber(text), value) << text;
}

}  // namespace
}  // namespace ohmara::form_test
