#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ohmara {

// A sheet of paper, its size in points (1/72 inch).
struct PaperSize {
  std::string_view name;
  float width = 0;
  float height = 0;
};

inline constexpr PaperSize kLetterPaper{"letter", 612, 792};
inline constexpr PaperSize kA4Paper{"a4", 595.276f, 841.89f};

// The paper a name stands for, in any letter case ("a4", "Letter"); nothing for other sizes.
std::optional<PaperSize> PaperNamed(std::string_view name);

// What the paper of a PDF is chosen from: the program's own OHMARA_PAPER, then the system's
// default as other programs read it (PAPERSIZE, then the file PAPERCONF names, else
// /etc/papersize: its first line that is not a comment).
struct PaperSettings {
  std::optional<std::string> ohmaraPaper;
  std::optional<std::string> paperSize;
  std::string paperFile;
};
PaperSettings PaperSettingsFromEnvironment();

// Letter when nothing is set, or when the system's default is a size this program does not
// print on. A value of OHMARA_PAPER other than letter or a4 is the user's mistake: `error` then
// says so and names the accepted values.
struct PaperChoice {
  PaperSize paper = kLetterPaper;
  std::string error;
};
PaperChoice ChoosePaper(const PaperSettings& settings);

}  // namespace ohmara
