#include "records/circuit_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "app/run_state.h"
#include "base/fixed_text.h"

namespace ohmara {
namespace {

std::string Bytes(const CircuitDirectory& directory) {
  return std::string(reinterpret_cast<const char*>(&directory), sizeof(directory));
}

void ExpectDefaults(const CircuitDirectory& directory) {
  EXPECT_EQ(TextOf(directory.panelName), "Main Panel     ");
  EXPECT_EQ(TextOf(directory.amps), "200");
  EXPECT_EQ(TextOf(directory.volts), "120/240");
  EXPECT_EQ(TextOf(directory.phase), "1");
  EXPECT_EQ(TextOf(directory.wire), "3");
  EXPECT_EQ(int{directory.circuitCount}, 40);  // a copy: the packed field is unaligned
}

TEST(CircuitDirectory, RunStartsAllCodeZero) {
  const RunState fresh;
  const CircuitDirectoryRun& run = fresh.circuitDirectory;
  EXPECT_FALSE(run.defaultsStored);
  EXPECT_EQ(Bytes(run.record), std::string(629, '\0'));
}

TEST(CircuitDirectory, FirstVisitStoresDefaultsOnce) {
  CircuitDirectoryRun run;
  StoreDefaultsOnFirstVisit(run);
  EXPECT_TRUE(run.defaultsStored);
  ExpectDefaults(run.record);
  // The descriptions keep their code 0: they show and print as empty.
  EXPECT_EQ(Bytes(run.record).substr(29), std::string(600, '\0'));

  // A later visit finds the record as the user left it.
  StoreText(run.record.panelName, "Garage");
  StoreText(run.record.circuitDescription[0], "Kitchen");
  run.record.circuitCount = 12;
  const std::string left = Bytes(run.record);
  StoreDefaultsOnFirstVisit(run);
  EXPECT_EQ(Bytes(run.record), left);
}

TEST(CircuitDirectory, ResetRestoresDefaultsBlanksDescriptionsAndRedraws) {
  struct Screen : CalculationScreen {
    int redraws = 0;
    void RedrawForm() override { ++redraws; }
  } screen;
  CircuitDirectory directory{};
  StoreText(directory.amps, "100");
  StoreText(directory.circuitDescription[39], "Pump");
  directory.circuitCount = -3;
  ResetCircuitDirectory(directory, screen);
  ExpectDefaults(directory);
  EXPECT_EQ(Bytes(directory).substr(29), std::string(600, ' '));
  EXPECT_EQ(screen.redraws, 1);
}

TEST(CircuitDirectory, FieldTableMatchesTheRecord) {
  const RecordFields& fields = CircuitDirectoryFields();
  ASSERT_EQ(fields.size(), 46u);
  struct Expected {
    const char* name;
    std::uint16_t offset, length;
    FieldType type;
    std::uint8_t width;
  } expected[] = {
      {"panelName", 0, 15, FieldType::Text, 15},
      {"amps", 15, 3, FieldType::Text, 3},
      {"volts", 18, 7, FieldType::Text, 7},
      {"phase", 25, 1, FieldType::Text, 1},
      {"wire", 26, 1, FieldType::Text, 1},
      {"circuitCount", 27, 2, FieldType::Int16, 2},
      {"descriptions[1]", 29, 15, FieldType::Text, 15},
      {"descriptions[2]", 44, 15, FieldType::Text, 15},
      {"descriptions[40]", 614, 15, FieldType::Text, 15},
  };
  for (const Expected& e : expected) {
    const RecordField* field = FindField(fields, e.name);
    ASSERT_NE(field, nullptr) << e.name;
    EXPECT_EQ(field->offset, e.offset) << e.name;
    EXPECT_EQ(field->length, e.length) << e.name;
    EXPECT_EQ(field->type, e.type) << e.name;
    EXPECT_EQ(field->width, e.width) << e.name;
  }
  EXPECT_EQ(FindField(fields, "descriptions[0]"), nullptr);
  EXPECT_EQ(FindField(fields, "descriptions[41]"), nullptr);
  // No gaps and no overlaps: the fields tile the 629 bytes in order.
  std::uint16_t next = 0;
  for (const RecordField& field : fields) {
    EXPECT_EQ(field.offset, next) << field.name;
    next = static_cast<std::uint16_t>(field.offset + field.length);
  }
  EXPECT_EQ(next, sizeof(CircuitDirectory));
}

}  // namespace
}  // namespace ohmara
