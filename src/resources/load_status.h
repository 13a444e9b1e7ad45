#pragma once

namespace ohmara {

// What a loader of the support files reports; the numbers are the ones the program sees.
enum class LoadStatus : int {
  Ok = 0,
  FileNotFound = 53,   // the file cannot be opened for reading
  EntryNotFound = 63,  // no such section or entry, or its index word is 0
};

// The outcome of one request: the entry is meaningful only when status is Ok.
template <typename Entry>
struct Loaded {
  LoadStatus status = LoadStatus::EntryNotFound;
  Entry entry{};
};

}  // namespace ohmara
