#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "resources/screen_definition_file.h"

namespace ohmara {

// What a screen-definition file holds, by section and entry number (from 1).
struct ScreenDefinitions {
  std::map<int, Form> forms;
  std::map<int, MenuBar> menuBars;
  std::map<int, Menu> menus;
  std::map<int, std::int16_t> words;
  std::map<int, ColourSet> colourSets;
};

// Raised when entries cannot be stored: a number below 1 or above 32767, a count or text too
// long for its 16-bit word, a caption not of 20 bytes, entry data beyond position 65535.
class ResourceWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of the whole file: five sections, each as long as its highest entry number, with
// index word 0 for the numbers in between that have no entry.
std::string EncodeScreenDefinitionFile(const ScreenDefinitions& definitions);

// One entry alone, as a number-0 request reads it from the start of a file.
std::string EncodeForm(const Form& form);
std::string EncodeMenuBar(const MenuBar& bar);
std::string EncodeMenu(const Menu& menu);
std::string EncodeColourSet(const ColourSet& set);

}  // namespace ohmara
