#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/clear_address_record.h"
#include "base/fixed_text.h"
#include "records/address_config_file.h"
#include "records/address_config_text.h"
#include "records/calculation_screen.h"

namespace ohmara {
namespace {

std::string LineOf(const AddressRecord& record, int index) {
  return std::string(record.Line(index), AddressRecord::kLineLength);
}

std::string Padded(std::string text) {
  text.resize(AddressRecord::kLineLength, ' ');
  return text;
}

AddressRecord SampleRecord() {
  AddressRecord record{};
  StoreText(record.preparedFor1, "Jane Doe");
  StoreText(record.preparedFor2, "12 Elm Street");
  StoreText(record.project, "Kitchen remodel");
  StoreText(record.comments, "Caf\x82 wiring, 200 A");  // a code page 437 letter
  StoreText(record.preparedBy1, "North Side Electric");
  // preparedFor3, reportedBy, preparedBy2 and preparedBy3 were never typed into: code 0.
  return record;
}

TEST(AddressConfig, WritesOneLineOfNineQuotedFields) {
  const AddressRecord record = SampleRecord();
  const std::string text = AddressConfigText(record);
  ASSERT_EQ(text.size(), kAddressConfigSize);
  std::string expected;
  for (int i = 0; i < AddressRecord::kLineCount; ++i) {
    expected += (i ? ",\"" : "\"") + LineOf(record, i) + "\"";
  }
  EXPECT_EQ(text, expected + "\r\n");
  EXPECT_EQ(text.substr(0, 38), "\"" + Padded("Jane Doe") + "\",");
  EXPECT_EQ(text.substr(76, 37), "\"" + std::string(35, '\0') + "\"");  // code 0 kept
}

TEST(AddressConfig, RoundTripsEveryByteButTheQuote) {
  AddressRecord record{};
  char* bytes = reinterpret_cast<char*>(&record);
  for (std::size_t i = 0; i < sizeof(record); ++i) {
    bytes[i] = static_cast<char>(i % 256 == '"' ? '#' : i % 256);
  }

  const AddressConfigRead read = ParseAddressConfig(AddressConfigText(record));
  EXPECT_EQ(read.linesRead, 9);
  for (int i = 0; i < AddressRecord::kLineCount; ++i)
    EXPECT_EQ(LineOf(read.record, i), LineOf(record, i));
}

// A quote cannot be stored inside a field: it would end the field early and shift every later
// line when the file is read back.
TEST(AddressConfig, QuoteInsideALineIsWrittenAsApostrophe) {
  AddressRecord record = SampleRecord();
  StoreText(record.project, "The \"Elm\" job");
  const AddressConfigRead read = ParseAddressConfig(AddressConfigText(record));
  EXPECT_EQ(read.linesRead, 9);
  EXPECT_EQ(LineOf(read.record, 3), Padded("The 'Elm' job"));
  EXPECT_EQ(LineOf(read.record, 4), LineOf(record, 4));
}

TEST(AddressConfig, ReadsWhatItCanOfAnyLine) {
  const std::string field40(40, 'L');
  struct Case {
    const char* what;
    std::string text;
    int linesRead;
    std::string firstLine;  // as read, before padding
  } cases[] = {
      {"short fields are padded", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\"\r\n", 9,
       "a"},
      {"a long field is cut", "\"" + field40 + "\",\"b\"", 2, field40.substr(0, 35)},
      {"empty file", "", 0, ""},
      {"a line of junk", "junk, more junk\r\n", 0, ""},
      {"fewer than nine fields", "\"a\",\"b\",\"c\"\r\n", 3, "a"},
      {"field without quotes", "\"a\",b,\"c\"\r\n", 1, "a"},
      {"missing closing quote", "\"a\",\"b", 1, "a"},
      {"missing comma", "\"a\"\"b\"", 1, "a"},
      {"blanks around commas", " \"a\" ,\t\"b\"", 2, "a"},
      {"ten fields", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\"", 9, "a"},
      {"junk after the line", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\"\r\nxyz", 9,
       "a"},
      {"empty fields", "\"\",\"\"", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AddressConfigRead read = ParseAddressConfig(c.text);
    EXPECT_EQ(read.linesRead, c.linesRead);
    for (int i = c.linesRead; i < AddressRecord::kLineCount; ++i) {
      EXPECT_EQ(LineOf(read.record, i), std::string(35, '\0')) << "line " << i + 1;
    }
    if (c.linesRead > 0) {
      EXPECT_EQ(LineOf(read.record, 0), Padded(c.firstLine));
    }
  }
  EXPECT_EQ(LineOf(ParseAddressConfig("\"a\",\"b\",\"c\"").record, 2), Padded("c"));
}

TEST(ClearAddressRecord, BlanksEveryLineAndRedraws) {
  struct Screen : CalculationScreen {
    int redraws = 0;
    void RedrawForm() override { ++redraws; }
  } screen;
  AddressRecord record = SampleRecord();
  ClearAddressRecord(record, screen);
  for (int i = 0; i < AddressRecord::kLineCount; ++i) EXPECT_EQ(LineOf(record, i), Padded(""));
  EXPECT_EQ(screen.redraws, 1);
}

class AddressConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ohmara-config-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path() const { return (dir_ / kAddressConfigFileName).string(); }
  void Store(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
  std::string Stored() const {
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

TEST_F(AddressConfigFile, SavesAndReadsBack) {
  const AddressRecord record = SampleRecord();
  EXPECT_EQ(WriteAddressConfig(Path(), record), "");
  EXPECT_EQ(Stored(), AddressConfigText(record));
  EXPECT_EQ(Stored().size(), 343u);

  AddressRecord read{};
  ASSERT_TRUE(ReadAddressConfig(Path(), read));
  EXPECT_EQ(AddressConfigText(read), AddressConfigText(record));
}

TEST_F(AddressConfigFile, MissingFileLeavesRecordAloneAndCreatesNothing) {
  AddressRecord record = SampleRecord();
  EXPECT_FALSE(ReadAddressConfig(Path(), record));
  EXPECT_EQ(AddressConfigText(record), AddressConfigText(SampleRecord()));
  EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(AddressConfigFile, DamagedFileKeepsWhatItCouldRead) {
  AddressRecord record = SampleRecord();
  Store("\"one\",\"two\",junk");
  ASSERT_TRUE(ReadAddressConfig(Path(), record));
  EXPECT_EQ(LineOf(record, 0), Padded("one"));
  EXPECT_EQ(LineOf(record, 1), Padded("two"));
  EXPECT_EQ(LineOf(record, 3), std::string(35, '\0'));  // the old project line is gone
}

TEST_F(AddressConfigFile, HugeFilesAreReadOnlyAsFarAsTheLimit) {
  // A sound line followed by megabytes of junk: the line is read.
  Store(AddressConfigText(SampleRecord()) + std::string(4 << 20, 'x'));
  AddressRecord record{};
  ASSERT_TRUE(ReadAddressConfig(Path(), record));
  EXPECT_EQ(AddressConfigText(record), AddressConfigText(SampleRecord()));

  // A first field that never ends within the limit: nothing is read.
  Store("\"a\",\"" + std::string(kAddressConfigReadLimit * 2, 'y') + "\"");
  ASSERT_TRUE(ReadAddressConfig(Path(), record));
  EXPECT_EQ(LineOf(record, 0), Padded("a"));
  EXPECT_EQ(LineOf(record, 1), std::string(35, '\0'));
}

TEST_F(AddressConfigFile, FailedSaveIsReportedAndLeavesNothing) {
  const std::string path = (dir_ / "no-such-folder" / kAddressConfigFileName).string();
  EXPECT_NE(WriteAddressConfig(path, SampleRecord()), "");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
}  // namespace ohmara
