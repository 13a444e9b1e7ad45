#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace ohmara {

// Compares a report with its golden file in tests/data/cost. On a difference the report is
// written beside the build for inspection and the first differing line is named.
inline void ExpectMatchesGolden(const std::string& actual, const std::string& name) {
  const std::string goldenPath = std::string(OHMARA_TEST_DATA) + "/cost/" + name;
  std::ifstream in(goldenPath, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << goldenPath;
  const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (actual == golden) return;

  const std::string actualPath = std::string(OHMARA_BUILD_DIR) + "/" + name + ".actual";
  std::ofstream(actualPath, std::ios::binary) << actual;
  std::istringstream a(actual), g(golden);
  std::string lineA, lineG;
  int line = 1;
  while (std::getline(a, lineA) && std::getline(g, lineG) && lineA == lineG) ++line;
  for (std::string* text : {&lineA, &lineG})
    if (!text->empty() && text->back() == '\r') text->pop_back();
  ADD_FAILURE() << name << " differs from its golden file at line " << line << "\n  actual: ["
                << lineA << "]\n  golden: [" << lineG << "]\n  whole report: " << actualPath;
}

inline int CountLines(const std::string& report) {
  int lines = 0;
  for (std::size_t at = report.find("\r\n"); at != std::string::npos;
       at = report.find("\r\n", at + 2))
    ++lines;
  return lines;
}

}  // namespace ohmara
