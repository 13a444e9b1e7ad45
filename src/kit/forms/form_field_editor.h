#pragma once

#include <string>

#include "kit/forms/form_field_rules.h"

namespace ohmara {

// The text of the active edit field while the user works in it: exactly width characters and a
// cursor. A numeric field starts "fresh": it shows its formatted value, and the first character
// typed replaces that value, while a cursor key first turns it into text to edit.
class FieldEditor {
 public:
  enum class Outcome {
    Ignored,        // not an editing key here
    Moved,          // the cursor moved, the text is unchanged
    Edited,         // the text changed
    LeftFromStart,  // Left at the first position: the previous field's turn
    RightFromEnd,   // Right at the last position: the next field's turn
  };

  FieldEditor() : rules_(1, FieldMasks{}) {}
  // editable is the text to edit (cut or padded to the width); fresh as described above.
  void Start(const FieldRules& rules, int width, std::string editable, bool fresh);

  Outcome Key(int key, bool insert);
  // A click in the field: the cursor goes to the position (a masked field's next editable one).
  void Click(int position);

  const std::string& Text() const { return text_; }
  bool Fresh() const { return fresh_; }
  // The column of the cursor inside the field, from 0.
  int Cursor() const;

 private:
  int FirstEditable() const;
  int LastEditable() const;
  int NextEditable(int from) const;      // the first editable position at or after from
  int PreviousEditable(int from) const;  // the last editable position before from, or -1
  Outcome Type(unsigned char c, bool insert);
  // Whether the text holds a decimal point other than the one typing at the cursor replaces.
  bool HasOtherPoint(bool insert) const;
  Outcome Erase(int at);
  void Unfreshen() { fresh_ = false; }

  FieldRules rules_;
  int width_ = 0;
  std::string text_;
  int position_ = 0;  // 0 .. width: after the last character the cursor rests on the last one
  bool fresh_ = false;
};

}  // namespace ohmara
