#pragma once

#include "machine/printing/printer_paper.h"

namespace ohmara {

// No line comes nearer than this to any edge of the sheet: a quarter inch, inside what common
// printers can reach.
inline constexpr float kLeastMargin = 18;

// What the layout needs of a monospace font, in thousandths of the font size: the advance of
// one character and the top and bottom of the font's bounding box (bottom below 0).
struct FontMetrics {
  float advance = 600;
  float top = 800;
  float bottom = -250;
};

// Where a 66-line page goes on a sheet, in PDF points from the sheet's lower left corner.
struct SheetLayout {
  float fontSize = 0;
  float lineSpacing = 0;
  float left = 0;           // where every line starts
  float firstBaseline = 0;  // of line 1; line n is (n - 1) line spacings below it
};

// Lays `columns` characters by kPrinterPageLines lines out inside the margins, centred: 12-point
// type on 12-point lines (6 lines an inch, as on a line printer) where the sheet has room, both
// smaller where it does not, the font never wider than the lines allow.
SheetLayout LayOutSheet(const PaperSize& paper, const FontMetrics& font, int columns);

}  // namespace ohmara
