#include "app/printing.h"

#include "app/dialogs.h"
#include "app/notices.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "kit/core/kit.h"
#include "machine/printing/printer_port.h"
#include "machine/printing/printer_wait.h"

namespace ohmara {
namespace {

constexpr std::string_view kWaitingText = "Waiting for the printer.  Esc stops";
constexpr int kNoticeRows = 5;
constexpr int kNoticeColumns = 44;

// Keeps the screen alive while the printer waits on a print service, for as long as it lives.
class PrinterWaiting {
 public:
  PrinterWaiting() : previous_(SetPrinterWaitHook([this] { return KeepWaiting(); })) {}
  ~PrinterWaiting() {
    SetPrinterWaitHook(std::move(previous_));
    if (notice_ != 0) CloseWindow(notice_);
  }
  PrinterWaiting(const PrinterWaiting&) = delete;
  PrinterWaiting& operator=(const PrinterWaiting&) = delete;

 private:
  bool KeepWaiting() {
    // Called only once the service has been silent a while: a quick answer shows nothing.
    if (notice_ == 0 && (notice_ = NextFreeWindow()) != 0) {
      OpenWindow(notice_, kNoticeRows, kNoticeColumns, kDesktopAttribute, 2, kShadowRightBelow, 0,
                 kWindowOptions);
      WindowLocate(2, 5);
      WindowPrint(kWaitingText);
      ShowWindow(notice_, 0, 0, kNoticeRows, kNoticeColumns);
    }
    return !TakeEscape(1);
  }

  PrinterWaitHook previous_;
  int notice_ = 0;
};

}  // namespace

bool PrinterIsReady() {
  const PrinterWaiting waiting;
  return PrinterReady(0) == 1;
}

std::string SendToPrinter(std::string_view job) {
  const PrinterWaiting waiting;
  return PrintOnFirstParallelPort(job);
}

void ReportPrinting(const std::string& failure) {
  if (!failure.empty()) {
    ShowMessage(failure);
    return;
  }
  if (const std::string outcome = FirstParallelPort().JobOutcome(); !outcome.empty()) {
    ShowOutcomeNotice(outcome);
  }
}

}  // namespace ohmara
