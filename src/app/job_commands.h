#pragma once

#include <string>

namespace ohmara {

// "Save job" and "Open job", as the main menu and every worksheet offer them.

// Saves to the job file in use without asking; without one, asks for a name (".json" by
// default) with the report file-name entry, its rules and its overwrite question.
void RunSaveJob();

// Offers to save the job in use when it has unsaved changes, then asks for a name and opens that
// job; a job that cannot be opened changes nothing and the
// message names the key. Gives true when the worksheets changed, so the caller redraws.
bool RunOpenJob();

// Opens the job named on the command line, showing why when it cannot be opened.
void OpenJobAtStart(const std::string& path);

// Before the program ends: with a job file in use and changes not saved, asks whether to save
// them. Gives false when the user chose to stay (Cancel, Escape, or a save that failed).
bool MayLeaveWithJob();

// The status line's label for the job in use: its file name ("" without one).
std::string JobStatusLabel();

}  // namespace ohmara
