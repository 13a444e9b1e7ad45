#include "machine/printing/runtime_library.h"

#include <dlfcn.h>

namespace ohmara {

void RuntimeLibrary::Load() {
  // RTLD_LOCAL: the library's own symbols must not stand in for this program's definitions of
  // the same names.
  handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    problem_ =
        std::string("Printing needs ") + package_ + ": install it with apt-get install " + package_;
  }
}

const std::string& RuntimeLibrary::Problem() {
  std::call_once(loaded_, [this] { Load(); });
  return problem_;
}

void* RuntimeLibrary::Symbol(const char* name) {
  if (!Problem().empty()) return nullptr;
  return dlsym(handle_, name);
}

}  // namespace ohmara
