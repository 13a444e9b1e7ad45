#include "machine/printing/printer_pdf.h"

#include <hpdf.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/cp437.h"
#include "machine/printing/printer.h"
#include "machine/printing/printer_courier.h"
#include "machine/printing/printer_pages.h"
#include "machine/printing/printer_pdf_font.h"
#include "machine/printing/printer_sheet_layout.h"

namespace ohmara {
namespace {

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

// The embedded font, or Courier when it cannot be loaded; both give their metrics for the layout.
struct PdfFont {
  HPDF_Font font = nullptr;
  bool unicode = false;  // takes UTF-8; Courier takes WinAnsi
};

PdfFont LoadFont(HPDF_Doc doc, PdfErrors& errors, const std::string& fontFile) {
  if (!fontFile.empty()) {
    HPDF_UseUTFEncodings(doc);
    const char* name = HPDF_LoadTTFontFromFile(doc, fontFile.c_str(), HPDF_TRUE);
    if (name != nullptr) {
      if (const HPDF_Font font = HPDF_GetFont(doc, name, "UTF-8")) return {font, true};
    }
    // A damaged or unreadable font file: print in Courier rather than not at all.
    HPDF_ResetError(doc);
    errors.first = HPDF_OK;
  }
  return {HPDF_GetFont(doc, "Courier", "WinAnsiEncoding"), false};
}

FontMetrics MetricsOf(HPDF_Font font) {
  const HPDF_Box box = HPDF_Font_GetBBox(font);
  return {static_cast<float>(HPDF_Font_GetUnicodeWidth(font, 'M')), box.top, box.bottom};
}

int WidestLine(const std::vector<PrintedPage>& pages) {
  std::size_t widest = 80;
  for (const PrintedPage& page : pages) {
    for (const std::string& line : page) widest = std::max(widest, line.size());
  }
  return static_cast<int>(widest);
}

}  // namespace

PdfDocument MakeJobPdf(std::string_view job, const PaperSize& paper, const std::string& fontFile) {
  PdfErrors errors;
  DocHandle doc(HPDF_New(RememberError, &errors));
  if (!doc) return {{}, 0, "The PDF could not be made (out of memory)"};
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "Ohmara");
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_TITLE, "Ohmara report");
  const PdfFont font = LoadFont(doc.get(), errors, fontFile);

  const std::vector<PrintedPage> pages = LayOutPages(job);
  const SheetLayout layout = font.font == nullptr
                                 ? SheetLayout{}
                                 : LayOutSheet(paper, MetricsOf(font.font), WidestLine(pages));
  for (const PrintedPage& lines : pages) {
    if (errors.first != HPDF_OK) break;
    const HPDF_Page page = HPDF_AddPage(doc.get());
    if (page == nullptr) break;
    HPDF_Page_SetWidth(page, paper.width);
    HPDF_Page_SetHeight(page, paper.height);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font.font, layout.fontSize);
    for (int i = 0; i < kPrinterPageLines; ++i) {
      if (lines[i].empty()) continue;
      const std::string text = font.unicode ? Cp437ToUtf8(lines[i]) : CourierText(lines[i]);
      HPDF_Page_TextOut(page, layout.left, layout.firstBaseline - i * layout.lineSpacing,
                        text.c_str());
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

PdfDocument MakeJobPdf(std::string_view job) {
  const PaperChoice paper = ChoosePaper(PaperSettingsFromEnvironment());
  if (!paper.error.empty()) return {{}, 0, paper.error};
  return MakeJobPdf(job, paper.paper, MonospaceFontFile());
}

}  // namespace ohmara
