#include "records/record_field_builder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/fatal.h"

namespace ohmara {
namespace {

#pragma pack(push, 1)
struct Row {
  char name[5];
  std::int16_t volts;
  Currency cost;
};
struct Sheet {
  char title[7];
  std::int32_t count;
  float kw;
  double amps;
  std::int32_t totals[3];
  Row rows[2];
  char lines[2][4];
};
#pragma pack(pop)

TEST(FieldTable, TakesOffsetLengthAndTypeFromTheMembers) {
  FieldTable<Sheet> f;
  f.Add("title", &Sheet::title);
  f.Add("count", &Sheet::count, 3);
  f.Add("kw", &Sheet::kw, 0);
  f.Add("amps", &Sheet::amps, 5);
  f.AddElement("totals[3]", &Sheet::totals, 2, 0);
  f.AddInRow("rows[2].name", &Sheet::rows, 1, &Row::name, 4);
  f.AddInRow("rows[2].volts", &Sheet::rows, 1, &Row::volts, 3);
  f.AddInRow("rows[1].cost", &Sheet::rows, 0, &Row::cost, 0);
  f.AddElement("lines[2]", &Sheet::lines, 1);
  const RecordFields fields = f.Take();

  struct Expected {
    std::size_t offset, length;
    FieldType type;
    int width;
  };
  const Expected expected[] = {
      {0, 7, FieldType::Text, 7},
      {offsetof(Sheet, count), 4, FieldType::Int32, 3},
      {offsetof(Sheet, kw), 4, FieldType::Single, 0},
      {offsetof(Sheet, amps), 8, FieldType::Double, 5},
      {offsetof(Sheet, totals) + 8, 4, FieldType::Int32, 0},
      {offsetof(Sheet, rows) + sizeof(Row), 5, FieldType::Text, 4},
      {offsetof(Sheet, rows) + sizeof(Row) + offsetof(Row, volts), 2, FieldType::Int16, 3},
      {offsetof(Sheet, rows) + offsetof(Row, cost), 8, FieldType::Currency, 0},
      {offsetof(Sheet, lines) + 4, 4, FieldType::Text, 4},
  };
  ASSERT_EQ(fields.size(), std::size(expected));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].offset, expected[i].offset) << fields[i].name;
    EXPECT_EQ(fields[i].length, expected[i].length) << fields[i].name;
    EXPECT_EQ(fields[i].type, expected[i].type) << fields[i].name;
    EXPECT_EQ(fields[i].width, expected[i].width) << fields[i].name;
  }
}

TEST(FieldTable, RefusesANumberWithoutWidthAndAnIndexBeyondTheArray) {
  FieldTable<Sheet> f;
  EXPECT_THROW(f.Add("count", &Sheet::count), FatalError);
  EXPECT_THROW(f.AddElement("totals[4]", &Sheet::totals, 3, 0), FatalError);
  EXPECT_THROW(f.AddInRow("rows[3].volts", &Sheet::rows, 2, &Row::volts, 3), FatalError);
}

}  // namespace
}  // namespace ohmara
