#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ohmara {
namespace {

TEST(FixedText, StorePadsAndCuts) {
  char field[5];
  StoreText(field, "ab");
  EXPECT_EQ(TextOf(field), "ab   ");
  StoreText(field, "abcdefg");
  EXPECT_EQ(TextOf(field), "abcde");
}

TEST(FixedText, NormaliseUnitName) {
  struct Case {
    std::string stored, normalised;
  } cases[] = {
      {"   Pump ", "Pump    "},
      {"Pump    ", "Pump    "},
      {"        ", "        "},
      {std::string(8, '\0'), "        "},
      {std::string("\x01Pump   ", 8), "        "},
      {std::string("  \0Pump ", 8), "        "},
  };
  for (const Case& c : cases) {
    char name[8];
    std::copy(c.stored.begin(), c.stored.end(), name);
    NormaliseUnitName(name);
    EXPECT_EQ(TextOf(name), c.normalised) << c.stored;
  }
}

}  // namespace
}  // namespace ohmara
