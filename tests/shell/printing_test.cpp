#include "app/printing.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/desktop.h"
#include "kit/core/kit.h"
#include "machine/printing/printer_wait.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

class PrintingTest : public ShellTest {
 protected:
  void SetUp() override { DrawDesktop(); }

  // The job waits as on a print service that does not answer: it asks to go on again and
  // again, and gives up as soon as it is told to stop.
  void PrintSlowly(int asks) {
    printer->whilePrinting = [this, asks] {
      for (int ask = 0; ask < asks; ++ask) {
        if (!KeepWaitingForPrinter()) {
          printer->failure = "Printing on the CUPS printer q was stopped";
          return;
        }
      }
    };
  }
};

TEST_F(PrintingTest, EscapeStopsAWaitingJobAndOtherKeysStay) {
  PrintSlowly(100000);
  backend.Key('a').WaitMilliseconds(50).Key(27);
  EXPECT_EQ(SendToPrinter("JOB\r\n"), "Printing on the CUPS printer q was stopped");
  EXPECT_EQ(backend.ScriptLeft(), 0u);
  EXPECT_TRUE(EverShown("Waiting for the printer.  Esc stops"));
  EXPECT_TRUE(DesktopShown());           // the notice is gone again
  EXPECT_TRUE(WaitForKey(0, true));      // the "a" typed meanwhile is still there
  EXPECT_TRUE(KeepWaitingForPrinter());  // no hook is left behind
}

TEST_F(PrintingTest, AFailureWhileWaitingReachesTheCallerOnceThePrinterGaveUp) {
  PrintSlowly(100000);
  // The headless screen fails as the terminal might: the printer is told to stop, then the
  // failure goes on to the caller (never through the print service's library).
  EXPECT_THROW(SendToPrinter("JOB\r\n"), std::runtime_error);
  EXPECT_EQ(printer->failure, "Printing on the CUPS printer q was stopped");
  EXPECT_TRUE(KeepWaitingForPrinter());
}

TEST_F(PrintingTest, AQuickJobShowsNoWaitingNotice) {
  EXPECT_EQ(SendToPrinter("JOB\r\n"), "");
  EXPECT_EQ(printer->jobs, "JOB\r\n");
  EXPECT_FALSE(EverShown("Waiting for the printer"));
}

TEST_F(PrintingTest, OutcomeShowsForAboutASecondOrUntilAKey) {
  printer->outcome = "Saved as ohmara-3.pdf";
  backend.WaitTicks(17).Key('x');
  ReportPrinting("");
  // Still up just before the second is over; the key ended it and is kept for the caller.
  EXPECT_TRUE(EverShown("Saved as ohmara-3.pdf"));
  EXPECT_TRUE(DesktopShown());
  EXPECT_TRUE(WaitForKey(0, true));

  backend.WaitTicks(40);
  ReportPrinting("");
  EXPECT_GT(backend.ScriptLeft(), 0u);  // the notice left after one second of the two
  EXPECT_TRUE(DesktopShown());

  printer->outcome.clear();
  ReportPrinting("");  // nothing printed, nothing to say: no wait at all
  backend.Key(13);
  ReportPrinting("The CUPS print service does not answer");
  EXPECT_EQ(backend.ScriptLeft(), 0u);
  EXPECT_TRUE(EverShown("The CUPS print service does not answer"));
}

}  // namespace
}  // namespace ohmara::shell_test
