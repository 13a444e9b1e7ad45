#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ohmara {

// Compares output with a stored golden file byte for byte. With OHMARA_UPDATE_GOLDEN set the
// file is written instead, to be checked by hand before it is kept.
inline void ExpectPrinterJobMatchesGolden(const std::string& output,
                                          const std::string& relativePath) {
  const std::string path = std::string(OHMARA_TEST_DATA) + "/" + relativePath;
  if (std::getenv("OHMARA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << output;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << path;
  std::stringstream stored;
  stored << in.rdbuf();
  EXPECT_EQ(output, stored.str()) << "differs from " << path;
}

}  // namespace ohmara
