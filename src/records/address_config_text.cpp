#include "records/address_config_text.h"

#include <algorithm>
#include <cstring>

#include "base/fixed_text.h"

namespace ohmara {
namespace {

constexpr std::size_t kLength = AddressRecord::kLineLength;

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
}

void StoreLine(AddressRecord& record, int index, std::string_view value) {
  char line[kLength];
  StoreText(line, value);
  std::memcpy(record.Line(index), line, kLength);
}

}  // namespace

std::string AddressConfigText(const AddressRecord& record) {
  std::string text;
  text.reserve(kAddressConfigSize);
  for (int i = 0; i < AddressRecord::kLineCount; ++i) {
    if (i > 0) text += ',';
    text += '"';
    std::string_view line(record.Line(i), kLength);
    std::replace_copy(line.begin(), line.end(), std::back_inserter(text), '"', '\'');
    text += '"';
  }
  text += "\r\n";
  return text;
}

AddressConfigRead ParseAddressConfig(std::string_view text) {
  AddressConfigRead result;
  std::size_t pos = 0;
  for (int i = 0; i < AddressRecord::kLineCount; ++i) {
    SkipBlanks(text, pos);
    if (i > 0) {
      if (pos >= text.size() || text[pos] != ',') break;
      SkipBlanks(text, ++pos);
    }
    if (pos >= text.size() || text[pos] != '"') break;
    const std::size_t close = text.find('"', pos + 1);
    if (close == std::string_view::npos) break;
    StoreLine(result.record, i, text.substr(pos + 1, close - pos - 1));
    result.linesRead = i + 1;
    pos = close + 1;
  }
  return result;
}

}  // namespace ohmara
