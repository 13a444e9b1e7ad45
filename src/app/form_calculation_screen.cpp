#include "app/form_calculation_screen.h"

#include "app/run_state.h"
#include "app/stored_screens.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"

namespace ohmara {

void FormCalculationScreen::RedrawForm() { ohmara::RedrawForm(); }

void FormCalculationScreen::RedrawField(int field) { ohmara::RedrawField(field); }

void FormCalculationScreen::ShowHelpScreen(int screen) { ShowHelpPage(screen); }

}  // namespace ohmara
