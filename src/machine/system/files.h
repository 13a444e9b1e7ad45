#pragma once

#include <string>

namespace ohmara {

// 0 when the file can be opened for reading, otherwise minus the system's error code (a folder
// is no file: -EISDIR). Never waits, not even on a named pipe without a writer.
int FileExists(const std::string& name);

}  // namespace ohmara
