#include "reports/blank_forms.h"

#include <gtest/gtest.h>

#include <vector>

#include "golden_printer_job.h"
#include "machine/printing/printer_pages.h"

namespace ohmara {
namespace {

struct FormCase {
  BlankForm form;
  int menuCode;
  int pointerColumn;
  const char* golden;
};

constexpr FormCase kForms[] = {
    {BlankForm::SingleDwellingDemand, 102, 38, "forms/single-dwelling-demand.prn"},
    {BlankForm::SingleRateCost, 203, 37, "forms/single-rate-cost.prn"},
    {BlankForm::DualRateCost, 204, 37, "forms/dual-rate-cost.prn"},
    {BlankForm::CircuitDirectory, 302, 38, "forms/circuit-directory.prn"},
    {BlankForm::Proposal, 401, 37, "forms/proposal.prn"},
};

TEST(BlankForms, PrintAsStored) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.golden);
    ExpectPrinterJobMatchesGolden(BlankFormPrinterJob(c.form), c.golden);
  }
}

// Every form fills exactly one 66-line page, so the next print starts on a new page: two jobs
// in a row lay out as two equal pages. Lines end with CR LF and no form feed is sent.
TEST(BlankForms, FillExactlyOnePage) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.golden);
    const std::string job = BlankFormPrinterJob(c.form);
    const std::vector<PrintedPage> pages = LayOutPages(job + job);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_EQ(job.find('\f'), std::string::npos);
    EXPECT_TRUE(job.ends_with("\r\n"));
    // The dual-rate form's last line is a lone line feed: 65 printed lines, 66 advances.
    std::size_t lineEnds = 0;
    for (std::size_t at = job.find("\r\n"); at != std::string::npos;
         at = job.find("\r\n", at + 2)) {
      ++lineEnds;
    }
    EXPECT_EQ(lineEnds, c.form == BlankForm::DualRateCost ? 65u : 66u);
  }
}

TEST(BlankForms, MenuCodesAndPrinterQuestionColumns) {
  for (const FormCase& c : kForms) {
    EXPECT_EQ(BlankFormForMenuCode(c.menuCode), c.form);
    EXPECT_EQ(PrinterQuestionColumn(c.form), c.pointerColumn);
  }
  EXPECT_EQ(BlankFormForMenuCode(101), std::nullopt);
  EXPECT_EQ(BlankFormForMenuCode(402), std::nullopt);
}

}  // namespace
}  // namespace ohmara
