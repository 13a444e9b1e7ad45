#include "app/job_commands.h"

#include "app/dialogs.h"
#include "app/file_name_entry.h"
#include "app/job_file.h"
#include "app/notices.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr std::string_view kJobExtension = ".json";
// A dialog's prompt fits the screen with its frame and margins.
constexpr std::size_t kLongestPrompt = 74;
// A name typed but refused gets the page on file names; Escape and a full disk need none.
void ExplainRefusedName(const FileNameEntry& entry) {
  if (entry.valid || entry.name.empty()) return;
  ShowHelpScreen(kFileNameRulesPage, CurrentRunState().helpFile);
  RunHelpViewer();
}

void ShowProblem(const std::string& text) {
  ShowMessage(text.size() > kLongestPrompt ? text.substr(0, kLongestPrompt - 3) + "..." : text);
}

bool SaveAs(const std::string& path) {
  const std::string error = SaveJob(path);
  if (!error.empty()) {
    ShowProblem("Job not saved: " + error);
    return false;
  }
  ShowBriefNotice(" Job saved", NoticeKey::Consume);
  return true;
}

}  // namespace

void RunSaveJob() {
  if (!JobFileInUse().empty()) {
    SaveAs(JobFileInUse());
    return;
  }
  const FileNameEntry entry = EnterFileName(kJobExtension, FileNameUse::Write);
  ExplainRefusedName(entry);
  if (entry.valid && !entry.abandoned) SaveAs(entry.name);
}

bool RunOpenJob() {
  // The job in use would lose what was typed since it was saved.
  if (!MayLeaveWithJob()) return false;
  const FileNameEntry entry = EnterFileName(kJobExtension, FileNameUse::Read);
  ExplainRefusedName(entry);
  if (!entry.valid) return false;
  const std::string error = OpenJob(entry.name);
  if (!error.empty()) {
    ShowProblem(error);
    return false;
  }
  ShowBriefNotice(" Job opened", NoticeKey::Consume);
  return true;
}

void OpenJobAtStart(const std::string& path) {
  const std::string error = OpenJob(path);
  if (!error.empty()) ShowProblem(error);
}

bool MayLeaveWithJob() {
  if (!JobHasUnsavedChanges()) return true;
  ShowMouse();
  const int answer =
      ShowDialog(0, 0, kDialogBoxAttribute, kDialogButtonAttribute,
                 "Save the changes to the job first?", "Save", 'S', "Discard", 'D', "Cancel", 'C');
  if (answer == 2) return true;
  if (answer != 1) return false;
  return SaveAs(JobFileInUse());
}

std::string JobStatusLabel() {
  const std::string& path = JobFileInUse();
  return path.substr(path.find_last_of('/') + 1);  // the folder would crowd out the name
}

}  // namespace ohmara
