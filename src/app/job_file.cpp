#include "app/job_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/run_state.h"
#include "base/file_replace.h"

namespace ohmara {
namespace {

JobInUse& State() { return CurrentRunState().job; }

// The run's inputs as compared for unsaved changes: the reports' clean-up of names that were
// never typed into (code 0 to blanks) is no change of the user's.
std::string ComparableInputs() {
  auto sheets = RunJobWorksheets();
  BlankUntypedTexts(*sheets);
  return JobDocumentText(*sheets);
}

// Anything larger than this is not a job the program wrote.
constexpr std::streamoff kLargestJob = 4 * 1024 * 1024;

}  // namespace

std::unique_ptr<JobWorksheets> RunJobWorksheets() {
  auto sheets = std::make_unique<JobWorksheets>();
  const RunState& run = CurrentRunState();
  sheets->address = run.address;
  sheets->demand = run.demand;
  sheets->single = run.singleRate;
  sheets->singleState = run.singleRateState;
  sheets->dual = run.dualRate;
  sheets->dualState = run.dualRateState;
  sheets->circuits = run.circuitDirectory;
  sheets->crossCheck = run.crossCheck;
  // A worksheet not yet opened in this run holds no defaults; the job gives it its opening
  // state, as opening it would.
  SetDemandDefaults(sheets->demand);
  SetCostDefaults(sheets->single, sheets->singleState);
  SetCostDefaults(sheets->dual, sheets->dualState);
  StoreDefaultsOnFirstVisit(sheets->circuits);
  return sheets;
}

std::string SaveJob(const std::string& path) {
  const std::string error = ReplaceFile(path, JobDocumentText(*RunJobWorksheets()));
  if (!error.empty()) return error;
  State().path = path;
  State().savedText = ComparableInputs();
  return {};
}

std::string OpenJob(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": cannot be read (" + std::strerror(errno) + ")";
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kLargestJob) return path + ": too large for a job file";
  in.seekg(0);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return path + ": cannot be read";

  auto sheets = std::make_unique<JobWorksheets>();
  const std::string error = StoreJobDocument(text, *sheets);
  if (!error.empty()) return path + ": " + error;

  RunState& run = CurrentRunState();
  if (sheets->held.address) run.address = sheets->address;
  run.demand = sheets->demand;
  run.singleRate = sheets->single;
  run.singleRateState = sheets->singleState;
  run.dualRate = sheets->dual;
  run.dualRateState = sheets->dualState;
  run.circuitDirectory = sheets->circuits;
  run.crossCheck = sheets->crossCheck;
  State().path = path;
  State().savedText = ComparableInputs();
  return {};
}

const std::string& JobFileInUse() { return State().path; }

bool JobHasUnsavedChanges() {
  return !State().path.empty() && ComparableInputs() != State().savedText;
}

void ForgetJobFile() { State() = {}; }

}  // namespace ohmara
