#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace ohmara {

// A support file opened for reading; the readers fetch only the parts they need.
class OpenedFile {
 public:
  // Nothing when the file cannot be opened for reading (missing, a folder, no permission).
  static std::optional<OpenedFile> Open(const std::string& path);

  std::uint64_t Size() const { return size_; }
  // Up to `length` bytes from `offset`: fewer at the end of the file, none beyond it.
  std::string Read(std::uint64_t offset, std::size_t length);
  std::string ReadAll() { return Read(0, static_cast<std::size_t>(size_)); }

 private:
  OpenedFile(std::ifstream stream, std::uint64_t size) : stream_(std::move(stream)), size_(size) {}

  std::ifstream stream_;
  std::uint64_t size_;
};

}  // namespace ohmara
