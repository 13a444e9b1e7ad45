// Save job and Open job by their keys inside a worksheet, driven by scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "app/job_file.h"
#include "cost_ui_fixture.h"

namespace ohmara::cost_ui_test {
namespace {

constexpr int kCtrlS = 19, kCtrlO = 15;
constexpr int kWattsColumn = 39, kRow1 = 5;

class JobKeysUiTest : public CostUiTest {
 protected:
  JobKeysUiTest() { ForgetJobFile(); }
  ~JobKeysUiTest() override { ForgetJobFile(); }
  int Row1Watts() const { return CurrentRunState().singleRate.rows[0].watts; }
};

TEST_F(JobKeysUiTest, CtrlSSavesAndCtrlOOpensTheJobOnTheWorksheet) {
  Enter(kSingleRateForm, kRow1, kWattsColumn, "1500");
  Key(kCtrlS).Keys("COST").Key(kEnter).Key(' ');  // a key ends the " Job saved" notice
  Enter(kSingleRateForm, kRow1, kWattsColumn, "2000");
  // The job in use has a change: discard it, then open the saved job again.
  Key(kCtrlO).Keys("d").Keys("COST").Key(kEnter).Key(' ');
  Leave();
  RunSingle();
  EXPECT_TRUE(std::filesystem::exists("COST.json"));
  EXPECT_TRUE(EverShown("Save the changes to the job first?"));
  EXPECT_EQ(Row1Watts(), 1500);
  // The form shows the opened job at once.
  EXPECT_EQ(LastField(kSingleRateForm, kRow1, kWattsColumn, 5), " 1500");
}

TEST_F(JobKeysUiTest, ARefusedJobNameShowsThePageOnFileNamesAndSavesNothing) {
  Key(kCtrlS).Keys("A:B").Key(kEnter).Key(kEnter);  // the second Enter closes the page
  Leave();
  RunSingle();
  EXPECT_TRUE(EverShown("File Name Not Accepted"));
  EXPECT_TRUE(JobFileInUse().empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // support files
}

}  // namespace
}  // namespace ohmara::cost_ui_test
