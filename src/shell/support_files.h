#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ohmara {

// A folder HOMEVOLT.API and HOMEVOLT.HLP may be in, and why it is looked at.
struct SupportFolder {
  std::string path;  // empty: the current folder
  std::string why;   // "the current folder", "OHMARA_DATA", "installed"
};

// Where the support files are looked for, in order: the current folder (reports and
// homevolt.cfg stay there), the folder OHMARA_DATA names, the share/ohmara installed beside the
// program, and the share/ohmara of the install prefix the program was built for.
std::vector<SupportFolder> SupportFolders();

// The first folder that holds both support files, each one readable.
std::optional<SupportFolder> FindSupportFiles(const std::vector<SupportFolder>& folders);

// For the shell after "Could not locate support files": the files, every folder looked in and
// what was missing there, and what the user can do.
std::string MissingSupportFilesDetails(const std::vector<SupportFolder>& folders);

}  // namespace ohmara
