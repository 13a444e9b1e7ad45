#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/core/backend.h"
#include "kit/core/kit_window.h"
#include "resources/screen_definition_file.h"

namespace ohmara {

// One cell a field draws, at a row and column of its window's image (from 1).
struct PictureCell {
  int row = 0, column = 0;
  Cell cell;
};
using FieldPicture = std::vector<PictureCell>;

// What a field shows besides its record: the form manager works it out from the bound record.
struct FieldLook {
  // The field's two colours as the display shows them; an active field is drawn in the active
  // one, and shows its hot letter in the normal one (an inactive field the other way round).
  int normal = 7;
  int active = 0x70;
  bool isActive = false;
  int shadowColour = 0;  // a raised button's shadow
  std::string text;      // edit field: the text (longer than the width when a number overflows)
  bool set = false;      // check box ticked, radio button chosen
  int value = 0;         // scroll bar: thumb position from 1; list box: chosen row from 1
  std::span<const std::string> rows;  // list box: its text list
  int firstRow = 0;                   // list box: the first row shown, from 0
};

FieldPicture DrawField(const FieldRecord& field, const FieldLook& look);

// The rectangle of the window's image a field covers and answers clicks in (rows and columns
// from 1); empty for a field of unknown type.
ScreenRect FieldArea(const FieldRecord& field);

// Where the hot letter's first occurrence (either case) stands in the shown caption, or -1.
int HotLetterPosition(const FieldRecord& field);

// A list box's rows shown, and a scroll bar's track cells.
int ListRows(const FieldRecord& field);
int ScrollTrack(const FieldRecord& field);

}  // namespace ohmara
