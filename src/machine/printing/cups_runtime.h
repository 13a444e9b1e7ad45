#pragma once

#include "machine/printing/runtime_library.h"

namespace ohmara {

// libcups, loaded on the first call of one of its functions (cups_runtime.cpp defines those the
// printers use).
RuntimeLibrary& CupsLibrary();

}  // namespace ohmara
