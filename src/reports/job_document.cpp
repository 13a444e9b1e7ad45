#include "reports/job_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/cp437.h"
#include "base/currency.h"
#include "reports/job_number.h"

namespace ohmara {
namespace {

using Json = nlohmann::json;

// "motors[3].amps" -> {"motors", 3, "amps"}; "squareFeet" -> {"squareFeet", 0, ""}.
struct FieldPath {
  std::string key;
  int index = 0;
  std::string member;
};

FieldPath SplitName(const std::string& name) {
  FieldPath path;
  const auto bracket = name.find('[');
  if (bracket == std::string::npos) {
    path.key = name;
    return path;
  }
  path.key = name.substr(0, bracket);
  const auto close = name.find(']', bracket);
  path.index = std::stoi(name.substr(bracket + 1, close - bracket - 1));
  if (close + 1 < name.size() && name[close + 1] == '.') path.member = name.substr(close + 2);
  return path;
}

// Builds the document tree as nlohmann's own parser would, except that a number with a fraction
// or an exponent (or an integer beyond 64 bits) keeps its text, held as a binary value, so that
// its width is measured on what was written. A number beyond any double is named by its key.
class DocumentBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit DocumentBuilder(std::string_view text) : text_(text) {}

  Json root;
  std::string error;

  bool null() override { return Add(Json(nullptr)); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(number_integer_t value) override { return Add(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
  bool number_float(number_float_t, const string_t& text) override {
    return Add(Json::binary(Json::binary_t::container_type(text.begin(), text.end())));
  }
  bool string(string_t& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t& value) override { return Add(Json::binary(value)); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& name) override {
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& problem) override {
    if (problem.id == 406) {  // a number beyond the range of a double
      error = Path(true) + ": " + Shortened(token) + " is beyond any field's range";
      return false;
    }
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i + 1 < position && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    error = "line " + std::to_string(line) + ", column " +
            std::to_string(position > lineStart ? position - lineStart : 1) +
            ": the document is not valid JSON";
    return false;
  }

 private:
  struct Frame {
    Json* node;
    std::string key;  // the member being read, in an object
    int count = 0;    // elements read, in an array
  };

  static std::string Shortened(const std::string& text) {
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
  }

  // The key of the value being read, as the document reader names keys: "singleRate.rows[1]".
  std::string Path(bool pendingElement) const {
    std::string path;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      const Frame& frame = frames_[i];
      if (frame.node->is_array()) {
        const bool last = i + 1 == frames_.size();
        path += "[" + std::to_string(frame.count + (last && pendingElement ? 1 : 0)) + "]";
      } else {
        path += (path.empty() ? "" : ".") + frame.key;
      }
    }
    return path.empty() ? "the document" : path;
  }

  Json* Place(Json&& value) {
    if (frames_.empty()) {
      root = std::move(value);
      return &root;
    }
    Frame& top = frames_.back();
    if (top.node->is_array()) {
      ++top.count;
      top.node->push_back(std::move(value));
      return &top.node->back();
    }
    Json& slot = (*top.node)[top.key];
    slot = std::move(value);
    return &slot;
  }
  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    Json* node = Place(std::move(container));
    frames_.push_back({node, {}, 0});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }

  std::string_view text_;
  std::vector<Frame> frames_;
};

template <typename T>
T Load(const unsigned char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void Save(unsigned char* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

std::string NumberText(const Json& value) {
  if (value.is_binary()) {
    const auto& bytes = value.get_binary();
    return std::string(bytes.begin(), bytes.end());
  }
  return value.dump();
}

std::string StoreNumber(unsigned char* at, const RecordField& field, const Json& value,
                        const std::string& key) {
  const std::string typed = NumberText(value);
  const std::string shown = typed.size() > 40 ? typed.substr(0, 37) + "..." : typed;
  if (PlainDecimalLength(typed) > field.width) {
    return key + ": " + shown + " does not fit the field's " + std::to_string(field.width) +
           " characters";
  }
  // Within the width the plain form has few digits, so the double holds it closely enough.
  const double number = std::strtod(typed.c_str(), nullptr);
  const auto outOfRange = [&] { return key + ": " + shown + " is beyond what the field can hold"; };
  if (!std::isfinite(number)) return outOfRange();
  switch (field.type) {
    case FieldType::Int16:
    case FieldType::Int32: {
      // A fraction typed into a whole-number field is rounded, halves to even.
      const double whole = std::nearbyint(number);
      const double low = field.type == FieldType::Int16 ? -32768.0 : -2147483648.0;
      const double high = field.type == FieldType::Int16 ? 32767.0 : 2147483647.0;
      if (whole < low || whole > high) return outOfRange();
      if (field.type == FieldType::Int16) {
        Save(at, static_cast<std::int16_t>(whole));
      } else {
        Save(at, static_cast<std::int32_t>(whole));
      }
      return {};
    }
    case FieldType::Single:
      if (std::fabs(number) > std::numeric_limits<float>::max()) return outOfRange();
      Save(at, static_cast<float>(number));
      return {};
    case FieldType::Double:
      Save(at, number);
      return {};
    case FieldType::Currency:
      // The currency saturates beyond about 9.2e14 dollars: refuse rather than clamp.
      if (std::fabs(number) >= 9.2e14) return outOfRange();
      Save(at, Currency::FromDouble(number).units);
      return {};
    case FieldType::Text:
      break;
  }
  return key + ": a number cannot go into a text field";
}

std::string StoreValue(unsigned char* record, const RecordField& field, const Json& value,
                       const std::string& key) {
  unsigned char* at = record + field.offset;
  if (field.type == FieldType::Text) {
    if (!value.is_string()) return key + ": expected a text";
    const auto text = Utf8ToCp437(value.get<std::string>());
    if (!text) return key + ": holds a character that cannot be stored (code page 437 only)";
    const std::size_t n = std::min<std::size_t>(text->size(), field.length);
    std::memcpy(at, text->data(), n);
    std::memset(at + n, ' ', field.length - n);
    return {};
  }
  if (!value.is_number() && !value.is_binary()) return key + ": expected a number";
  return StoreNumber(at, field, value, key);
}

bool HasFieldUnder(const RecordFields& fields, const std::string& prefix) {
  for (const RecordField& field : fields) {
    if (field.name.compare(0, prefix.size(), prefix) == 0 &&
        (field.name.size() == prefix.size() || field.name[prefix.size()] == '.')) {
      return true;
    }
  }
  return false;
}

// Walks the document section, giving each leaf value its field name.
std::string StoreTree(unsigned char* record, const RecordFields& fields, const Json& node,
                      const std::string& name, const std::string& key) {
  if (node.is_object() && !name.empty() && name.back() != ']') {
    return key + ": expected a value, not an object";
  }
  if (node.is_object()) {
    for (const auto& [member, value] : node.items()) {
      const std::string error =
          StoreTree(record, fields, value, name + "." + member, key + "." + member);
      if (!error.empty()) return error;
    }
    return {};
  }
  if (node.is_array()) {
    if (!name.empty() && name.back() == ']') return key + ": unexpected list";
    int index = 0;
    for (const auto& element : node) {
      ++index;
      const std::string suffix = "[" + std::to_string(index) + "]";
      if (!HasFieldUnder(fields, name + suffix)) return key + ": more entries than the list holds";
      const std::string error = StoreTree(record, fields, element, name + suffix, key + suffix);
      if (!error.empty()) return error;
    }
    return {};
  }
  const RecordField* field = FindField(fields, name);
  if (field == nullptr) return key + ": unknown key";
  if (field->width == 0) return key + ": a computed value, not an input";
  return StoreValue(record, *field, node, key);
}

std::string StoreSection(unsigned char* record, const RecordFields& fields, const Json& section,
                         const std::string& sectionName) {
  if (!section.is_object()) return sectionName + ": expected an object";
  for (const auto& [member, value] : section.items()) {
    const std::string error = StoreTree(record, fields, value, member, sectionName + "." + member);
    if (!error.empty()) return error;
  }
  return {};
}

template <typename Record>
unsigned char* Bytes(Record& record) {
  return reinterpret_cast<unsigned char*>(&record);
}

template <typename Record>
const unsigned char* Bytes(const Record& record) {
  return reinterpret_cast<const unsigned char*>(&record);
}

// The record of each section in a set of worksheets, and the flag that says it was given.
struct SectionSlot {
  const unsigned char* record;
  bool* held;
};

SectionSlot Slot(const JobWorksheets& sheets, std::string_view key) {
  auto& s = const_cast<JobWorksheets&>(sheets);
  if (key == "address") return {Bytes(s.address), &s.held.address};
  if (key == "demand") return {Bytes(s.demand.worksheet), &s.held.demand};
  if (key == "singleRate") return {Bytes(s.single), &s.held.singleRate};
  if (key == "dualRate") return {Bytes(s.dual), &s.held.dualRate};
  if (key == "crossCheck") return {Bytes(s.crossCheck), &s.held.crossCheck};
  return {Bytes(s.circuits.record), &s.held.circuits};
}

std::string CheckFormat(const Json& value) {
  if (value.is_string() && value.get<std::string>() == kJobFormat) return {};
  if (value.is_string() && value.get<std::string>().rfind("ohmara-job/", 0) == 0) {
    return std::string(kJobFormatKey) + ": " + value.get<std::string>() +
           " is a version this program cannot read (it reads " + kJobFormat + ")";
  }
  return std::string(kJobFormatKey) + ": expected \"" + kJobFormat + "\"";
}

// ---- writing

// A tree of JSON text built in field order.
struct Node {
  std::string leaf;  // set for values
  std::vector<std::pair<std::string, std::unique_ptr<Node>>> members;
  std::vector<std::unique_ptr<Node>> elements;
  bool isArray = false;

  Node& Member(const std::string& key) {
    for (auto& [name, node] : members) {
      if (name == key) return *node;
    }
    members.emplace_back(key, std::make_unique<Node>());
    return *members.back().second;
  }
  Node& Element(int index) {
    isArray = true;
    while (static_cast<int>(elements.size()) < index) elements.push_back(std::make_unique<Node>());
    return *elements[index - 1];
  }
  // Compact, or with each member and element on a line of its own down to the given depth.
  void Write(std::string& out, int openDepth = 0, int indent = 0) const {
    const bool open = openDepth > 0;
    const std::string inner = open ? "\n" + std::string(indent + 2, ' ') : "";
    const std::string close = open ? "\n" + std::string(indent, ' ') : "";
    const char* comma = ",";
    const char* colon = open ? ": " : ":";
    if (!leaf.empty()) {
      out += leaf;
    } else if (isArray) {
      out += '[';
      for (std::size_t i = 0; i < elements.size(); ++i) {
        out += (i ? comma : "") + inner;
        elements[i]->Write(out, openDepth - 1, indent + 2);
      }
      out += close + ']';
    } else {
      out += '{';
      for (std::size_t i = 0; i < members.size(); ++i) {
        out += (i ? comma : "") + inner;
        out += Json(members[i].first).dump() + colon;
        members[i].second->Write(out, openDepth - 1, indent + 2);
      }
      out += (members.empty() ? "" : close) + '}';
    }
  }
};

std::string FiniteOrNull(const std::string& text, double value) {
  return std::isfinite(value) ? text : "null";
}

std::string ValueJson(const unsigned char* record, const RecordField& field) {
  const unsigned char* at = record + field.offset;
  switch (field.type) {
    case FieldType::Text: {
      const std::string_view bytes(reinterpret_cast<const char*>(at), field.length);
      return Json(Cp437ToUtf8(bytes, Cp437Controls::Keep)).dump();
    }
    case FieldType::Int16:
      return std::to_string(Load<std::int16_t>(at));
    case FieldType::Int32:
      return std::to_string(Load<std::int32_t>(at));
    case FieldType::Single: {
      const float value = Load<float>(at);
      return FiniteOrNull(ShortestText(value), value);
    }
    case FieldType::Double: {
      const double value = Load<double>(at);
      return FiniteOrNull(ShortestText(value), value);
    }
    case FieldType::Currency:
      return CurrencyText(Currency{Load<std::int64_t>(at)});
  }
  return "null";
}

// An input as a user would type it into its field: texts without their trailing blanks,
// numbers in plain decimal form within the field's width.
std::string InputJson(const unsigned char* record, const RecordField& field) {
  const unsigned char* at = record + field.offset;
  switch (field.type) {
    case FieldType::Text: {
      std::string_view bytes(reinterpret_cast<const char*>(at), field.length);
      while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
      return Json(Cp437ToUtf8(bytes, Cp437Controls::Keep)).dump();
    }
    case FieldType::Single:
      return FittedNumber(Load<float>(at), field.width);
    case FieldType::Double:
      return FittedNumber(Load<double>(at), field.width);
    default:
      return ValueJson(record, field);
  }
}

// The section's inputs that differ from the opening state, with the earlier entries of a list
// of plain values, so that each keeps its place.
Node SectionInputs(const unsigned char* record, const unsigned char* opening,
                   const RecordFields& fields, bool everyInput) {
  std::map<std::string, int> lastListed;  // list of plain values -> last entry that differs
  std::vector<const RecordField*> chosen;
  for (const RecordField& field : fields) {
    if (field.width == 0) continue;
    const bool differs =
        std::memcmp(record + field.offset, opening + field.offset, field.length) != 0;
    // Every input goes, but one never typed into (all code 0, as a fresh run holds it) reads
    // back the same when left out.
    const bool untyped = std::all_of(record + field.offset, record + field.offset + field.length,
                                     [](unsigned char c) { return c == 0; });
    if (!differs && (!everyInput || untyped)) continue;
    const FieldPath path = SplitName(field.name);
    if (path.index > 0 && path.member.empty()) {
      lastListed[path.key] = std::max(lastListed[path.key], path.index);
    }
    chosen.push_back(&field);
  }
  Node section;
  for (const RecordField& field : fields) {
    if (field.width == 0) continue;
    const FieldPath path = SplitName(field.name);
    const bool listed = path.index > 0 && path.member.empty() && lastListed.count(path.key) &&
                        path.index <= lastListed[path.key];
    if (!listed && std::find(chosen.begin(), chosen.end(), &field) == chosen.end()) continue;
    Node* node = &section.Member(path.key);
    if (path.index > 0) node = &node->Element(path.index);
    if (!path.member.empty()) node = &node->Member(path.member);
    node->leaf = InputJson(record, field);
  }
  return section;
}

}  // namespace

JobWorksheets::JobWorksheets() {
  SetDemandDefaults(demand);
  SetCostDefaults(single, singleState);
  SetCostDefaults(dual, dualState);
  StoreDefaultsOnFirstVisit(circuits);
}

std::string StoreJobDocument(std::string_view text, JobWorksheets& sheets) {
  DocumentBuilder builder(text);
  if (!Json::sax_parse(text, &builder)) {
    return builder.error.empty() ? "the document is not valid JSON" : builder.error;
  }
  const Json& document = builder.root;
  if (!document.is_object()) return "the document must be a JSON object";
  for (const auto& [key, section] : document.items()) {
    if (key == kJobFormatKey) {
      const std::string error = CheckFormat(section);
      if (!error.empty()) return error;
      continue;
    }
    const JobSection* known = nullptr;
    for (const JobSection& candidate : kJobSections) {
      if (key == candidate.key) known = &candidate;
    }
    if (known == nullptr) return key + ": unknown key";
    const SectionSlot slot = Slot(sheets, key);
    Json numbers = section;
    // Check boxes kept as truth values go through the field table as the 1 or 0 a form stores.
    if (numbers.is_object()) {
      for (auto& [member, value] : numbers.items()) {
        if (!IsTruthField(key, member)) continue;
        if (!value.is_boolean()) return key + "." + member + ": expected true or false";
        value = value.get<bool>() ? 1 : 0;
      }
    }
    const std::string error =
        StoreSection(const_cast<unsigned char*>(slot.record), known->fields(), numbers, key);
    if (!error.empty()) return error;
    *slot.held = true;
  }
  return {};
}

std::string JobDocumentText(const JobWorksheets& sheets) {
  const auto opening = std::make_unique<JobWorksheets>();
  Node root;
  root.Member(kJobFormatKey).leaf = Json(kJobFormat).dump();
  for (const JobSection& section : kJobSections) {
    const bool isAddress = std::string_view(section.key) == "address";
    Node inputs = SectionInputs(Slot(sheets, section.key).record,
                                Slot(*opening, section.key).record, section.fields(), isAddress);
    // The address lines belong to the job: their key goes even when every line is untyped.
    if (inputs.members.empty() && !isAddress) continue;
    for (auto& [member, node] : inputs.members) {
      if (IsTruthField(section.key, member)) node->leaf = node->leaf == "0" ? "false" : "true";
    }
    root.Member(section.key) = std::move(inputs);
  }
  std::string out;
  root.Write(out, 3);
  return out + "\n";
}

void BlankUntypedTexts(JobWorksheets& sheets) {
  for (const JobSection& section : kJobSections) {
    auto* record = const_cast<unsigned char*>(Slot(sheets, section.key).record);
    for (const RecordField& field : section.fields()) {
      if (field.type != FieldType::Text || field.width == 0) continue;
      std::replace(record + field.offset, record + field.offset + field.length, '\0', ' ');
    }
  }
}

std::string RecordJson(const unsigned char* record, const RecordFields& fields) {
  Node root;
  for (const RecordField& field : fields) {
    const FieldPath path = SplitName(field.name);
    Node* node = &root.Member(path.key);
    if (path.index > 0) node = &node->Element(path.index);
    if (!path.member.empty()) node = &node->Member(path.member);
    node->leaf = ValueJson(record, field);
  }
  std::string out;
  root.Write(out);
  return out;
}

bool IsTruthField(std::string_view sectionKey, std::string_view fieldName) {
  return sectionKey == "crossCheck" && fieldName == "supplementaryHeatWithCompressor";
}

}  // namespace ohmara
