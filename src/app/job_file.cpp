#include "app/job_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/cost_records.h"
#include "app/run_state.h"
#include "base/file_replace.h"

namespace ohmara {
namespace {

struct JobFileState {
  std::string path;
  std::string savedText;  // the inputs as last saved or opened, to tell unsaved changes
};

JobFileState& State() {
  static JobFileState state;
  return state;
}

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
  sheets->address = TheAddressRecord();
  sheets->demand = DemandRun();
  sheets->single = TheSingleRateWorksheet();
  sheets->singleState = TheSingleRateRunState();
  sheets->dual = TheDualRateWorksheet();
  sheets->dualState = TheDualRateRunState();
  sheets->circuits = TheCircuitDirectoryRun();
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

  if (sheets->held.address) TheAddressRecord() = sheets->address;
  DemandRun() = sheets->demand;
  TheSingleRateWorksheet() = sheets->single;
  TheSingleRateRunState() = sheets->singleState;
  TheDualRateWorksheet() = sheets->dual;
  TheDualRateRunState() = sheets->dualState;
  TheCircuitDirectoryRun() = sheets->circuits;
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
