#include "machine/printing/printer_pdf_font.h"

#include <unistd.h>

namespace ohmara {

std::string MonospaceFontFile() {
  // Debian and Ubuntu (fonts-dejavu-core), Fedora, Arch.
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                           "/usr/share/fonts/dejavu-sans-mono-fonts/DejaVuSansMono.ttf",
                           "/usr/share/fonts/TTF/DejaVuSansMono.ttf"}) {
    if (::access(path, R_OK) == 0) return path;
  }
  return {};
}

}  // namespace ohmara
