#pragma once

#include <mutex>
#include <string>

namespace ohmara {

template <typename Function>
struct ResultOfFunction;
template <typename Result, typename... Arguments>
struct ResultOfFunction<Result (*)(Arguments...)> {
  using Type = Result;
};
// What a function pointer type returns.
template <typename Function>
using ResultOf = typename ResultOfFunction<Function>::Type;

// A shared library loaded the first time one of its functions is called, so that a program
// that never prints never loads the printing libraries (nor the dozens they pull in).
class RuntimeLibrary {
 public:
  // file: the library's run-time name (its soname); package: the Debian package holding it.
  RuntimeLibrary(const char* file, const char* package) : file_(file), package_(package) {}
  RuntimeLibrary(const RuntimeLibrary&) = delete;
  RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

  // Empty when the library loads, else a message saying what to install. Loads it if needed.
  const std::string& Problem();

  // The library's function of that name, or nothing when the library or the function is
  // missing.
  template <typename Function>
  Function Find(const char* name) {
    return reinterpret_cast<Function>(Symbol(name));
  }

 private:
  void* Symbol(const char* name);
  void Load();

  const char* file_;
  const char* package_;
  std::once_flag loaded_;
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace ohmara

// Defines the library function NAME with its own prototype (from the library's header), so that
// callers stay as they are; it calls the real one, found on first use, and gives FALLBACK when
// the library is missing. One line per function:
//   OHMARA_RUNTIME_FUNCTION(CupsLibrary(), httpClose, void(), (http_t* http), (http))
#define OHMARA_RUNTIME_FUNCTION(LIBRARY, NAME, FALLBACK, PARAMETERS, ARGUMENTS) \
  extern "C" ::ohmara::ResultOf<decltype(&NAME)> NAME PARAMETERS {              \
    static const auto real = (LIBRARY).Find<decltype(&NAME)>(#NAME);            \
    if (real == nullptr) return FALLBACK;                                       \
    return real ARGUMENTS;                                                      \
  }
