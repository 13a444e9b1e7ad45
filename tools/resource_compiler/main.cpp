// ohmara-resource-compiler CONTENT_DIR OUTPUT_DIR [IDS_HEADER]
// Makes HOMEVOLT.API and HOMEVOLT.HLP in OUTPUT_DIR from the text sources below CONTENT_DIR and,
// when asked, the header of the numbers the sources name (content_ids.h).
#include <exception>
#include <iostream>

#include "content_compiler.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: " << argv[0] << " CONTENT_DIR OUTPUT_DIR [IDS_HEADER]\n";
    return 2;
  }
  try {
    ohmara::CompiledContent content = ohmara::CompileContent(argv[1]);
    std::string failed = ohmara::WriteResourceFiles(content, argv[2]);
    if (failed.empty() && argc == 4) failed = ohmara::WriteContentIdsHeader(content, argv[3]);
    if (!failed.empty()) {
      std::cerr << "resource compiler: " << failed << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
