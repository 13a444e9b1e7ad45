#include "resources/run_length.h"

namespace ohmara {
namespace {

void AppendRun(std::string& out, unsigned char escape, char value, std::size_t count) {
  out += static_cast<char>(escape);
  out += value;
  out += static_cast<char>(count & 0xFF);
  out += static_cast<char>(count >> 8);
}

}  // namespace

std::string EncodeRuns(std::string_view values, unsigned char escape) {
  std::string out;
  std::size_t i = 0;
  while (i < values.size()) {
    std::size_t end = values.find_first_not_of(values[i], i);
    if (end == std::string_view::npos) end = values.size();
    std::size_t length = end - i;
    if (static_cast<unsigned char>(values[i]) == escape) {
      for (std::size_t k = 0; k < length; ++k) AppendRun(out, escape, values[i], 1);
    } else if (length <= kRunSize) {
      out.append(values.substr(i, length));  // as cheap as a run, or cheaper
    } else {
      for (std::size_t left = length; left > 0;) {
        std::size_t part = left < kLongestRun ? left : kLongestRun;
        if (part < kRunSize) {
          out.append(part, values[i]);
        } else {
          AppendRun(out, escape, values[i], part);
        }
        left -= part;
      }
    }
    i = end;
  }
  return out;
}

DecodedRuns DecodeRuns(std::string_view stream, unsigned char escape, std::size_t limit) {
  DecodedRuns decoded;
  std::string& values = decoded.values;
  std::size_t i = 0;
  while (i < stream.size()) {
    unsigned char byte = static_cast<unsigned char>(stream[i]);
    std::size_t count = 1;
    char value = stream[i];
    if (byte == escape) {
      if (stream.size() - i < kRunSize) {
        decoded.error = "a run is cut off at the end of the stream";
        return decoded;
      }
      value = stream[i + 1];
      count = static_cast<unsigned char>(stream[i + 2]) |
              static_cast<std::size_t>(static_cast<unsigned char>(stream[i + 3])) << 8;
      if (count == 0) {
        decoded.error = "a run has the count 0";
        return decoded;
      }
      i += kRunSize;
    } else {
      i += 1;
    }
    if (count > limit - values.size()) {
      decoded.error = "it gives more cells than the window holds (" + std::to_string(limit) + ")";
      return decoded;
    }
    values.append(count, value);
  }
  return decoded;
}

}  // namespace ohmara
