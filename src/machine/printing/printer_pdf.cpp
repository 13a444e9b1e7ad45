#include "machine/printing/printer_pdf.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>

#include "machine/printing/printer.h"
#include "machine/printing/printer_courier.h"
#include "machine/printing/printer_pages.h"

namespace ohmara {
namespace {

constexpr float kPageWidth = 612;   // 8.5 inches
constexpr float kPageHeight = 792;  // 11 inches
constexpr float kFontSize = 12;
constexpr float kLineHeight = 12;
// 80 Courier columns of 7.2 points centred on the sheet.
constexpr float kLeftMargin = (kPageWidth - 80 * 7.2f) / 2;
// Courier's descender sits about 2.4 points below the baseline; the rest of the 12 points is
// above it, so the baseline of line n is this far above the bottom of its band.
constexpr float kBaselineRaise = 3;

struct PdfErrors {
  HPDF_STATUS first = HPDF_OK;
};

void RememberError(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* data) {
  auto* errors = static_cast<PdfErrors*>(data);
  if (errors->first == HPDF_OK) errors->first = error;
}

struct DocDeleter {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using DocHandle = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocDeleter>;

std::string ErrorText(HPDF_STATUS error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(error));
  return std::string("The PDF could not be made (error ") + code + ")";
}

}  // namespace

PdfDocument MakeJobPdf(std::string_view job) {
  PdfErrors errors;
  DocHandle doc(HPDF_New(RememberError, &errors));
  if (!doc) return {{}, 0, "The PDF could not be made (out of memory)"};
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "Ohmara");
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_TITLE, "Ohmara report");
  const HPDF_Font font = HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding");

  const std::vector<PrintedPage> pages = LayOutPages(job);
  for (const PrintedPage& lines : pages) {
    if (errors.first != HPDF_OK) break;
    const HPDF_Page page = HPDF_AddPage(doc.get());
    if (page == nullptr) break;
    HPDF_Page_SetWidth(page, kPageWidth);
    HPDF_Page_SetHeight(page, kPageHeight);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, kFontSize);
    for (int i = 0; i < kPrinterPageLines; ++i) {
      if (lines[i].empty()) continue;
      const float baseline = kPageHeight - (i + 1) * kLineHeight + kBaselineRaise;
      HPDF_Page_TextOut(page, kLeftMargin, baseline, CourierText(lines[i]).c_str());
    }
    HPDF_Page_EndText(page);
  }
  if (errors.first == HPDF_OK) HPDF_SaveToStream(doc.get());
  if (errors.first != HPDF_OK) return {{}, 0, ErrorText(errors.first)};

  std::string bytes(HPDF_GetStreamSize(doc.get()), '\0');
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  if (errors.first != HPDF_OK && errors.first != HPDF_STREAM_EOF) {
    return {{}, 0, ErrorText(errors.first)};
  }
  bytes.resize(size);
  return {std::move(bytes), static_cast<int>(pages.size()), {}};
}

}  // namespace ohmara
