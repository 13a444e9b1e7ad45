#include "resources/support_folder.h"

namespace ohmara {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

}  // namespace

void SetSupportFolder(std::string folder) { Folder() = std::move(folder); }

std::string SupportFilePath(std::string_view name) {
  const std::string& folder = Folder();
  if (folder.empty() || name.find('/') != std::string_view::npos) return std::string(name);
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace ohmara
