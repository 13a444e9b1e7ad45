#include "resources/file_bytes.h"

#include <filesystem>
#include <system_error>

namespace ohmara {

std::optional<OpenedFile> OpenedFile::Open(const std::string& path) {
  std::error_code error;
  if (path.empty() || std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  stream.seekg(0, std::ios::end);
  std::streamoff end = stream.tellg();
  if (!stream || end < 0) return std::nullopt;
  return OpenedFile(std::move(stream), static_cast<std::uint64_t>(end));
}

std::string OpenedFile::Read(std::uint64_t offset, std::size_t length) {
  if (offset >= size_) return {};
  std::uint64_t available = size_ - offset;
  if (length > available) length = static_cast<std::size_t>(available);
  std::string bytes(length, '\0');
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(offset));
  stream_.read(bytes.data(), static_cast<std::streamsize>(length));
  // A file that shrank while open yields what was there.
  bytes.resize(static_cast<std::size_t>(stream_.gcount()));
  return bytes;
}

}  // namespace ohmara
