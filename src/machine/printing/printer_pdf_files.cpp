#include "machine/printing/printer_pdf_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "machine/printing/printer_io.h"
#include "machine/printing/printer_pdf.h"

namespace ohmara {
namespace {

// Far more files than anyone keeps; only a folder that refuses every name gets this far.
constexpr long kMostNumberedFiles = 100000;

// Writes the bytes to the first name (of number 1, 2, ...) that no file has yet. Gives the
// name used, or an error.
struct Written {
  std::string path;
  std::string error;
};
Written WriteToNewFile(const std::function<std::string(long)>& nameFor, long& next,
                       const std::string& bytes) {
  for (long tries = 0; tries < kMostNumberedFiles; ++tries, ++next) {
    const std::string path = nameFor(next);
    // O_EXCL: a file of that name, even one made a moment ago by someone else, is never touched.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) {
      if (errno == EEXIST) continue;
      return {{}, SystemErrorText("Cannot create " + path, errno)};
    }
    ++next;
    int error = WriteAll(fd.get(), bytes);
    if (::close(fd.Release()) != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlink(path.c_str());
      return {{}, SystemErrorText("Cannot write " + path, error)};
    }
    return {path, {}};
  }
  return {{}, "No free file name for the PDF " + nameFor(1)};
}

// PATH for the first, then the number before the extension of the file's name.
std::string NumberedPath(const std::string& path, long number) {
  if (number <= 1) return path;
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  const bool extension =
      dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
  const auto at = extension ? dot : path.size();
  return path.substr(0, at) + "-" + std::to_string(number) + path.substr(at);
}

}  // namespace

std::string PdfFilePrinter::Print(std::string_view job) {
  outcome_.clear();
  const PdfDocument pdf = MakeJobPdf(job);
  if (!pdf.error.empty()) return pdf.error;
  if (pdf.pages == 0) return {};
  long number = 1;
  const Written written =
      WriteToNewFile([&](long n) { return NumberedPath(path_, n); }, number, pdf.bytes);
  if (written.error.empty()) outcome_ = "Saved as " + written.path;
  return written.error;
}

std::string NumberedPdfPrinter::Print(std::string_view job) {
  outcome_.clear();
  const PdfDocument pdf = MakeJobPdf(job);
  if (!pdf.error.empty()) return pdf.error;
  if (pdf.pages == 0) return {};
  const Written written = WriteToNewFile(
      [&](long n) { return folder_ + "/ohmara-" + std::to_string(n) + ".pdf"; }, next_, pdf.bytes);
  if (!written.error.empty()) return written.error;
  // The run folder is where the user works: name the file as it is seen there.
  const std::string shown = folder_ == "." ? written.path.substr(folder_.size() + 1) : written.path;
  outcome_ = "Saved as " + shown;
  return {};
}

}  // namespace ohmara
