#include "form_source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "line_args.h"
#include "record_registry.h"
#include "resources/trailing_blanks.h"

namespace ohmara {
namespace {

constexpr int kMostFields = 100;

struct KindName {
  std::string_view name;
  FieldKind kind;
};

constexpr KindName kKinds[] = {
    {"edit", FieldKind::Edit},
    {"button", FieldKind::PushButton},
    {"checkbox", FieldKind::CheckBox},
    {"radio", FieldKind::RadioButton},
    {"click-area", FieldKind::ClickArea},
    {"vertical-scroll", FieldKind::VerticalScrollBar},
    {"horizontal-scroll", FieldKind::HorizontalScrollBar},
    {"framed-button", FieldKind::FramedPushButton},
    {"list", FieldKind::ListBox},
    {"raised-button", FieldKind::RaisedPushButton},
};

constexpr std::string_view kDataTypes[] = {
    "",       "text",     "capitalised", "upper", "lower", "digits", "int16",     "int32", "single",
    "double", "currency", "yes-no",      "date",  "time",  "phone",  "id-number", "card",  "zip"};
constexpr std::string_view kMasks[] = {
    "L", "99-99-9999", "99:99", "999-9999", "999-99-9999", "9999-9999-9999-9999", "99999-9999"};
constexpr int kFirstMask = 11;
constexpr int kFirstNumeric = 6;
constexpr int kLastNumeric = 10;
constexpr int kLastDataType = 32;
constexpr std::int16_t kButtonDataType = 6;

bool IsNumeric(int dataType) { return dataType >= kFirstNumeric && dataType <= kLastNumeric; }

// The data type that stores a record field of this type (texts: plain text).
int DataTypeOf(FieldType type) {
  switch (type) {
    case FieldType::Text:
      return 1;
    case FieldType::Int16:
      return 6;
    case FieldType::Int32:
      return 7;
    case FieldType::Single:
      return 8;
    case FieldType::Double:
      return 9;
    case FieldType::Currency:
      return 10;
  }
  return 1;
}

std::optional<FieldKind> KindOf(std::string_view word) {
  for (const KindName& k : kKinds) {
    if (k.name == word) return k.kind;
  }
  return std::nullopt;
}

int DataTypeNamed(LineArgs& args) {
  std::string word = args.Word("a data type");
  for (std::size_t i = 1; i < std::size(kDataTypes); ++i) {
    if (kDataTypes[i] == word) return static_cast<int>(i);
  }
  int number = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error == std::errc() && end == word.data() + word.size() && number >= 1 &&
      number <= kLastDataType) {
    return number;
  }
  args.Fail("unknown data type " + word + " (text, capitalised, upper, lower, digits, int16, " +
            "int32, single, double, currency, yes-no, date, time, phone, id-number, card, zip, " +
            "or 1 to 32)");
}

struct Defaults {
  std::optional<std::int16_t> colour, active;
  std::int16_t help = 0;
};

struct FormInProgress {
  int number = 0;
  std::string recordName;
  const RecordFields* fields = nullptr;
  Defaults defaults;
  Form form;
};

// What a field line says beyond its kind and name.
struct FieldLine {
  std::optional<std::string> binding;
  std::optional<int> row, column, width, secondSize, dataType;
  std::optional<std::int16_t> colour, active, help;
  std::int16_t group = 0;
  std::int16_t enabled = 1;
  unsigned char hot = 0;
  std::string caption;
};

void ParseFieldOptions(LineArgs& args, FieldLine& f, bool isEdit) {
  while (args.More()) {
    std::string word = args.Word("a field setting");
    if (word == "at") {
      f.row = static_cast<int>(args.Number("the row", 1, 255));
      f.column = static_cast<int>(args.Number("the column", 1, 255));
    } else if (word == "width") {
      f.width = static_cast<int>(args.Number("the width", 1, 255));
    } else if (word == (isEdit ? "decimals" : "size")) {
      f.secondSize = static_cast<int>(args.Number(word, 0, 255));
    } else if (word == "colour") {
      f.colour = args.Attribute("the colour");
    } else if (word == "active") {
      f.active = args.Attribute("the active colour");
    } else if (word == "help") {
      f.help = static_cast<std::int16_t>(args.Number("the help number", 0, 32767));
    } else if (word == "group") {
      f.group = static_cast<std::int16_t>(args.Number("the group", 0, 32767));
    } else if (word == "type" && isEdit) {
      f.dataType = DataTypeNamed(args);
    } else if (word == "hot") {
      f.hot = args.HotLetter();
    } else if (word == "caption") {
      f.caption = args.Cp437Text("the caption");
    } else if (word == "bind" && !isEdit) {
      f.binding = args.Word("a record field name");
    } else if (word == "readonly") {
      f.enabled = 0;
    } else if (word == "hidden") {
      f.enabled = -1;
    } else {
      args.Fail("unknown field setting " + word);
    }
  }
}

// Checks an edit field against its record field and gives its width and data type.
void FitEditField(LineArgs& args, const RecordField& field, FieldLine& f) {
  int natural = DataTypeOf(field.type);
  int dataType = f.dataType.value_or(natural);
  bool textField = field.type == FieldType::Text;
  if (textField ? IsNumeric(dataType) : dataType != natural) {
    args.Fail("the data type " + std::to_string(dataType) + " does not fit " + field.name +
              " (use " + std::string(kDataTypes[natural]) + (textField ? " or a text type" : "") +
              ")");
  }
  f.dataType = dataType;

  int inputWidth = textField ? field.length : field.width;
  if (inputWidth == 0) {
    // A computed value: shown, never typed into.
    if (f.enabled > 0) args.Fail(field.name + " is computed: its field must be readonly or hidden");
    if (!f.width) args.Fail(field.name + " is computed: give its field a width");
  } else if (f.width && *f.width != inputWidth) {
    args.Fail("the width " + std::to_string(*f.width) + " differs from the input width " +
              std::to_string(inputWidth) + " of " + field.name);
  } else {
    f.width = inputWidth;
  }

  if (f.secondSize.value_or(0) > 0 && (!IsNumeric(dataType) || *f.secondSize >= *f.width)) {
    args.Fail("decimals need a numeric field wider than them");
  }
  if (dataType >= kFirstMask && dataType < kFirstMask + static_cast<int>(std::size(kMasks)) &&
      static_cast<int>(kMasks[dataType - kFirstMask].size()) != *f.width) {
    args.Fail("the mask " + std::string(kMasks[dataType - kFirstMask]) + " needs a width of " +
              std::to_string(kMasks[dataType - kFirstMask].size()));
  }
}

FieldRecord ParseField(LineArgs& args, FieldKind kind, FormInProgress& form) {
  FieldLine f;
  bool isEdit = kind == FieldKind::Edit;
  bool captioned = kind == FieldKind::PushButton || kind == FieldKind::CheckBox ||
                   kind == FieldKind::RadioButton || kind == FieldKind::FramedPushButton ||
                   kind == FieldKind::RaisedPushButton;
  if (isEdit) f.binding = args.Word("the record field the edit field binds");
  if (captioned) f.caption = args.Cp437Text("the caption");
  ParseFieldOptions(args, f, isEdit);

  FieldRecord r;
  if (f.caption.size() > FieldRecord::kCaptionSize)
    args.Fail("a caption has at most 20 characters");
  r.caption = f.caption + std::string(FieldRecord::kCaptionSize - f.caption.size(), ' ');
  // An edit field's hot letter belongs to a label on the screen behind the form.
  if (f.hot != 0 && captioned && std::none_of(f.caption.begin(), f.caption.end(), [&](char c) {
        return std::tolower(static_cast<unsigned char>(c)) == std::tolower(f.hot);
      })) {
    args.Fail("the hot letter does not occur in the caption");
  }
  r.hotLetter = f.hot;

  if (f.binding) {
    const RecordField* field = FindField(*form.fields, *f.binding);
    if (!field) args.Fail(form.recordName + " has no field " + *f.binding);
    if (isEdit) {
      FitEditField(args, *field, f);
    } else if (kind != FieldKind::ClickArea && field->type != FieldType::Int16) {
      args.Fail(field->name + " is not a 16-bit integer, which this field's value is");
    }
    r.valueOffset = static_cast<std::int16_t>(field->offset);
    r.valueLength = static_cast<std::int16_t>(field->length);
  }
  if (!f.width) {
    if (!captioned) args.Fail("give this field a width");
    f.width = static_cast<int>(WithoutTrailingBlanks(f.caption).size()) + 4;
  }
  if (!f.row) args.Fail("give the field's place: at ROW COLUMN");
  f.colour = f.colour ? f.colour : form.defaults.colour;
  f.active = f.active ? f.active : form.defaults.active;
  if (!f.colour || !f.active) {
    args.Fail("give the field its colours (colour, active), or set them with defaults");
  }

  r.row = static_cast<std::int16_t>(*f.row);
  r.column = static_cast<std::int16_t>(*f.column);
  r.width = static_cast<std::int16_t>(*f.width);
  r.secondSize = static_cast<std::int16_t>(f.secondSize.value_or(0));
  r.normalColour = *f.colour;
  r.activeColour = *f.active;
  r.helpNumber = f.help.value_or(form.defaults.help);
  r.group = f.group;
  r.fieldType = static_cast<std::int16_t>(kind);
  r.dataType = static_cast<std::int16_t>(isEdit ? *f.dataType : kButtonDataType);
  r.fieldNumber = static_cast<std::int16_t>(form.form.fields.size() + 1);
  r.enabled = f.enabled;
  return r;
}

void ParseDefaults(LineArgs& args, Defaults& defaults) {
  while (args.More()) {
    std::string word = args.Word("a default");
    if (word == "colour") {
      defaults.colour = args.Attribute("the colour");
    } else if (word == "active") {
      defaults.active = args.Attribute("the active colour");
    } else if (word == "help") {
      defaults.help = static_cast<std::int16_t>(args.Number("the help number", 0, 32767));
    } else {
      args.Fail("unknown default " + word + " (colour, active, help)");
    }
  }
}

}  // namespace

void ParseFormSource(const std::vector<SourceLine>& lines, ScreenDefinitions& out,
                     EntryOrigins& origins) {
  std::optional<FormInProgress> form;
  auto finish = [&] {
    if (form) out.forms[form->number] = std::move(form->form);
    form.reset();
  };
  for (const SourceLine& line : lines) {
    if (line.IsPictureRow()) line.Fail("a form source has no picture rows");
    if (line.tokens.empty()) continue;
    LineArgs args(line);
    std::string keyword = args.Word("a keyword");
    if (keyword == "form") {
      finish();
      form.emplace();
      form->number = static_cast<int>(args.Number("the form number", 1, 32767));
      form->recordName = args.Word("the name of the record the form binds");
      form->fields = FindRecordFields(form->recordName);
      if (!form->fields) {
        args.Fail("no record is called " + form->recordName + " (known: " + KnownRecordNames() +
                  ")");
      }
      origins.Claim(line, "form " + std::to_string(form->number));
      if (args.TakeIf("name")) origins.Name(line, args.Word("the form's name"), form->number);
      args.End();
    } else if (!form) {
      args.Fail(keyword + " outside a form: write \"form N RECORD\" first");
    } else if (keyword == "defaults") {
      ParseDefaults(args, form->defaults);
    } else if (std::optional<FieldKind> kind = KindOf(keyword)) {
      if (form->form.fields.size() == kMostFields) args.Fail("a form holds at most 100 fields");
      form->form.fields.push_back(ParseField(args, *kind, *form));
    } else {
      args.Fail("unknown keyword " + keyword);
    }
  }
  finish();
}

}  // namespace ohmara
