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

class UnusablePrinter : public Printer {
 public:
  explicit UnusablePrinter(std::string problem) : problem_(std::move(problem)) {}
  unsigned char Status() override { return kPrinterError; }
  std::string Print(std::string_view) override { return problem_; }

 private:
  std::string problem_;
};

std::unique_ptr<Printer> Unusable(std::string_view setting) {
  return std::make_unique<UnusablePrinter>(
      "OHMARA_PRINTER=" + std::string(setting) +
      " names no printer: use cups, cups:QUEUE, device:PATH, file:PATH or pdf:PATH");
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
