#include "shell/blank_form_print.h"

#include <gtest/gtest.h>

#include "app/desktop.h"
#include "golden_printer_job.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

struct FormCase {
  BlankForm form;
  int pointerColumn;
  const char* golden;
};

constexpr FormCase kForms[] = {
    {BlankForm::SingleDwellingDemand, 38, "forms/single-dwelling-demand.prn"},
    {BlankForm::SingleRateCost, 37, "forms/single-rate-cost.prn"},
    {BlankForm::DualRateCost, 37, "forms/dual-rate-cost.prn"},
    {BlankForm::CircuitDirectory, 38, "forms/circuit-directory.prn"},
    {BlankForm::Proposal, 37, "forms/proposal.prn"},
};

constexpr std::string_view kNotice = " Please be Patient while I print you this form";

class PrintBlankFormTest : public ShellTest {
 protected:
  void SetUp() override {
    DrawDesktop();
    MouseInit();
    // What the display showed while the job went out.
    printer->whilePrinting = [this] { noticeWhilePrinting = backend.Row(12) + backend.Row(13); };
  }
  std::string noticeWhilePrinting;
};

TEST_F(PrintBlankFormTest, EachFormGoesOutBehindTheNotice) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.golden);
    printer->jobs.clear();
    noticeWhilePrinting.clear();
    PrintBlankForm(c.form);
    ExpectPrinterJobMatchesGolden(printer->jobs, c.golden);
    EXPECT_NE(noticeWhilePrinting.find(kNotice), std::string::npos) << noticeWhilePrinting;
    EXPECT_TRUE(DesktopShown());  // the notice is closed
  }
}

TEST_F(PrintBlankFormTest, ExitAtThePrinterQuestionPrintsNothing) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.golden);
    printer->statuses = {kPrinterSelected};
    backend.Key('e');
    PrintBlankForm(c.form);
    EXPECT_EQ(LastMouseColumn(), c.pointerColumn);
    EXPECT_EQ(printer->jobs, "");
    EXPECT_TRUE(DesktopShown());
  }
  EXPECT_TRUE(EverShown("Turn on or enable printer"));
  EXPECT_FALSE(EverShown(kNotice));
}

TEST_F(PrintBlankFormTest, ReadyAfterTheQuestionPrints) {
  printer->statuses = {kPrinterSelected, kPrinterReadyStatus};
  backend.Key('r');
  PrintBlankForm(BlankForm::Proposal);
  EXPECT_EQ(printer->jobs, BlankFormPrinterJob(BlankForm::Proposal));
}

TEST_F(PrintBlankFormTest, AJobThatFailsOnItsWayIsReported) {
  printer->failure = "The printer device /dev/usb/lp0 stopped taking the job";
  backend.Key(keys::kEnter);
  PrintBlankForm(BlankForm::CircuitDirectory);
  EXPECT_TRUE(EverShown(printer->failure));
  EXPECT_EQ(backend.ScriptLeft(), 0u);
}

}  // namespace
}  // namespace ohmara::shell_test
