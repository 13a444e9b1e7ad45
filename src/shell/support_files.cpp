#include "shell/support_files.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "machine/system/files.h"

namespace ohmara {
namespace {

constexpr const char* kSupportFileNames[] = {"HOMEVOLT.API", "HOMEVOLT.HLP"};

std::string InFolder(const std::string& folder, const char* name) {
  return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}

// share/ohmara as installed beside bin/ohmara, found from where the program itself lies, so an
// install staged in another root (DESTDIR) or moved as a whole still finds its files.
std::string InstalledBesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  return (program.parent_path() / OHMARA_DATA_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace

std::vector<SupportFolder> SupportFolders() {
  std::vector<SupportFolder> folders{{"", "the current folder"}};
  if (const char* data = std::getenv("OHMARA_DATA"); data != nullptr && *data != '\0') {
    folders.push_back({data, "OHMARA_DATA"});
  }
  for (const std::string& installed : {InstalledBesideProgram(), std::string(OHMARA_DATA_DIR)}) {
    if (installed.empty()) continue;
    bool known = false;
    for (const SupportFolder& folder : folders) known = known || folder.path == installed;
    if (!known) folders.push_back({installed, "installed"});
  }
  return folders;
}

std::optional<SupportFolder> FindSupportFiles(const std::vector<SupportFolder>& folders) {
  for (const SupportFolder& folder : folders) {
    bool all = true;
    for (const char* name : kSupportFileNames)
      all = all && FileExists(InFolder(folder.path, name)) == 0;
    if (all) return folder;
  }
  return std::nullopt;
}

std::string MissingSupportFilesDetails(const std::vector<SupportFolder>& folders) {
  std::string text = "HOMEVOLT.API and HOMEVOLT.HLP were looked for in:\n";
  for (const SupportFolder& folder : folders) {
    std::string shown = folder.path;
    if (shown.empty()) {
      std::error_code error;
      shown = std::filesystem::current_path(error).string();
    }
    // What is wrong with each file there, empty when it is fine.
    std::string problems[std::size(kSupportFileNames)];
    for (std::size_t i = 0; i < std::size(kSupportFileNames); ++i) {
      const int status = FileExists(InFolder(folder.path, kSupportFileNames[i]));
      if (status != 0) problems[i] = status == -ENOENT ? "not found" : "not readable";
    }
    std::string found;
    if (!problems[0].empty() && problems[0] == problems[1]) {
      found = "both " + problems[0];
    } else {
      for (std::size_t i = 0; i < std::size(kSupportFileNames); ++i) {
        if (problems[i].empty()) continue;
        found += found.empty() ? "" : ", ";
        found += std::string(kSupportFileNames[i]) + " " + problems[i];
      }
    }
    if (found.empty()) found = "both there";
    text += "  " + shown + " (" + folder.why + "): " + found + "\n";
  }
  text += "Start Ohmara where both are, or set OHMARA_DATA to the folder that holds them.\n";
  return text;
}

}  // namespace ohmara
