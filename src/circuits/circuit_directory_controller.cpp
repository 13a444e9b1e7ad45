// The circuit directory: its row of the worksheet controller's table, and F8 to print it.
#include "circuits/circuit_directory_controller.h"

#include <string_view>

#include "app/dialogs.h"
#include "app/run_state.h"
#include "app/worksheet_controller.h"
#include "circuits/circuit_directory_printing.h"
#include "content/content_ids.h"
#include "kit/core/keys.h"
#include "records/circuit_directory.h"

namespace ohmara {
namespace {

constexpr std::string_view kDirectoryKeyLine =
    " F1=Help    F2=Clear    F4=Calculator    F5=Address    F6=Directory    F8=Print ";

constexpr WorksheetKey kKeys[] = {{keys::F(8), PrintDirectory}};

CircuitDirectoryRun& Directory() { return CurrentRunState().circuitDirectory; }

// No calculation, hence no manual or automatic mode, and no keys page.
const WorksheetVariant kVariant{
    .screen = content::kDirectoryScreen,
    .monochromeScreen = content::kDirectoryScreenMono,
    .form = content::kDirectoryForm,
    .record = []() -> std::span<std::byte> {
      return std::as_writable_bytes(std::span(&Directory().record, 1));
    },
    .keyLine = kDirectoryKeyLine,
    .pointerRow = 2,
    .pointerColumn = 1,
    .desktopBeforeOwnScreen = true,
    .desktopBeforeAddress = true,
    .leaveWithoutScreen = false,
    .setDefaults = [] { StoreDefaultsOnFirstVisit(Directory()); },
    .clearPrompt = kClearDirectoryPrompt,
    .clear = [](CalculationScreen& screen) { ResetCircuitDirectory(Directory().record, screen); },
    .calculate = nullptr,
    .modeTextRow = 0,
    .modeTextColumn = 0,
    .calculatorRow = 0,
    .calculatorColumn = 0,
    .keysHelpPage = 0,
    .keys = kKeys};

}  // namespace

void RunCircuitDirectory() { WorksheetController(kVariant).Run(); }

}  // namespace ohmara
