#include "app/printing.h"

#include <exception>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/notices.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "kit/core/kit.h"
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

  // What went wrong in the hook (the terminal lost, say), passed on once the printer is done:
  // it must not unwind through the print service's library.
  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  bool KeepWaiting() {
    if (failure_) return false;
    try {
      return KeepScreenAlive();
    } catch (...) {
      failure_ = std::current_exception();
      return false;
    }
  }

  bool KeepScreenAlive() {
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
  std::exception_ptr failure_;
};

}  // namespace

bool PrinterIsReady() {
  const PrinterWaiting waiting;
  const bool ready = PrinterReady(0) == 1;
  waiting.RethrowFailure();
  return ready;
}

std::string SendToPrinter(std::string_view job) {
  const PrinterWaiting waiting;
  std::string failure = PrintOnFirstParallelPort(job);
  waiting.RethrowFailure();
  return failure;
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
