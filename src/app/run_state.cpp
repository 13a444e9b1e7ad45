#include "app/run_state.h"

#include "base/fatal.h"

namespace ohmara {
namespace {

RunState* currentRun = nullptr;

}  // namespace

RunState& CurrentRunState() {
  if (currentRun == nullptr) Fatal("The run state has not been made");
  return *currentRun;
}

CurrentRun::CurrentRun(RunState& run) : previous_(currentRun) { currentRun = &run; }

CurrentRun::~CurrentRun() { currentRun = previous_; }

}  // namespace ohmara
