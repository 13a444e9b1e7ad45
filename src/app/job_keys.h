#pragma once

namespace ohmara {

// Save job and Open job inside every worksheet: Ctrl+S and Ctrl+O where the terminal passes
// them, Shift+F9 and Shift+F10 everywhere (keys no worksheet uses). Hot key ids above every
// worksheet's own.
inline constexpr int kSaveJobHotKey = 90;
inline constexpr int kOpenJobHotKey = 91;
inline constexpr int kSaveJobFunctionKey = 92;
inline constexpr int kOpenJobFunctionKey = 93;

// The ids DefineJobHotKeys gives the keys, so that a worksheet can undefine them on leaving.
inline constexpr int kJobHotKeys[] = {kSaveJobHotKey, kOpenJobHotKey, kSaveJobFunctionKey,
                                      kOpenJobFunctionKey};

void DefineJobHotKeys();

// Runs the job command of a job hot key and redraws the current form after an opened job.
// Gives false for any other id.
bool HandleJobHotKey(int id);

}  // namespace ohmara
