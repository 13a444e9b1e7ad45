#pragma once

#include <chrono>
#include <string>

#include "machine/printing/printer.h"

namespace ohmara {

// The PC status byte for the status register an lp driver reports (LPGETSTATUS). The register
// has the error and acknowledge lines active low where the PC byte has them set, so those two
// bits are turned over. A USB printer reports only paper-out, selected and error; it has no
// busy or acknowledge line, and is never taken for busy.
unsigned char PcStatusFromLpStatus(int lpStatus, bool usbPrinter);

// A printer device (/dev/usb/lp0, /dev/lp0) sent the job's bytes as they are. Nothing blocks:
// the device is written without waiting, and a job the printer takes no data of for stallLimit
// is given up with a message. A device that cannot be opened is not ready.
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::string path,
                         std::chrono::milliseconds stallLimit = std::chrono::seconds(15))
      : path_(std::move(path)), stallLimit_(stallLimit) {}

  // The device's status; a device without an lp status (a pipe, for example) that opens for
  // writing reads as ready.
  unsigned char Status() override;
  std::string Print(std::string_view job) override;
  std::string NotReadyReason() override { return notReady_; }
  std::string JobOutcome() override { return "Sent to " + path_; }

 private:
  std::string path_;
  std::string notReady_;
  std::chrono::milliseconds stallLimit_;
};

}  // namespace ohmara
