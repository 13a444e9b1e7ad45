#include "machine/printing/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "machine/printing/printer_io.h"

namespace ohmara {
namespace {

// The character-device major number of the USB printer class driver.
constexpr unsigned kUsbPrinterMajor = 180;
// How long to rest when the device says it can take data but then refuses it (the parallel lp
// driver cannot be polled), so a stalled printer costs no processor time.
constexpr int kRetryRestMs = 20;
constexpr int kPollSliceMs = 200;

struct OpenedDevice {
  UniqueFd fd;
  bool usb = false;
  std::string error;  // why it cannot be printed on
};

OpenedDevice OpenDevice(const std::string& path) {
  OpenedDevice device;
  device.fd = UniqueFd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!device.fd) {
    device.error = SystemErrorText("The printer device " + path + " cannot be opened", errno);
    return device;
  }
  struct stat info {};
  if (::fstat(device.fd.get(), &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
    device.error = path + " is not a printer device (use file:" + path + " for a file)";
    return device;
  }
  device.usb = S_ISCHR(info.st_mode) && major(info.st_rdev) == kUsbPrinterMajor;
  return device;
}

// Keeps a write to a pipe whose reader went away from ending the program with SIGPIPE: the
// signal is held while printing and a SIGPIPE raised by the write is taken back afterwards.
class HoldBrokenPipeSignal {
 public:
  HoldBrokenPipeSignal() {
    sigemptyset(&pipeOnly_);
    sigaddset(&pipeOnly_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
  }
  ~HoldBrokenPipeSignal() {
    if (!wasPending_) {
      const timespec noWait{};
      while (sigtimedwait(&pipeOnly_, nullptr, &noWait) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  HoldBrokenPipeSignal(const HoldBrokenPipeSignal&) = delete;
  HoldBrokenPipeSignal& operator=(const HoldBrokenPipeSignal&) = delete;

 private:
  sigset_t pipeOnly_{};
  sigset_t previous_{};
  bool wasPending_ = false;
};

// Why a printer whose status byte is not ready cannot print.
std::string LpStatusReason(unsigned char status, const std::string& path) {
  if (status == kPrinterReadyStatus) return {};
  if ((status & kPrinterPaperOut) != 0) return "The printer on " + path + " is out of paper";
  if ((status & kPrinterSelected) == 0) return "The printer on " + path + " is off-line";
  if ((status & kPrinterError) != 0) return "The printer on " + path + " reports an error";
  return "The printer on " + path + " is busy";
}

}  // namespace

unsigned char PcStatusFromLpStatus(int lpStatus, bool usbPrinter) {
  const int turned = lpStatus ^ (LP_PERRORP | LP_PACK);
  if (usbPrinter) {
    return static_cast<unsigned char>(
        kPrinterNotBusy | (turned & (kPrinterPaperOut | kPrinterSelected | kPrinterError)));
  }
  return static_cast<unsigned char>(turned & (kPrinterNotBusy | kPrinterAcknowledge |
                                              kPrinterPaperOut | kPrinterSelected | kPrinterError));
}

unsigned char DevicePrinter::Status() {
  const OpenedDevice device = OpenDevice(path_);
  notReady_ = device.error;
  if (!device.fd) return kPrinterTimeOut;
  if (!device.error.empty()) return kPrinterError;
  int lpStatus = 0;
  if (::ioctl(device.fd.get(), LPGETSTATUS, &lpStatus) == 0) {
    const unsigned char status = PcStatusFromLpStatus(lpStatus, device.usb);
    notReady_ = LpStatusReason(status, path_);
    return status;
  }
  if (errno == ENOTTY || errno == EINVAL) return kPrinterReadyStatus;  // no lp status to ask
  notReady_ = SystemErrorText("The printer on " + path_ + " does not answer", errno);
  return kPrinterTimeOut | kPrinterError;  // unplugged, say
}

std::string DevicePrinter::Print(std::string_view job) {
  OpenedDevice device = OpenDevice(path_);
  if (!device.error.empty()) return device.error;
  const HoldBrokenPipeSignal holdSignal;

  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + stallLimit_;
  while (!job.empty()) {
    const ssize_t written = ::write(device.fd.get(), job.data(), job.size());
    if (written > 0) {
      job.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + stallLimit_;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) {
      if (errno == EPIPE) return "The printer device " + path_ + " stopped taking the job";
      return SystemErrorText("Printing on " + path_ + " failed", errno);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", stallLimit_.count() / 1000.0);
      return "The printer on " + path_ + " took no data for " + seconds +
             " seconds; the job was stopped";
    }
    pollfd wait{device.fd.get(), POLLOUT, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left, kPollSliceMs)));
    if (ready > 0 && (wait.revents & (POLLERR | POLLHUP)) != 0) {
      return "The printer device " + path_ + " stopped taking the job";
    }
    if (ready > 0) ::poll(nullptr, 0, kRetryRestMs);
  }
  if (::close(device.fd.Release()) != 0) {
    return SystemErrorText("Printing on " + path_ + " failed", errno);
  }
  return {};
}

}  // namespace ohmara
