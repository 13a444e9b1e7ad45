#include <gtest/gtest.h>

#include <chrono>

#include "machine/printing/printer.h"
#include "machine/printing/printer_choice.h"
#include "machine/printing/printer_cups.h"
#include "machine/printing/printer_cups_status.h"
#include "machine/printing/printer_device.h"
#include "printer_test_support.h"

namespace ohmara {
namespace {

TEST(LpStatus, BecomesThePcStatusByte) {
  struct Case {
    int lp;
    bool usb;
    unsigned char pc;
    const char* what;
  };
  // Parallel register: 0x80 not busy, 0x40 acknowledge (low when acknowledging), 0x20 paper
  // out, 0x10 selected, 0x08 no error (low on error).
  const Case cases[] = {
      {0xD8, false, 0x90, "idle parallel printer"},
      {0x58, false, 0x10, "busy"},
      {0xF8, false, 0xB0, "paper out"},
      {0xC8, false, 0x80, "off-line"},
      {0xD0, false, 0x98, "error line pulled low"},
      {0x98, false, 0xD0, "acknowledging"},
      {0xD9, false, 0x90, "unused low bits ignored"},
      // USB printers report only paper empty, selected and not-error; never busy.
      {0x18, true, 0x90, "idle USB printer"},
      {0x38, true, 0xB0, "USB paper empty"},
      {0x10, true, 0x98, "USB error"},
      {0x08, true, 0x80, "USB not selected"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcStatusFromLpStatus(c.lp, c.usb), c.pc) << c.what;
  }
}

TEST(CupsQueue, StatusByteFollowsStateAndReasons) {
  const auto queue = [](int state, bool accepting, std::vector<std::string> reasons) {
    CupsQueueState q;
    q.reached = true;
    q.found = true;
    q.state = state;
    q.acceptingJobs = accepting;
    q.reasons = std::move(reasons);
    return q;
  };
  struct Case {
    CupsQueueState queue;
    unsigned char status;
    const char* reason;  // as NotReadyReason says it of queue "q"
  };
  const Case cases[] = {
      {queue(3, true, {"none"}), 0x90, ""},
      {queue(4, true, {"none"}), 0x90, ""},  // printing another job
      {queue(3, true, {"cups-waiting-for-job-completed", "media-low-report"}), 0x90, ""},
      {queue(5, true, {"paused"}), 0x88, "The CUPS printer q is paused"},
      {queue(3, false, {"none"}), 0x98, "The CUPS printer q is not accepting jobs"},
      {queue(3, true, {"media-empty-warning"}), 0xB0, "The CUPS printer q is out of paper"},
      {queue(3, true, {"media-needed-error"}), 0xB0, "The CUPS printer q is out of paper"},
      {queue(3, true, {"media-jam-error"}), 0x98, "The CUPS printer q reports media-jam"},
      // a reason without a severity counts as an error
      {queue(3, true, {"paused", "door-open"}), 0x98, "The CUPS printer q reports door-open"},
      {queue(3, true, {"offline-report"}), 0x91, "The CUPS printer q cannot reach the printer"},
      {queue(4, true, {"connecting-to-device"}), 0x91,
       "The CUPS printer q cannot reach the printer"},
      {CupsQueueState{}, 0x81, "The CUPS print service does not answer"},
      {[] {
         CupsQueueState q;
         q.stopped = true;
         return q;
       }(),
       0x81, "Stopped waiting for the CUPS print service"},
      {[] {
         CupsQueueState q;
         q.reached = true;
         return q;
       }(),
       0x88, "There is no CUPS printer named q"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CupsStatusByte(c.queue), c.status) << c.reason;
    EXPECT_EQ(CupsNotReadyReason(c.queue, "q"), c.reason);
  }
  EXPECT_EQ(CupsNotReadyReason(queue(5, true, {}), ""), "The default CUPS printer is paused");
  EXPECT_EQ(SplitStateReasons("media-empty-warning,paused"),
            (std::vector<std::string>{"media-empty-warning", "paused"}));
}

TEST(PrinterSetting, NamesThePrinterOrSaysWhatIsWrong) {
  const test::TempFolder folder;
  const auto file = MakePrinter("file:" + (folder / "out.txt"));
  EXPECT_EQ(file->Status(), kPrinterReadyStatus);
  EXPECT_EQ(file->Print("X\r\n"), "");
  EXPECT_EQ(test::ReadAll(folder / "out.txt"), "X\r\n");

  EXPECT_EQ(MakePrinter("pdf:" + (folder / "out.pdf"))->Status(), kPrinterReadyStatus);
  for (const std::string bad : {"lpt1", "file:", "device:", "pdf:", "fax:123"}) {
    const auto printer = MakePrinter(bad);
    const std::string reason = "OHMARA_PRINTER=" + bad + " names no printer";
    EXPECT_NE(printer->Status(), kPrinterReadyStatus) << bad;
    EXPECT_EQ(printer->NotReadyReason(), reason);
    EXPECT_EQ(printer->Print("X\r\n"), reason);
    // The forms a setting may take are said once in the run.
    EXPECT_EQ(printer->TakeOneTimeAdvice(),
              reason + "\nUse cups, cups:QUEUE, device:PATH, file:PATH or pdf:PATH");
    EXPECT_EQ(printer->TakeOneTimeAdvice(), "");
  }
  EXPECT_EQ(MakePrinter(std::string(40, 'x'))->NotReadyReason(),
            "OHMARA_PRINTER=" + std::string(24, 'x') + "... names no printer");
}

TEST(CupsPrinter, WithoutSchedulerIsNotReadyAndFailsQuickly) {
  const test::TempFolder folder;
  CupsPrinter printer("q", folder / "no-scheduler.sock");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(printer.Status(), kPrinterNotBusy | kPrinterTimeOut);
  EXPECT_NE(printer.Print("X\r\n"), "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace ohmara
