#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "entry_origins.h"
#include "resources/help_file.h"
#include "resources/screen_definition_writer.h"

namespace ohmara {

struct CompiledContent {
  ScreenDefinitions definitions;        // HOMEVOLT.API
  std::map<int, StoredScreen> screens;  // HOMEVOLT.HLP
  std::vector<ContentId> ids;           // the named numbers, in the order defined
};

struct SourceFile {
  std::string name;  // its extension says what it holds: .menu .colours .form .screen
  std::string text;
};

// Compiles sources held in memory, in the order given. A fault throws SourceError naming the
// file and line; so does an entry defined twice.
CompiledContent CompileSources(const std::vector<SourceFile>& sources);

// Compiles every source below the folder, in path order; other files (README.md) are left alone.
CompiledContent CompileContent(const std::filesystem::path& contentDir);

// Writes HOMEVOLT.API and HOMEVOLT.HLP into the folder, each replaced whole or not at all.
// Gives an empty text on success, else what went wrong.
std::string WriteResourceFiles(const CompiledContent& content, const std::filesystem::path& dir);

// The C++ header of the named numbers: namespace ohmara::content, a constexpr int kName each.
std::string ContentIdsHeader(const std::vector<ContentId>& ids);

// Writes the header unless it already holds the same text (so that what includes it is not
// compiled again for nothing). Gives an empty text on success, else what went wrong.
std::string WriteContentIdsHeader(const CompiledContent& content,
                                  const std::filesystem::path& header);

}  // namespace ohmara
