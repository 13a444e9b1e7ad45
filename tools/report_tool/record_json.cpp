#include "record_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/cp437.h"
#include "base/currency.h"

namespace ohmara {
namespace {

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

std::string ShortestText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The characters a person types for this number: no leading "0" before the point.
std::size_t TypedLength(const std::string& shortest) {
  std::string_view text = shortest;
  std::size_t length = text.size();
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') --length;
  return length;
}

std::string CurrencyText(Currency value) {
  const bool negative = value.units < 0;
  // Work in unsigned so the most negative value has a magnitude too.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.units)
                                           : static_cast<std::uint64_t>(value.units);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / Currency::kUnitsPerDollar);
  std::uint64_t fraction = magnitude % Currency::kUnitsPerDollar;
  if (fraction != 0) {
    std::string decimals = std::to_string(fraction + Currency::kUnitsPerDollar).substr(1);
    while (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text;
}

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

std::string StoreNumber(unsigned char* at, const RecordField& field, const nlohmann::json& value,
                        const std::string& key) {
  const double number = value.get<double>();
  const std::string typed = value.is_number_float() ? ShortestText(number) : value.dump();
  if (!std::isfinite(number) || TypedLength(typed) > field.width) {
    return key + ": " + typed + " does not fit the field's " + std::to_string(field.width) +
           " characters";
  }
  const auto outOfRange = [&] { return key + ": " + typed + " is out of range for the field"; };
  switch (field.type) {
    case FieldType::Int16:
    case FieldType::Int32: {
      // A fraction typed into a whole-number field is rounded, halves to even.
      const double whole = value.is_number_integer() ? number : std::nearbyint(number);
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
      Save(at, Currency::FromDouble(number).units);
      return {};
    case FieldType::Text:
      break;
  }
  return key + ": a number cannot go into a text field";
}

std::string StoreValue(unsigned char* record, const RecordField& field, const nlohmann::json& value,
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
  if (!value.is_number()) return key + ": expected a number";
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
std::string StoreTree(unsigned char* record, const RecordFields& fields, const nlohmann::json& node,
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
  void Write(std::string& out) const {
    if (!leaf.empty()) {
      out += leaf;
    } else if (isArray) {
      out += '[';
      for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i) out += ',';
        elements[i]->Write(out);
      }
      out += ']';
    } else {
      out += '{';
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i) out += ',';
        out += nlohmann::json(members[i].first).dump();
        out += ':';
        members[i].second->Write(out);
      }
      out += '}';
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
      return nlohmann::json(Cp437ToUtf8(bytes, Cp437Controls::Keep)).dump();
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

}  // namespace

std::string StoreSection(unsigned char* record, const RecordFields& fields,
                         const nlohmann::json& section, const std::string& sectionName) {
  if (!section.is_object()) return sectionName + ": expected an object";
  for (const auto& [member, value] : section.items()) {
    const std::string error = StoreTree(record, fields, value, member, sectionName + "." + member);
    if (!error.empty()) return error;
  }
  return {};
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

}  // namespace ohmara
