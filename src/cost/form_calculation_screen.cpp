#include "cost/form_calculation_screen.h"

#include "platform/forms.h"
#include "platform/kit.h"
#include "shell/run_state.h"

namespace ohmara {

void FormCalculationScreen::RedrawForm() { ohmara::RedrawForm(); }

void FormCalculationScreen::RedrawField(int field) { ohmara::RedrawField(field); }

void FormCalculationScreen::ShowHelpScreen(int screen) {
  ohmara::ShowHelpScreen(screen, TheHelpFileRecord());
  RunHelpViewer();
}

}  // namespace ohmara
