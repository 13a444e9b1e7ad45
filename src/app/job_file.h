#pragma once

#include <memory>
#include <string>

#include "reports/job_document.h"

namespace ohmara {

// The job file of the run: the address lines and the four worksheets of the run saved to, and
// opened from, one JSON document (the one ohmara-report reads).

// The run's records as a job.
std::unique_ptr<JobWorksheets> RunJobWorksheets();

// Writes the run's job to path with the replace-after-complete rule; the file in use becomes
// path. Gives an empty text on success, else what went wrong (the old file is left whole).
std::string SaveJob(const std::string& path);

// Reads path into fresh worksheets and, only when every value could be stored, puts them in
// place of the run's: every worksheet as after its first opening, then the job's values as
// typed. The address lines change only when the job holds them; homevolt.cfg is not touched.
// Gives an empty text on success, else a message naming the file and the key; then nothing
// has changed.
std::string OpenJob(const std::string& path);

// The job file in use: empty until a job is saved or opened.
const std::string& JobFileInUse();

// True when a job file is in use and the run's inputs differ from what it holds.
bool JobHasUnsavedChanges();

// Forgets the job file in use (for tests).
void ForgetJobFile();

}  // namespace ohmara
