#include "reports/job_schema.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "reports/job_document.h"

namespace ohmara {
namespace {

using OrderedJson = nlohmann::ordered_json;

// The input fields of a table grouped by name pattern: "motors[#].amps" with 10 entries.
struct KeyPattern {
  std::string list;    // "motors", or empty for a plain key
  std::string member;  // "amps", or empty for a list of plain values
  int entries = 0;
  const RecordField* field = nullptr;
};

std::vector<KeyPattern> Patterns(const RecordFields& fields) {
  std::vector<KeyPattern> patterns;
  std::map<std::string, std::size_t> seen;
  for (const RecordField& field : fields) {
    if (field.width == 0) continue;
    KeyPattern pattern;
    pattern.field = &field;
    const auto bracket = field.name.find('[');
    int index = 0;
    if (bracket == std::string::npos) {
      pattern.member = field.name;
    } else {
      const auto close = field.name.find(']', bracket);
      pattern.list = field.name.substr(0, bracket);
      index = std::stoi(field.name.substr(bracket + 1, close - bracket - 1));
      if (close + 2 < field.name.size()) pattern.member = field.name.substr(close + 2);
    }
    const std::string id = pattern.list + "/" + pattern.member;
    const auto found = seen.find(id);
    if (found == seen.end()) {
      pattern.entries = index;
      seen[id] = patterns.size();
      patterns.push_back(pattern);
    } else if (index > patterns[found->second].entries) {
      patterns[found->second].entries = index;
    }
  }
  return patterns;
}

bool IsNumber(const RecordField& field) { return field.type != FieldType::Text; }

// The numbers that fit the width typed: all nines, and one character less below zero.
std::int64_t Largest(const RecordField& field) {
  std::int64_t n = 1;
  for (int i = 0; i < field.width; ++i) n *= 10;
  return n - 1;
}
std::int64_t Smallest(const RecordField& field) {
  std::int64_t n = 1;
  for (int i = 1; i < field.width; ++i) n *= 10;
  return -(n - 1);
}

OrderedJson LeafSchema(const RecordField& field) {
  OrderedJson leaf;
  if (IsNumber(field)) {
    leaf["type"] = "number";
    leaf["minimum"] = Smallest(field);
    leaf["maximum"] = Largest(field);
    leaf["description"] = std::to_string(field.width) + " characters typed";
  } else {
    leaf["type"] = "string";
    leaf["description"] = "cut to " + std::to_string(field.width) + " characters";
  }
  return leaf;
}

OrderedJson SectionSchema(std::string_view key, const RecordFields& fields) {
  OrderedJson properties = OrderedJson::object();
  for (const KeyPattern& pattern : Patterns(fields)) {
    if (pattern.list.empty()) {
      properties[pattern.member] = IsTruthField(key, pattern.member)
                                       ? OrderedJson{{"type", "boolean"}}
                                       : LeafSchema(*pattern.field);
      continue;
    }
    OrderedJson& list = properties[pattern.list];
    list["type"] = "array";
    list["maxItems"] = pattern.entries;
    if (pattern.member.empty()) {
      list["items"] = LeafSchema(*pattern.field);
    } else {
      OrderedJson& row = list["items"];
      row["type"] = "object";
      row["additionalProperties"] = false;
      row["properties"][pattern.member] = LeafSchema(*pattern.field);
    }
  }
  return {{"type", "object"}, {"additionalProperties", false}, {"properties", properties}};
}

}  // namespace

std::string JobKeysText() {
  std::string text;
  for (const JobSection& section : kJobSections) {
    text += "  \"" + std::string(section.key) + "\"\n";
    for (const KeyPattern& pattern : Patterns(section.fields())) {
      std::string key = pattern.list;
      if (!key.empty()) key += "[1.." + std::to_string(pattern.entries) + "]";
      if (!key.empty() && !pattern.member.empty()) key += ".";
      key += pattern.member;
      const RecordField& field = *pattern.field;
      std::string line = "    " + key;
      line.resize(std::max<std::size_t>(line.size() + 1, 38), ' ');
      if (IsTruthField(section.key, key)) {
        text += line + "true or false\n";
        continue;
      }
      line += IsNumber(field) ? "number " : "text   ";
      std::string width = std::to_string(field.width);
      line += std::string(3 - width.size(), ' ') + width;
      if (IsNumber(field)) {
        line += "  " + std::to_string(Smallest(field)) + " to " + std::to_string(Largest(field));
      }
      text += line + "\n";
    }
  }
  return text;
}

std::string JobSchemaText() {
  OrderedJson schema;
  schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
  schema["title"] = "Ohmara job";
  schema["type"] = "object";
  schema["additionalProperties"] = false;
  schema["properties"][kJobFormatKey] = {{"const", kJobFormat}};
  for (const JobSection& section : kJobSections) {
    schema["properties"][section.key] = SectionSchema(section.key, section.fields());
  }
  return schema.dump(2) + "\n";
}

}  // namespace ohmara
