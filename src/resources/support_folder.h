#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// The folder HOMEVOLT.API and HOMEVOLT.HLP are read from when a name carries no folder of its
// own. Empty (the default) is the current folder; start-up sets it to where it found them.
void SetSupportFolder(std::string folder);

// The path a support file name is opened at: the name as it stands when it already names a
// folder or the support folder is the current one, else the name inside the support folder.
std::string SupportFilePath(std::string_view name);

}  // namespace ohmara
