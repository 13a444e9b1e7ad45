#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ohmara {

// The two run-length encoded streams of a stored screen. A byte other than the escape is one
// value; the escape is followed by a value and a 16-bit count: that value count times.
constexpr unsigned char kColourEscape = 136;
constexpr unsigned char kCharacterEscape = 28;
constexpr std::size_t kRunSize = 4;
constexpr std::size_t kLongestRun = 0xFFFF;

// The shortest stream for these values: runs only where they save bytes (five values and more),
// the escape value itself always as runs of count 1.
std::string EncodeRuns(std::string_view values, unsigned char escape);

struct DecodedRuns {
  std::string values;
  std::string error;  // empty when the stream is sound
};

// The values of a stream, at most `limit` of them: a stream giving more, a run cut off by the end
// of the stream or a run count of 0 is an error (and the values decoded so far are kept).
DecodedRuns DecodeRuns(std::string_view stream, unsigned char escape, std::size_t limit);

}  // namespace ohmara
