#include "machine/printing/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "machine/printing/printer_io.h"

namespace ohmara {

std::string FilePrinter::Print(std::string_view job) {
  UniqueFd fd(::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!fd) return SystemErrorText("Cannot open the printer file " + path_, errno);
  struct stat before {};
  if (::fstat(fd.get(), &before) != 0) return SystemErrorText("Cannot print to " + path_, errno);
  if (const int error = WriteAll(fd.get(), job); error != 0) {
    // Take back the part that was written, so the file never ends in half a job.
    if (S_ISREG(before.st_mode)) (void)!::ftruncate(fd.get(), before.st_size);
    return SystemErrorText("Cannot print to " + path_, error);
  }
  if (::close(fd.Release()) != 0) return SystemErrorText("Cannot print to " + path_, errno);
  return {};
}

}  // namespace ohmara
