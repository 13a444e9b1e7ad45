#include "demo_form.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/currency.h"
#include "kit/core/kit.h"
#include "kit/core/window_kit.h"
#include "kit/forms/form_manager.h"
#include "kit/forms/forms.h"

namespace ohmara {
namespace {

#pragma pack(push, 1)
struct DemoRecord {
  char customer[20];
  char phone[8];
  std::int16_t circuits;
  double amps;
  std::int64_t cost;  // currency
  std::int16_t gas;
  std::int16_t volts;  // 1: 120 V, 2: 240 V
  std::int16_t heat;   // row of the heating list
};
#pragma pack(pop)

static_assert(offsetof(DemoRecord, circuits) == 28);
static_assert(offsetof(DemoRecord, amps) == 30);
static_assert(offsetof(DemoRecord, cost) == 38);
static_assert(offsetof(DemoRecord, gas) == 46);
static_assert(offsetof(DemoRecord, volts) == 48);
static_assert(offsetof(DemoRecord, heat) == 50);

DemoRecord record{};

constexpr int kWindow = 4;
constexpr int kBox = 0x1F;
constexpr int kField = 0x70;
constexpr int kActive = 0x2F;
constexpr int kCost = 6;
constexpr int kTotal = 11;
constexpr int kClose = 12;

FieldRecord Field(int number, FieldKind kind, int row, int column, int width, int dataType,
                  std::size_t offset, std::size_t length, std::string_view caption = {},
                  char hot = 0) {
  FieldRecord f;
  f.fieldNumber = static_cast<std::int16_t>(number);
  f.fieldType = static_cast<std::int16_t>(kind);
  f.row = static_cast<std::int16_t>(row);
  f.column = static_cast<std::int16_t>(column);
  f.width = static_cast<std::int16_t>(width);
  f.dataType = static_cast<std::int16_t>(dataType);
  f.valueOffset = static_cast<std::int16_t>(offset);
  f.valueLength = static_cast<std::int16_t>(length);
  f.caption = std::string(caption);
  f.caption.resize(FieldRecord::kCaptionSize, ' ');
  f.hotLetter = static_cast<unsigned char>(hot);
  f.normalColour = kind == FieldKind::Edit ? kField : kBox;
  f.activeColour = kActive;
  f.enabled = 1;
  return f;
}

Form DemoForm() {
  Form form;
  auto& f = form.fields;
  f.push_back(Field(1, FieldKind::Edit, 2, 16, 20, 2, offsetof(DemoRecord, customer), 20));
  f.push_back(Field(2, FieldKind::Edit, 3, 16, 8, 14, offsetof(DemoRecord, phone), 8));
  f.push_back(Field(3, FieldKind::Edit, 4, 16, 4, 6, offsetof(DemoRecord, circuits), 2));
  f.push_back(Field(4, FieldKind::Edit, 5, 16, 8, 9, offsetof(DemoRecord, amps), 8));
  f.back().secondSize = 2;
  f.push_back(
      Field(5, FieldKind::CheckBox, 7, 3, 15, 6, offsetof(DemoRecord, gas), 2, "Gas service", 'G'));
  f.push_back(Field(kCost, FieldKind::Edit, 6, 16, 12, 10, offsetof(DemoRecord, cost), 8));
  f.back().secondSize = 2;
  f.back().enabled = 0;  // shown, never typed into
  f.push_back(
      Field(7, FieldKind::RadioButton, 8, 3, 9, 6, offsetof(DemoRecord, volts), 2, "120 V", '1'));
  f.back().group = 1;
  f.push_back(
      Field(8, FieldKind::RadioButton, 8, 15, 9, 6, offsetof(DemoRecord, volts), 2, "240 V", '2'));
  f.back().group = 1;
  f.push_back(Field(9, FieldKind::ListBox, 9, 3, 3, 6, offsetof(DemoRecord, heat), 2, "Heat", 'H'));
  f.back().group = 1;
  f.back().secondSize = 12;
  f.push_back(Field(kTotal, FieldKind::PushButton, 10, 32, 9, 6, 0, 0, "Total", 'T'));
  f.push_back(Field(kClose, FieldKind::PushButton, 12, 32, 9, 6, 0, 0, "Close", 'o'));
  return form;
}

void DrawLabels() {
  const std::string_view labels[] = {"Customer", "Phone", "Circuits", "Amps each", "Cost"};
  for (int i = 0; i < 5; ++i) {
    WindowLocate(2 + i, 3);
    WindowPrint(labels[i]);
  }
  WindowLocate(14, 3);
  WindowPrint("Tab, arrows, Alt+letters; Total computes");
}

void Total() {
  // A made-up rate: what the circuits would draw at 120 or 240 volts for a 30-day month.
  const double volts = record.volts == 2 ? 240 : 120;
  const double kwh = record.circuits * record.amps * volts * 24 * 30 / 1000;
  record.cost = Currency::FromDouble(kwh * 0.1375).units;
}

}  // namespace

std::string RunDemoForm() {
  HideMouse();
  OpenWindow(kWindow, 17, 58, kBox, 2, kShadowRightBelow, 0, 581);
  SetWindowTitle(kWindow, " A form bound to a record ", kTitleTopCentre);
  ShowWindow(kWindow, 0, 0, 0, 0);
  DrawLabels();
  SetFormList(1, {"Gas furnace", "Oil furnace", "Heat pump", "Baseboard", "Wood stove"});
  SetFormBuffer(record);
  CurrentWindowKit().Forms().LoadForm(DemoForm(), kWindow);
  RedrawForm();
  ShowMouse();
  for (;;) {
    const int event = GetEvent(kWaitEvent);
    if (event == kEventEscape || event == kEventRightButton) break;
    if (event != kEventButtonPressed) continue;
    if (LastFormField() == kClose) break;
    if (LastFormField() == kTotal) {
      Total();
      RedrawField(kCost);
    }
  }
  HideMouse();
  CloseWindow(kWindow);
  ShowMouse();
  std::string customer(record.customer, sizeof record.customer);
  customer.erase(customer.find_last_not_of(std::string_view(" \0", 2)) + 1);
  char text[96];
  std::snprintf(text, sizeof text, "The form holds \"%s\", %d circuits of %.2f A, cost %.2f.",
                customer.c_str(), record.circuits, record.amps, Currency{record.cost}.ToDouble());
  return text;
}

}  // namespace ohmara
