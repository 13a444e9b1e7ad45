#pragma once

#include "kit/forms/form_picture.h"
#include "resources/screen_definition_file.h"

namespace ohmara {

// A field loaded into a window: its record as read from the form entry, its place in its
// button group, and the image cells that lay under what it last drew.
struct FormField {
  FieldRecord record;
  int groupPosition = 1;  // 1-based among the radio and push buttons sharing its group
  FieldPicture beneath;

  FieldKind Kind() const { return static_cast<FieldKind>(record.fieldType); }
  bool Shown() const { return record.enabled >= 0; }
  // Tab, the arrows and hot letters reach it; a click area only answers the mouse.
  bool Reachable() const { return record.enabled > 0 && Kind() != FieldKind::ClickArea; }
  bool Clickable() const { return record.enabled > 0; }
  bool Pressable() const {
    return Kind() == FieldKind::PushButton || Kind() == FieldKind::FramedPushButton ||
           Kind() == FieldKind::RaisedPushButton;
  }
  bool HasValue() const {
    return !(Pressable() && record.group == 0) && Kind() != FieldKind::ClickArea;
  }
};

}  // namespace ohmara
