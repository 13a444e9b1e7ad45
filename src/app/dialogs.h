#pragma once

#include <string_view>

namespace ohmara {

// The questions every screen asks, word for word.
inline constexpr std::string_view kQuitPrompt = "Are you sure you want to quit?";
inline constexpr std::string_view kLeavePrompt = "Exit to main menu?";
inline constexpr std::string_view kClearAddressPrompt = "You are about to CLEAR the address screen";
inline constexpr std::string_view kClearDemandPrompt = "You are about to CLEAR the demand screen";
inline constexpr std::string_view kClearSingleRatePrompt =
    "You are about to CLEAR the single rate screen";
inline constexpr std::string_view kClearDualRatePrompt =
    "You are about to CLEAR the dual rate screen";
inline constexpr std::string_view kClearDirectoryPrompt =
    "You are about to CLEAR the directory screen";
inline constexpr std::string_view kPrinterPrompt = "Turn on or enable printer ";
// After Ready, when the printer is still not ready (the reason follows on the next line).
inline constexpr std::string_view kNothingPrinted =
    "The printer is still not ready: nothing was printed";

// Where the mouse pointer goes (row 15, this column) before each kind of question.
inline constexpr int kQuestionPointerRow = 15;
inline constexpr int kLeavePointerColumn = 38;  // the quit and leave questions
inline constexpr int kClearPointerColumn = 34;
inline constexpr int kPrinterPointerColumn = 37;

// Moves the pointer to row 15 and the column, asks with "Yes" and "No"; true only for Yes.
bool AskYesNo(std::string_view prompt, int pointerColumn);

// A box with the message and a single "OK". Gives the dialog's result, which callers ignore.
int ShowMessage(std::string_view message);

enum class PrinterRule {
  // Print at once when ready, else ask once; the worksheet goes on either way.
  Worksheet,
  // As Worksheet, but the pointer is shown for the question (the main menu hid it), and when
  // the answer is no it is hidden again and the desktop repainted.
  BlankForm,
};

// True when printing may start now: the printer is ready, or the user made it ready and
// answered Ready to "Turn on or enable printer ". The question shows the printer's reason for
// not being ready under its text; after Ready, a printer still not ready is explained in a
// message box.
bool EnsurePrinterReady(int pointerColumn, PrinterRule rule = PrinterRule::Worksheet);

}  // namespace ohmara
