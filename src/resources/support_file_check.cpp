#include "resources/support_file_check.h"

#include <functional>
#include <vector>

#include "base/fatal.h"
#include "resources/byte_cursor.h"
#include "resources/file_bytes.h"
#include "resources/help_file.h"
#include "resources/help_file_layout.h"
#include "resources/screen_definition_file.h"
#include "resources/screen_definition_index.h"

namespace ohmara {
namespace {

// The readers end a run on damage by FatalError; here it is the answer.
std::string Checked(const std::function<void()>& check) {
  try {
    check();
  } catch (const FatalError& damage) {
    return damage.what();
  }
  return {};
}

std::string CheckFile(const std::string& path,
                      std::string (*check)(std::string_view, std::string_view)) {
  std::optional<OpenedFile> file = OpenedFile::Open(path);
  if (!file) return {};
  return check(file->ReadAll(), path);
}

// The entry counts of the header's sections (the index reader has checked them first).
std::vector<int> SectionCounts(std::string_view file, std::string_view fileName) {
  ByteCursor header(file, kSectionCountOffset, std::string(fileName) + ": the header");
  std::vector<int> counts(static_cast<std::size_t>(header.I16("the section count")));
  for (int& count : counts) count = header.I16("the entry counts");
  return counts;
}

}  // namespace

std::string CheckScreenDefinitionBytes(std::string_view file, std::string_view fileName) {
  return Checked([&] {
    // The header and the whole index are checked by any look-up.
    FindScreenDefinitionEntry(file, fileName, ScreenDefinitionSection::Forms, 1);
    const std::vector<int> counts = SectionCounts(file, fileName);
    for (std::size_t s = 0; s < counts.size(); ++s) {
      const auto section = static_cast<ScreenDefinitionSection>(s + 1);
      for (int number = 1; number <= counts[s]; ++number) {
        switch (section) {
          case ScreenDefinitionSection::Forms:
            ReadFormEntry(file, fileName, number);
            break;
          case ScreenDefinitionSection::MenuBars:
            ReadMenuBarEntry(file, fileName, number);
            break;
          case ScreenDefinitionSection::Menus:
            ReadMenuEntry(file, fileName, number);
            break;
          case ScreenDefinitionSection::Words:
            ReadWordEntry(file, fileName, number);
            break;
          case ScreenDefinitionSection::ColourSets:
            ReadColourSetEntry(file, fileName, number);
            break;
          default:  // a section the program never reads: its index position only
            FindScreenDefinitionEntry(file, fileName, section, number);
            break;
        }
      }
    }
  });
}

std::string CheckHelpFileBytes(std::string_view file, std::string_view fileName) {
  return Checked([&] {
    // Screen 0 checks the header; a damaged count fails there.
    ReadHelpFileScreen(file, fileName, 0);
    ByteCursor header(file, kHelpScreenCountOffset, std::string(fileName) + ": the header");
    const unsigned screens = header.U16("the screen count");
    for (unsigned number = 1; number < screens; ++number) {
      ReadHelpFileScreen(file, fileName, static_cast<int>(number));
    }
  });
}

std::string CheckScreenDefinitionFile(const std::string& path) {
  return CheckFile(path, CheckScreenDefinitionBytes);
}

std::string CheckHelpFile(const std::string& path) { return CheckFile(path, CheckHelpFileBytes); }

}  // namespace ohmara
