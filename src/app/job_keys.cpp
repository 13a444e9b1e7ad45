#include "app/job_keys.h"

#include "app/job_commands.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"

namespace ohmara {

void DefineJobHotKeys() {
  DefineHotKey(kSaveJobHotKey, keys::CtrlLetter('S'));
  DefineHotKey(kOpenJobHotKey, keys::CtrlLetter('O'));
  DefineHotKey(kSaveJobFunctionKey, keys::ShiftF(9));
  DefineHotKey(kOpenJobFunctionKey, keys::ShiftF(10));
}

bool HandleJobHotKey(int id) {
  switch (id) {
    case kSaveJobHotKey:
    case kSaveJobFunctionKey:
      RunSaveJob();
      return true;
    case kOpenJobHotKey:
    case kOpenJobFunctionKey:
      // The forms show the run's records: the same memory now holds the job.
      if (RunOpenJob()) RedrawForm();
      return true;
    default:
      return false;
  }
}

}  // namespace ohmara
