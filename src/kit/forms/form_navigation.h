#pragma once

#include <vector>

#include "kit/forms/form_field.h"

namespace ohmara {

// Moving between the fields of a form. Fields are given by their index in the form; -1 is
// none. Tab and the arrows walk the reachable fields in reading order: by row, then column.

// The next (step 1) or previous (step -1) reachable field after from, round the form; from -1
// starts before the first one (or after the last).
int NextField(const std::vector<FormField>& fields, int from, int step);

// The reachable field on the nearest row below (direction 1) or above (-1), the one nearest
// the column of from; -1 when there is none that way.
int FieldInNextRow(const std::vector<FormField>& fields, int from, int direction);

// The next reachable field after from, round the form, whose hot letter is the letter in either
// case.
int HotLetterField(const std::vector<FormField>& fields, int from, int letter);

// The clickable field at a row and column of the window's image.
int FieldAt(const std::vector<FormField>& fields, int row, int column);

}  // namespace ohmara
