#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// What EnterFileName gives back. The caller writes its report only when valid is true and
// abandoned is false.
struct FileNameEntry {
  std::string name;        // as typed, trailing blanks removed; UTF-8 once valid
  bool valid = false;      // there was room, the user did not cancel, the name keeps every rule
  bool abandoned = false;  // the file exists and the user chose not to overwrite it
};

// Before "File to disk": checks the disk has room, lets the user type a plain name for a file
// in the current directory, checks it and asks before an existing file would be overwritten.
// Writes nothing and shows no message for a name it refuses.
FileNameEntry EnterFileName();

// The same entry for a job file: a name without an extension gets defaultExtension (".json"),
// which may also be typed. For reading, the disk check and the overwrite question are left out.
enum class FileNameUse { Write, Read };
FileNameEntry EnterFileName(std::string_view defaultExtension, FileNameUse use);

// The name rules: a plain 8.3 name (no drive, no directory, no blank or control character, not
// empty), the name part not empty, no ".EXE", ".COM", ".BAT" or ".SYS" in capitals, and not
// one of the program's own files (HOMEVOLT.API, HOMEVOLT.HLP, homevolt.cfg) in any letter case.
bool IsAcceptableFileName(std::string_view name);

}  // namespace ohmara
