// The form operations as the application calls them, acting on the current kit.
#include "kit/forms/form_manager.h"
#include "kit/forms/forms.h"

namespace ohmara {
namespace {

FormManager& Forms() { return CurrentWindowKit().Forms(); }

}  // namespace

void WindowKit::InitForms() { Forms().Init(capacities_.formFields); }

FormManager& WindowKit::Forms() {
  if (!forms_) forms_ = std::make_unique<FormManager>(*this);
  SetFormClient(forms_.get());
  return static_cast<FormManager&>(*forms_);
}

void InitForms() { CurrentWindowKit().InitForms(); }
void SetFormBuffer(std::span<std::byte> record) { Forms().SetFormBuffer(record); }
void LoadForm(std::string_view fileName, int number, int window) {
  Forms().LoadForm(fileName, number, window);
}
void RedrawForm() { Forms().RedrawForm(); }
void RedrawField(int field) { Forms().RedrawField(field); }
void SetFieldEnabled(int field, int enabled) { Forms().SetFieldEnabled(field, enabled); }
int LastFormField() { return Forms().LastField(); }
int ActiveFormField() { return Forms().ActiveField(); }
void SetFormList(int list, std::vector<std::string> rows) {
  Forms().SetList(list, std::move(rows));
}
void RegisterFieldMask(int dataType, std::string_view mask) {
  Forms().RegisterMask(dataType, mask);
}

}  // namespace ohmara
