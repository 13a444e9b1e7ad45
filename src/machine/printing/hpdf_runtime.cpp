// The libHaru functions the printers call, each passed on to the library loaded at first use.
// A function the printers start to use gets one line here.
#include "machine/printing/hpdf_runtime.h"

#include <hpdf.h>

namespace ohmara {

RuntimeLibrary& HpdfLibrary() {
  static RuntimeLibrary library("libhpdf-2.3.0.so", "libhpdf-2.3.0");
  return library;
}

}  // namespace ohmara

using ohmara::HpdfLibrary;

// clang-format off
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_New, nullptr, (HPDF_Error_Handler user_error_fn, void* user_data), (user_error_fn, user_data))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Free, void(), (HPDF_Doc pdf), (pdf))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_SetCompressionMode, HPDF_INVALID_DOCUMENT, (HPDF_Doc pdf, HPDF_UINT mode), (pdf, mode))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_SetInfoAttr, HPDF_INVALID_DOCUMENT, (HPDF_Doc pdf, HPDF_InfoType type, const char* value), (pdf, type, value))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_GetFont, nullptr, (HPDF_Doc pdf, const char* font_name, const char* encoding_name), (pdf, font_name, encoding_name))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_AddPage, nullptr, (HPDF_Doc pdf), (pdf))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Page_SetWidth, HPDF_INVALID_PAGE, (HPDF_Page page, HPDF_REAL value), (page, value))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Page_SetHeight, HPDF_INVALID_PAGE, (HPDF_Page page, HPDF_REAL value), (page, value))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Page_BeginText, HPDF_INVALID_PAGE, (HPDF_Page page), (page))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Page_EndText, HPDF_INVALID_PAGE, (HPDF_Page page), (page))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Page_SetFontAndSize, HPDF_INVALID_PAGE, (HPDF_Page page, HPDF_Font font, HPDF_REAL size), (page, font, size))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Page_TextOut, HPDF_INVALID_PAGE, (HPDF_Page page, HPDF_REAL xpos, HPDF_REAL ypos, const char* text), (page, xpos, ypos, text))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_SaveToStream, HPDF_INVALID_DOCUMENT, (HPDF_Doc pdf), (pdf))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_GetStreamSize, 0, (HPDF_Doc pdf), (pdf))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_ReadFromStream, HPDF_INVALID_DOCUMENT, (HPDF_Doc pdf, HPDF_BYTE* buf, HPDF_UINT32* size), (pdf, buf, size))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_UseUTFEncodings, HPDF_INVALID_DOCUMENT, (HPDF_Doc pdf), (pdf))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_LoadTTFontFromFile, nullptr, (HPDF_Doc pdf, const char* file_name, HPDF_BOOL embedding), (pdf, file_name, embedding))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_ResetError, void(), (HPDF_Doc pdf), (pdf))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Font_GetBBox, HPDF_Box{}, (HPDF_Font font), (font))
OHMARA_RUNTIME_FUNCTION(HpdfLibrary(), HPDF_Font_GetUnicodeWidth, 0, (HPDF_Font font, HPDF_UNICODE code), (font, code))
// clang-format on
