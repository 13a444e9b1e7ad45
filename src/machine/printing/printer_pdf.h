#pragma once

#include <string>
#include <string_view>

#include "machine/printing/printer_paper.h"

namespace ohmara {

struct PdfDocument {
  std::string bytes;  // the PDF file
  int pages = 0;      // none for a job that prints nothing
  std::string error;  // empty on success
};

// A job as a PDF: one sheet per 66-line page, the lines inside the sheet's margins
// (LayOutSheet). The text is in the embedded monospace font (`fontFile`), so every code page
// 437 character prints as it shows on screen; without that font (empty, or a file that cannot
// be read as one) in Courier, with the nearest ASCII character where Courier has none.
PdfDocument MakeJobPdf(std::string_view job, const PaperSize& paper, const std::string& fontFile);

// The same on this system's paper (ChoosePaper) in its monospace font (MonospaceFontFile).
PdfDocument MakeJobPdf(std::string_view job);

}  // namespace ohmara
