#include "machine/printing/printer_choice.h"

#include <string>

#include "machine/printing/cups_runtime.h"
#include "machine/printing/hpdf_runtime.h"
#include "machine/printing/printer_cups.h"
#include "machine/printing/printer_default.h"
#include "machine/printing/printer_device.h"
#include "machine/printing/printer_file.h"
#include "machine/printing/printer_libraries.h"
#include "machine/printing/printer_pdf_files.h"

namespace ohmara {
namespace {

// A setting that names no printer: never ready. The forms a setting may take are said once;
// after that the short reason is enough.
class UnusablePrinter : public Printer {
 public:
  explicit UnusablePrinter(std::string_view setting)
      : reason_("OHMARA_PRINTER=" + std::string(setting) + " names no printer") {}
  unsigned char Status() override { return kPrinterError; }
  std::string Print(std::string_view) override { return reason_; }
  std::string NotReadyReason() override { return reason_; }
  std::string TakeOneTimeAdvice() override {
    if (told_) return {};
    told_ = true;
    return reason_ + "\nUse cups, cups:QUEUE, device:PATH, file:PATH or pdf:PATH";
  }

 private:
  std::string reason_;
  bool told_ = false;
};

std::unique_ptr<Printer> Unusable(std::string_view setting) {
  // A long value would push the forms off the line: it is named by its start.
  constexpr std::size_t kShownLength = 24;
  if (setting.size() > kShownLength) {
    return std::make_unique<UnusablePrinter>(std::string(setting.substr(0, kShownLength)) + "...");
  }
  return std::make_unique<UnusablePrinter>(setting);
}

// The printing libraries are loaded at the first print; a printer that needs a missing one says
// what to install. Without libcups the default printer makes PDF files, as on a machine
// without CUPS.
template <typename Kind, typename... Arguments>
std::unique_ptr<Printer> Needing(std::initializer_list<RuntimeLibrary*> libraries,
                                 Arguments&&... arguments) {
  return std::make_unique<PrinterNeedingLibraries>(
      std::make_unique<Kind>(std::forward<Arguments>(arguments)...), libraries);
}

}  // namespace

std::unique_ptr<Printer> MakePrinter(std::string_view setting) {
  if (setting.empty()) return Needing<DefaultPrinter>({&HpdfLibrary()});
  if (setting == "cups") return Needing<CupsPrinter>({&CupsLibrary(), &HpdfLibrary()});
  const auto colon = setting.find(':');
  if (colon == std::string_view::npos) return Unusable(setting);
  const std::string_view kind = setting.substr(0, colon);
  const std::string place(setting.substr(colon + 1));
  if (place.empty()) return Unusable(setting);
  if (kind == "cups") return Needing<CupsPrinter>({&CupsLibrary(), &HpdfLibrary()}, place);
  if (kind == "device") return std::make_unique<DevicePrinter>(place);
  if (kind == "file") return std::make_unique<FilePrinter>(place);
  if (kind == "pdf") return Needing<PdfFilePrinter>({&HpdfLibrary()}, place);
  return Unusable(setting);
}

}  // namespace ohmara
