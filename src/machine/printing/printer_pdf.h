#pragma once

#include <string>
#include <string_view>

namespace ohmara {

struct PdfDocument {
  std::string bytes;  // the PDF file
  int pages = 0;      // none for a job that prints nothing
  std::string error;  // empty on success
};

// A job as a Letter-size PDF: one sheet per 66-line page, Courier 12 pt on 12 pt lines, so the
// 66 lines fill the 11 inches exactly, as on a line printer's continuous paper.
PdfDocument MakeJobPdf(std::string_view job);

}  // namespace ohmara
