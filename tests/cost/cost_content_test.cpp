// The cost worksheets' forms and screens as the build generates them into HOMEVOLT.API and
// HOMEVOLT.HLP: the field numbers the program relies on, the display-only fields, the input
// widths and a help page behind every field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cost/cost_worksheet_variant.h"
#include "records/dual_rate_worksheet.h"
#include "records/single_rate_worksheet.h"
#include "resources/help_file.h"
#include "resources/screen_definition_file.h"

namespace ohmara {
namespace {

const std::string kResources = std::string(OHMARA_BUILD_DIR) + "/resources/";

Form LoadCostForm(int number) {
  const Loaded<Form> loaded = LoadFormEntry(kResources + "HOMEVOLT.API", number);
  EXPECT_EQ(loaded.status, LoadStatus::Ok) << number;
  return loaded.entry;
}

StoredScreen LoadScreen(int number) {
  HelpFileRecord record;
  record.fileName = kResources + "HOMEVOLT.HLP";
  const Loaded<StoredScreen> loaded = LoadStoredScreen(record, number);
  EXPECT_EQ(loaded.status, LoadStatus::Ok);
  return loaded.entry;
}

struct CostForm {
  const char* name;
  const WorksheetVariant& variant;
  const RecordFields& fields;
  std::size_t count;
};

class CostContentTest : public ::testing::TestWithParam<int> {
 protected:
  static CostForm Form(int which) {
    return which == 0
               ? CostForm{"single rate", SingleRateVariant(), SingleRateWorksheetFields(), 76}
               : CostForm{"dual rate", DualRateVariant(), DualRateWorksheetFields(), 81};
  }
};

TEST_P(CostContentTest, FieldsFollowTheRecordWithTheirWidthsAndOnlyComputedOnesDisplayOnly) {
  const CostForm cost = Form(GetParam());
  const ohmara::Form form = LoadCostForm(cost.variant.form);
  ASSERT_EQ(form.fields.size(), cost.count);
  ASSERT_EQ(cost.fields.size(), cost.count);
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const FieldRecord& f = form.fields[i];
    const RecordField& bound = cost.fields[i];
    SCOPED_TRACE(bound.name);
    EXPECT_EQ(f.fieldNumber, static_cast<int>(i + 1));
    EXPECT_EQ(f.valueOffset, bound.offset);
    EXPECT_EQ(f.valueLength, bound.length);
    const bool computed = bound.width == 0;
    EXPECT_EQ(f.enabled, computed ? 0 : 1);
    const int inputWidth = bound.type == FieldType::Text ? bound.length : bound.width;
    if (!computed) {
      EXPECT_EQ(f.width, inputWidth);
    }
  }
}

TEST_P(CostContentTest, EveryFieldHasAHelpPageOfItsOwn) {
  const CostForm cost = Form(GetParam());
  const std::string noPage = LoadScreen(0).title;
  std::set<int> helpNumbers;
  for (const FieldRecord& f : LoadCostForm(cost.variant.form).fields) {
    helpNumbers.insert(f.helpNumber);
  }
  for (int help : helpNumbers) {
    SCOPED_TRACE(help);
    EXPECT_GE(help, 200);
    EXPECT_LT(help, 300);
    const StoredScreen page = LoadScreen(help);
    EXPECT_TRUE(page.helpPage);
    EXPECT_NE(page.title, noPage);
  }
}

TEST_P(CostContentTest, TheScreenBehindTheFormFitsItAndLeavesTheModeTextRowFree) {
  const CostForm cost = Form(GetParam());
  const ohmara::Form form = LoadCostForm(cost.variant.form);
  for (int number : {cost.variant.screen, cost.variant.monochromeScreen}) {
    SCOPED_TRACE(number);
    const StoredScreen screen = LoadScreen(number);
    EXPECT_EQ(screen.number, number);
    EXPECT_FALSE(screen.helpPage);
    // The mode text is written straight onto the screen; a window redraw would wipe it there.
    EXPECT_GT(screen.row, cost.variant.modeTextRow);
    // The pointer rests on the window's corner, clear of every field.
    EXPECT_EQ(screen.row, cost.variant.pointerRow);
    for (const FieldRecord& f : form.fields) {
      EXPECT_LE(f.row, screen.InsideRows()) << f.fieldNumber;
      EXPECT_LE(f.column + f.width - 1, screen.InsideColumns()) << f.fieldNumber;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothWorksheets, CostContentTest, ::testing::Values(0, 1));

TEST(CostContent, TheWorksheetsHelpPagesExist) {
  const std::string noPage = LoadScreen(0).title;
  for (int number : {10, 13}) {
    const StoredScreen page = LoadScreen(number);
    EXPECT_TRUE(page.helpPage) << number;
    EXPECT_NE(page.title, noPage) << number;
  }
}

}  // namespace
}  // namespace ohmara
