#include "machine/printing/printer_paper.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace ohmara {
namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The first line of a papersize file that is neither blank nor a comment.
std::optional<std::string> PaperFromFile(const std::string& path) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const std::string name = Trimmed(line);
    if (!name.empty() && name.front() != '#') return name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PaperSize> PaperNamed(std::string_view name) {
  std::string lower = Trimmed(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const PaperSize& paper : {kLetterPaper, kA4Paper}) {
    if (lower == paper.name) return paper;
  }
  return std::nullopt;
}

PaperSettings PaperSettingsFromEnvironment() {
  return {Environment("OHMARA_PAPER"), Environment("PAPERSIZE"),
          Environment("PAPERCONF").value_or("/etc/papersize")};
}

PaperChoice ChoosePaper(const PaperSettings& settings) {
  if (settings.ohmaraPaper) {
    if (const std::optional<PaperSize> paper = PaperNamed(*settings.ohmaraPaper))
      return {*paper, {}};
    return {kLetterPaper, "OHMARA_PAPER is \"" + *settings.ohmaraPaper +
                              "\": set it to letter or a4, or unset it for the system's paper"};
  }
  std::optional<std::string> system = settings.paperSize;
  if (!system) system = PaperFromFile(settings.paperFile);
  if (system) {
    if (const std::optional<PaperSize> paper = PaperNamed(*system)) return {*paper, {}};
  }
  return {kLetterPaper, {}};
}

}  // namespace ohmara
