#include "reports/job_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/fixed_text.h"
#include "reports/job_number.h"

namespace ohmara {
namespace {

struct Refusal {
  const char* document;
  const char* message;
};

TEST(JobDocument, RefusesWhatNoFieldCanTakeNamingTheKey) {
  const Refusal cases[] = {
      {R"({"demand": {"squareFeet": 2e9}})",
       "demand.squareFeet: 2e9 does not fit the field's 6 characters"},
      {R"({"dualRate": {"rateACents": 1e20}})",
       "dualRate.rateACents: 1e20 does not fit the field's 5 characters"},
      {R"({"singleRate": {"centsPerKwh": 9e14}})",
       "singleRate.centsPerKwh: 9e14 does not fit the field's 5 characters"},
      {R"({"singleRate": {"rows": [{}, {"amps": 1e400}]}})",
       "singleRate.rows[2].amps: 1e400 is beyond any field's range"},
      {R"({"demand": {"squareFeet": 123456789012345678901234567890}})",
       "demand.squareFeet: 123456789012345678901234567890 does not fit the field's 6 characters"},
      {R"({"demand": {"squareFeet": 1e-300}})",
       "demand.squareFeet: 1e-300 does not fit the field's 6 characters"},
      {R"({"singleRate": {"rows": [{"amps": 1.23456}]}})",
       "singleRate.rows[1].amps: 1.23456 does not fit the field's 6 characters"},
      {R"({"demand": {"squareFeet": "2000"}})", "demand.squareFeet: expected a number"},
      {R"({"circuits": {"panelName": 5}})", "circuits.panelName: expected a text"},
      {R"({"demand": {"squareFeat": 1}})", "demand.squareFeat: unknown key"},
      {R"({"demand": {"generalAmps": 1}})", "demand.generalAmps: a computed value, not an input"},
      {R"({"format": "ohmara-job/9"})",
       "format: ohmara-job/9 is a version this program cannot read (it reads ohmara-job/1)"},
      {R"({"format": 1})", "format: expected \"ohmara-job/1\""},
      {"{\"demand\":\n  {\"squareFeet\": 1,,}}",
       "line 2, column 20: the document is not valid JSON"},
      {"[]", "the document must be a JSON object"},
  };
  for (const Refusal& c : cases) {
    auto sheets = std::make_unique<JobWorksheets>();
    EXPECT_EQ(StoreJobDocument(c.document, *sheets), c.message) << c.document;
  }
}

TEST(JobDocument, AcceptsNumbersByTheirTypedForm) {
  auto sheets = std::make_unique<JobWorksheets>();
  ASSERT_EQ(StoreJobDocument(R"({"format": "ohmara-job/1", "demand": {"squareFeet": 1.5e3,
      "motors": [{"amps": 0.5}]}, "singleRate": {"rows": [{"amps": 12.345}]}})",
                             *sheets),
            "");
  // Copied out first: the records are packed.
  const int squareFeet = sheets->demand.worksheet.squareFeet;
  const double amps = sheets->single.rows[0].amps;
  EXPECT_EQ(squareFeet, 1500);
  EXPECT_EQ(amps, 12.345);
  EXPECT_TRUE(sheets->held.demand && sheets->held.singleRate && !sheets->held.circuits);
}

TEST(JobDocument, PlainDecimalLength) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"2e9", 10}, {"0.5", 2},    {"-0.5", 3},    {"1.50", 4},  {"1.5e3", 4},
      {"0", 1},    {"12.345", 6}, {"1e-7", 8},    {"-12", 3},   {"1e999999999999", 1000001},
      {"0e5", 1},  {"100e-2", 4}, {"0.001e3", 1}, {"9e14", 15}, {"12345678901234567890123", 23},
  };
  for (const auto& [number, length] : cases)
    EXPECT_EQ(PlainDecimalLength(number), length) << number;
}

// Saving then opening gives the same inputs; a value the calculation derived with more digits
// than its field shows is written as the field can hold it.
TEST(JobDocument, WrittenJobReadsBackTheSameInputs) {
  auto sheets = std::make_unique<JobWorksheets>();
  StoreText(sheets->address.project, "Smith \xE9tude");
  sheets->demand.worksheet.squareFeet = 2400;
  sheets->demand.worksheet.motors[2].motorAmps = 7.2f;
  sheets->demand.worksheet.cookingUnitWatts[1] = 8000;
  sheets->single.rows[0].amps = 1000.0 / 120;
  sheets->single.rows[0].watts = 1000;
  sheets->dual.rateACents = Currency{127500};
  StoreText(sheets->circuits.record.circuitDescription[3], "Kitchen");

  const std::string text = JobDocumentText(*sheets);
  auto opened = std::make_unique<JobWorksheets>();
  ASSERT_EQ(StoreJobDocument(text, *opened), "") << text;
  EXPECT_EQ(std::memcmp(&opened->address, &sheets->address, sizeof sheets->address), 0);
  EXPECT_EQ(
      std::memcmp(&opened->demand.worksheet, &sheets->demand.worksheet, sizeof(DemandWorksheet)),
      0);
  EXPECT_EQ(std::memcmp(&opened->dual, &sheets->dual, sizeof(DualRateWorksheet)), 0);
  EXPECT_EQ(
      std::memcmp(&opened->circuits.record, &sheets->circuits.record, sizeof(CircuitDirectory)), 0);
  const double amps = opened->single.rows[0].amps;
  EXPECT_EQ(amps, 8.3333);
  EXPECT_TRUE(opened->held.demand && opened->held.singleRate && opened->held.dualRate &&
              opened->held.circuits);
  // Untouched worksheets are left out; the address always goes with the job.
  const std::string empty = JobDocumentText(*std::make_unique<JobWorksheets>());
  EXPECT_NE(empty.find("\"address\""), std::string::npos);
  EXPECT_EQ(empty.find("\"demand\""), std::string::npos);
}

}  // namespace
}  // namespace ohmara
