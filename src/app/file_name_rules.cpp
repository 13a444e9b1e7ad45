#include <algorithm>
#include <cctype>
#include <string_view>

#include "app/file_name_entry.h"

namespace ohmara {
namespace {

bool IsForbidden(unsigned char c) {
  // "/", "\" and ":" would name a directory or a drive; codes up to 32 are controls and blanks.
  constexpr std::string_view kForbidden = "/\\[]:|<>+=;,\"";
  return c <= 32 || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

// The program's own files: a report saved under one of these names would replace it.
bool IsProgramFile(std::string_view name) {
  for (std::string_view own : {"HOMEVOLT.API", "HOMEVOLT.HLP", "HOMEVOLT.CFG"}) {
    if (std::equal(name.begin(), name.end(), own.begin(), own.end(), [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) == b;
        })) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsAcceptableFileName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (IsForbidden(static_cast<unsigned char>(c))) return false;
  }
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return name.size() <= 8;
  if (dot == 0 || IsProgramFile(name)) return false;
  if (dot + 1 > 9 || name.size() - dot - 1 > 3) return false;
  // Compared as typed: only the capital spellings are program files.
  for (std::string_view program : {".EXE", ".COM", ".BAT", ".SYS"}) {
    if (name.find(program) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace ohmara
