#include "content_compiler.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/file_replace.h"
#include "colour_source.h"
#include "form_source.h"
#include "menu_source.h"
#include "resources/help_file_writer.h"
#include "screen_source.h"
#include "source_text.h"

namespace ohmara {
namespace {

bool IsSource(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  return extension == ".menu" || extension == ".colours" || extension == ".form" ||
         extension == ".screen";
}

}  // namespace

CompiledContent CompileSources(const std::vector<SourceFile>& sources) {
  CompiledContent content;
  EntryOrigins origins;
  for (const SourceFile& source : sources) {
    std::vector<SourceLine> lines = SplitSourceLines(source.text, source.name);
    std::string extension = std::filesystem::path(source.name).extension().string();
    if (extension == ".menu") {
      ParseMenuSource(lines, content.definitions, origins);
    } else if (extension == ".colours") {
      ParseColourSource(lines, content.definitions, origins);
    } else if (extension == ".form") {
      ParseFormSource(lines, content.definitions, origins);
    } else if (extension == ".screen") {
      ParseScreenSource(lines, content.screens, origins);
    } else {
      throw SourceError(source.name, 0, "not a source (.menu, .colours, .form, .screen)");
    }
  }
  content.ids = origins.Names();
  return content;
}

CompiledContent CompileContent(const std::filesystem::path& contentDir) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir)) {
    if (entry.is_regular_file() && IsSource(entry.path())) paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<SourceFile> sources;
  for (const std::filesystem::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw SourceError(path.string(), 0, "cannot be read");
    sources.push_back({path.string(), text.str()});
  }
  return CompileSources(sources);
}

std::string WriteResourceFiles(const CompiledContent& content, const std::filesystem::path& dir) {
  std::string api, hlp;
  try {
    api = EncodeScreenDefinitionFile(content.definitions);
    hlp = EncodeHelpFile(content.screens);
  } catch (const ResourceWriteError& e) {
    return e.what();
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return dir.string() + ": " + error.message();
  std::string failed = ReplaceFile((dir / "HOMEVOLT.API").string(), api);
  if (failed.empty()) failed = ReplaceFile((dir / "HOMEVOLT.HLP").string(), hlp);
  return failed;
}

std::string ContentIdsHeader(const std::vector<ContentId>& ids) {
  std::string text =
      "#pragma once\n\n"
      "// Made by ohmara-resource-compiler from the names given in content/: do not edit.\n\n"
      "namespace ohmara::content {\n\n";
  for (const ContentId& id : ids) {
    text += "inline constexpr int k" + id.name + " = " + std::to_string(id.number) + ";\n";
  }
  return text + "\n}  // namespace ohmara::content\n";
}

std::string WriteContentIdsHeader(const CompiledContent& content,
                                  const std::filesystem::path& header) {
  const std::string text = ContentIdsHeader(content.ids);
  std::ifstream in(header, std::ios::binary);
  std::ostringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return {};
  std::error_code error;
  if (header.has_parent_path()) std::filesystem::create_directories(header.parent_path(), error);
  if (error) return header.parent_path().string() + ": " + error.message();
  return ReplaceFile(header.string(), text);
}

}  // namespace ohmara
