#include "machine/printing/printer_pdf_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/file_replace.h"
#include "machine/printing/printer_io.h"
#include "machine/printing/printer_pdf.h"

namespace ohmara {
namespace {

// Far more files than anyone keeps; only a folder that refuses every name gets this far.
constexpr long kMostNumberedFiles = 100000;

}  // namespace

std::string PdfFilePrinter::Print(std::string_view job) {
  const PdfDocument pdf = MakeJobPdf(job);
  if (!pdf.error.empty()) return pdf.error;
  if (pdf.pages == 0) return {};
  return ReplaceFile(path_, pdf.bytes);
}

std::string NumberedPdfPrinter::Print(std::string_view job) {
  const PdfDocument pdf = MakeJobPdf(job);
  if (!pdf.error.empty()) return pdf.error;
  if (pdf.pages == 0) return {};
  for (long tries = 0; tries < kMostNumberedFiles; ++tries, ++next_) {
    const std::string path = folder_ + "/ohmara-" + std::to_string(next_) + ".pdf";
    // O_EXCL: a file of that name, even one made a moment ago by someone else, is never touched.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) {
      if (errno == EEXIST) continue;
      return SystemErrorText("Cannot create " + path, errno);
    }
    ++next_;
    int error = WriteAll(fd.get(), pdf.bytes);
    if (::close(fd.Release()) != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlink(path.c_str());
      return SystemErrorText("Cannot write " + path, error);
    }
    return {};
  }
  return "No free file name for the PDF in " + folder_;
}

}  // namespace ohmara
