// The demand form and its pages as the build compiled them from content/.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "records/demand_worksheet.h"
#include "resources/help_file.h"
#include "resources/screen_definition_file.h"

namespace ohmara {
namespace {

const std::string kResources = std::string(OHMARA_BUILD_DIR) + "/resources/";

HelpFileRecord BuiltHelpFile() {
  HelpFileRecord record;
  record.directory = kResources;
  return record;
}

Form DemandForm() {
  const Loaded<Form> form = LoadFormEntry(kResources + "HOMEVOLT.API", 1);
  EXPECT_EQ(form.status, LoadStatus::Ok);
  return form.entry;
}

TEST(DemandContent, SeventyInputsEachBoundOnceThenTwentyDisplayFields) {
  const Form form = DemandForm();
  ASSERT_EQ(form.fields.size(), 90u);
  std::set<std::pair<int, int>> inputs;  // offset and length of every input of the record
  for (const RecordField& f : DemandWorksheetFields()) {
    if (f.width > 0 || f.type == FieldType::Text) inputs.insert({f.offset, f.length});
  }
  ASSERT_EQ(inputs.size(), 70u);
  std::set<std::pair<int, int>> bound;
  for (const FieldRecord& field : form.fields) {
    SCOPED_TRACE(field.fieldNumber);
    const std::pair<int, int> value{field.valueOffset, field.valueLength};
    if (field.fieldNumber <= 70) {
      EXPECT_GT(field.enabled, 0);
      EXPECT_TRUE(inputs.contains(value));
      EXPECT_TRUE(bound.insert(value).second);
    } else {
      EXPECT_EQ(field.enabled, 0);  // display-only in the form itself
      EXPECT_FALSE(inputs.contains(value));
      EXPECT_GE(field.valueOffset, 368);  // the computed part of the record
    }
  }
}

TEST(DemandContent, EveryFieldHasAHelpPageOfItsOwn) {
  const HelpFileRecord record = BuiltHelpFile();
  const Loaded<StoredScreen> fallback = LoadStoredScreen(record, 0);
  ASSERT_EQ(fallback.status, LoadStatus::Ok);
  std::set<int> pages{3};  // Shift+F1
  for (const FieldRecord& field : DemandForm().fields) pages.insert(field.helpNumber);
  for (int page : pages) {
    SCOPED_TRACE(page);
    const Loaded<StoredScreen> screen = LoadStoredScreen(record, page);
    ASSERT_EQ(screen.status, LoadStatus::Ok);
    EXPECT_TRUE(screen.entry.helpPage);
    EXPECT_NE(screen.entry.cells, fallback.entry.cells);  // not the page for missing help
  }
}

TEST(DemandContent, ReportWindowHoldsTheLongestReportAboveTheFooter) {
  const Loaded<StoredScreen> report = LoadStoredScreen(BuiltHelpFile(), 2);
  ASSERT_EQ(report.status, LoadStatus::Ok);
  EXPECT_TRUE(report.entry.helpPage);
  // The longest report ends on row 96 and its widest line at column 77; the viewer's footer
  // covers the last two rows.
  EXPECT_GE(report.entry.InsideRows(), 98);
  EXPECT_GE(report.entry.InsideColumns(), 77);
}

}  // namespace
}  // namespace ohmara
