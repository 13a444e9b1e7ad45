#include "machine/printing/printer_sheet_layout.h"

#include <algorithm>

#include "machine/printing/printer.h"

namespace ohmara {
namespace {

constexpr float kLargestSize = 12;

}  // namespace

SheetLayout LayOutSheet(const PaperSize& paper, const FontMetrics& font, int columns) {
  const float width = paper.width - 2 * kLeastMargin;
  const float height = paper.height - 2 * kLeastMargin;
  const float gaps = kPrinterPageLines - 1;
  const float extent = (font.top - font.bottom) / 1000;  // one line's height per point of size
  const float lineWidth = std::max(columns, 1) * font.advance / 1000;

  SheetLayout layout;
  // The type as large as the lines' spacing, unless the width allows less.
  layout.fontSize = std::min({kLargestSize, height / (gaps + extent), width / lineWidth});
  layout.lineSpacing = std::min(kLargestSize, (height - extent * layout.fontSize) / gaps);
  const float blockHeight = gaps * layout.lineSpacing + extent * layout.fontSize;
  const float blockTop = paper.height - kLeastMargin - (height - blockHeight) / 2;
  layout.firstBaseline = blockTop - font.top / 1000 * layout.fontSize;
  layout.left = kLeastMargin + (width - lineWidth * layout.fontSize) / 2;
  return layout;
}

}  // namespace ohmara
