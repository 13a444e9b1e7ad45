#pragma once

#include "machine/printing/runtime_library.h"

namespace ohmara {

// libHaru, the PDF writer, loaded on the first call of one of its functions (hpdf_runtime.cpp
// defines those the printers use).
RuntimeLibrary& HpdfLibrary();

}  // namespace ohmara
