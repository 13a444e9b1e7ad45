// The demand worksheet's automatic calculation as the user meets it: after a change, the idle
// event recalculates, the whole form is redrawn from the record and the screen is presented.
#include <benchmark/benchmark.h>

#include <string>

#include "app/form_calculation_screen.h"
#include "app/notices.h"
#include "app/run_state.h"
#include "base/fixed_text.h"
#include "kit/core/kit.h"
#include "kit/core/window_kit.h"
#include "kit/forms/forms.h"
#include "kit/headless/headless_backend.h"
#include "records/demand_worksheet.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

const std::string kResources = std::string(OHMARA_BUILD_DIR) + "/resources/";

// Every schedule row in use, so that the calculation and the redraw do their full work.
void FillWorksheet(DemandWorksheet& w) {
  w.squareFeet = 2400;
  w.smallApplianceCircuits = 3;
  w.laundryCircuits = 1;
  w.heatingWatts = 12000;
  w.electricHeat = 1;
  w.coolingWatts = 5000;
  w.dryerWatts = 5500;
  w.cookingUnitWatts[0] = 9000;
  w.cookingUnitWatts[1] = 3000;
  w.cookingUnitWatts[2] = 4000;
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    StoreText(w.motors[i].motorName, "Motor");
    w.motors[i].motorVolts = 120;
    w.motors[i].motorAmps = 5.5f + static_cast<float>(i);
  }
  for (int i = 0; i < DemandWorksheet::kAppliances; ++i) {
    StoreText(w.appliances[i].applianceName, "Appliance");
    w.appliances[i].applianceWatts = 1000 + 100 * i;
  }
  for (DemandUserLoad& u : w.userLoads) {
    StoreText(u.userLoadName, "Load");
    u.userLoadWatts = 2000;
    u.userLoadPercent = 80;
  }
}

void BM_AutomaticRecalculationAndRedraw(benchmark::State& state) {
  HeadlessBackend backend;
  WindowKit kit(backend);
  CurrentKit current(kit);
  RunState run;
  CurrentRun currentRun(run);
  InitWindowArrays({.windows = 5,
                    .windowStack = 6,
                    .imageWords = 32001,
                    .workWords = 8192,
                    .menus = 10,
                    .menuItems = 7,
                    .formFields = 100});
  InitWindowManager();
  InitForms();
  CurrentRunState().helpFile.directory = kResources;
  const int window = NextFreeWindow();
  ShowHelpScreen(1, CurrentRunState().helpFile);
  const int screenStatus = LastLoadStatus();
  DemandWorksheet& w = CurrentRunState().demand.worksheet;
  FillWorksheet(w);
  SetFormBuffer(w);
  LoadForm(kResources + "HOMEVOLT.API", 1, window);
  if (screenStatus != 0 || LastLoadStatus() != 0) {
    state.SkipWithError("the support files are missing: build the resources first");
    return;
  }
  RedrawForm();
  ShowScreenNow();
  int change = 0;
  FormCalculationScreen screen;
  for (auto _ : state) {
    w.squareFeet = 2400 + (++change & 1);  // the user's change
    CalculateDemand(w, &screen);
    ShowScreenNow();
  }
  // The form really was drawn: the square footage stands in its field.
  if (backend.Text(3, 15, 6).find("240") == std::string::npos) state.SkipWithError("no form");
}
BENCHMARK(BM_AutomaticRecalculationAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ohmara
