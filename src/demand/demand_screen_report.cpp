#include "demand/demand_screen_report.h"

#include <string>
#include <string_view>

#include "app/run_state.h"
#include "base/fixed_text.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr std::string_view kNumber = "######,";
constexpr std::string_view kRule =
    "_____________________________________________________________________ ";

// Record fields are packed: values go into templates as copies, never by reference.
template <typename T>
T Value(T field) {
  return field;
}

// Labels black on cyan, values bright white on cyan.
void Labels() { SetWindowColour(MakeAttribute(0, 3)); }
void Values() { SetWindowColour(MakeAttribute(15, 3)); }

void Line(std::string_view text = {}) { WindowPrintLine(text); }
void Text(std::string_view text) { WindowPrint(text); }
void Number(std::string_view tmpl, TemplateValue value) { WindowPrintUsing(tmpl, value); }

void TextAt(int row, int column, std::string_view text) {
  WindowLocate(row, column);
  Text(text);
}
void NumberAt(int row, int column, std::string_view tmpl, TemplateValue value) {
  WindowLocate(row, column);
  Number(tmpl, value);
}

// The window's own wording: two leading blanks where the printed report has none.
std::string_view HeatingLabel(const DemandWorksheet& w) {
  if (w.heatingWatts > w.coolingWatts) return "Heating";
  if (w.coolingWatts > w.heatingWatts) return "Cooling";
  if (w.heatingWatts > 1) return "  Equal";
  return "  None";
}

void FillPicture(const DemandWorksheet& w, const AddressRecord& a) {
  const std::string_view forLines[] = {TextOf(a.preparedFor1), TextOf(a.preparedFor2),
                                       TextOf(a.preparedFor3)};
  const std::string_view byLines[] = {TextOf(a.preparedBy1), TextOf(a.preparedBy2),
                                      TextOf(a.preparedBy3)};
  for (int i = 0; i < 3; ++i) {
    TextAt(5 + i, 3, forLines[i]);
    TextAt(5 + i, 42, byLines[i]);
  }
  NumberAt(11, 35, kNumber, Value(w.squareFeet));
  NumberAt(11, 62, kNumber, Value(w.squareFootVa));
  NumberAt(12, 44, "##", Value(w.smallApplianceCircuits));
  NumberAt(12, 62, kNumber, Value(w.smallApplianceVa));
  NumberAt(13, 36, "##", Value(w.laundryCircuits));
  NumberAt(13, 62, kNumber, Value(w.laundryVa));
  NumberAt(15, 70, kNumber, Value(w.lightingFirst));
  NumberAt(16, 70, kNumber, Value(w.lightingNext));
  NumberAt(17, 70, kNumber, Value(w.lightingRemainder));
  TextAt(18, 70, "=======");
  NumberAt(19, 70, kNumber, Value(w.netLighting));
  TextAt(21, 52, HeatingLabel(w));
  NumberAt(21, 70, kNumber, Value(w.largerHeatCool));
  NumberAt(22, 70, kNumber, Value(w.dryerDemand));
  NumberAt(22, 28, kNumber, Value(w.dryerWatts));
  NumberAt(23, 70, kNumber, Value(w.cookingDemand));
  for (int i = 0; i < 3; ++i) Line();
}

void MotorSchedule(const DemandWorksheet& w) {
  if (w.motorTotal <= 1) return;
  Line();
  Labels();
  Line();
  Line("                     Motor Schedule");
  Line();
  Line(" Motor            Volts         Amps         Watts");
  Line(" ~~~~~            ~~~~~         ~~~~         ~~~~~");
  Values();
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    if (w.motorWatts[i] <= 1) continue;
    const DemandMotor& m = w.motors[i];
    Text(" ");
    Text(TextOf(m.motorName));
    Number("          ### ", Value(m.motorVolts));
    Number("         ##.#", Value(m.motorAmps));
    Number("       ######,", Value(w.motorWatts[i]));
    Line();
  }
  Line(" ");
}

// Two appliances to a line; an odd last one is completed by the line that closes the block.
void ApplianceSchedule(const DemandWorksheet& w) {
  if (w.applianceTotal <= 1) return;
  Line(" ");
  Labels();
  Line();
  Line("                    Appliance Schedule");
  Line(" ");
  Line(" Appliance     Watts           Appliance     Watts");
  Line(" ~~~~~~~~~     ~~~~~           ~~~~~~~~~     ~~~~~");
  Values();
  bool left = true;
  for (const DemandAppliance& a : w.appliances) {
    if (a.applianceWatts <= 1) continue;
    Text(left ? " " : "          ");
    Text(TextOf(a.applianceName));
    Number("  ######, ", Value(a.applianceWatts));
    if (!left) Line();
    left = !left;
  }
  Line(" ");
}

void Totals(const DemandWorksheet& w) {
  if (w.fixedApplianceDemand > 1) {
    Line(" ");
    Labels();
    Line(kRule);
    Line();
    Text(" The Motor and fixed Appliance Demand Load total is =   ");
    Values();
    Number("             ######,", Value(w.fixedApplianceDemand));
    Line(" ");
    Line();
  }
  if (w.largestMotorDemand > 1) {
    Line();
    Labels();
    Text(" The Demand load for 25% of the largest motor is  =                ");
    Values();
    Number("  ######,", Value(w.largestMotorDemand));
    Line();
  }
}

void UserLoads(const DemandWorksheet& w) {
  if (w.userLoadTotal <= 1) return;
  Line();
  Labels();
  Line(kRule);
  Line();
  Line("                     User Defined Loads ");
  Line();
  Line(" Name          Watts          Percent");
  Line(" ~~~~          ~~~~~          ~~~~~~~");
  Values();
  for (int i = 0; i < DemandWorksheet::kUserLoads; ++i) {
    if (w.userLoadDemand[i] <= 1) continue;
    const DemandUserLoad& u = w.userLoads[i];
    Text(" ");
    Text(TextOf(u.userLoadName));
    Number("  ######,", Value(u.userLoadWatts));
    Number("       ######,", Value(u.userLoadPercent));
    Number("                                   ######,", Value(w.userLoadDemand[i]));
    Line();
  }
  Line();
}

// A label in black, its value in white, and the line ended with a blank.
void Result(std::string_view label, std::string_view tmpl, TemplateValue value) {
  Labels();
  Text(label);
  Values();
  Number(tmpl, value);
  Line(" ");
}

void GeneralResults(const DemandWorksheet& w) {
  Labels();
  Line(kRule);
  Line(" ");
  Text(" The Voltage of this system is:               120/240");
  Line(" ");
  Line(" ");
  Result(" The Computed Demand load in watts is:        ", kNumber, Value(w.generalDemandWatts));
  Line(" ");
  Result(" The Computed Demand load in KW is:           ", kNumber, Value(w.demandKw));
  Line(" ");
  Result(" The general method of calculation Amps is:   ", kNumber, Value(w.generalAmps));
}

void OptionalMethod(const DemandWorksheet& w) {
  Labels();
  Line(" ");
  Line(" ");
  Line(kRule);
  Line(" ");
  Line(" Optional method of calculation for a single dwelling unit:");
  Line(" ");
  Result(" Other load:                        ", kNumber, Value(w.otherLoad));
  const bool overTenThousand = w.otherLoad >= 10000;
  Labels();
  Text(" First 10,000 at 100%:            ");
  Values();
  if (overTenThousand) {
    Text("   10,000");
  } else {
    Number("  ######,", Value(w.otherLoad));
  }
  Line(" ");
  if (overTenThousand) {
    Result(" Remainder at 40%:                  ", kNumber, w.calculatedOtherLoad - 10000);
  }
  Result(" Calculated total of other load:    ", kNumber, Value(w.calculatedOtherLoad));
  Result(" Larger of heat or A/C:             ", kNumber, Value(w.optionalHeatCool));
  Line("                                    =======");
  Result(" Total load:                        ", kNumber, Value(w.optionalTotal));
  Result(" The optional method of calculation amps is:  ", kNumber, Value(w.optionalAmps));
  Line(" ");
}

}  // namespace

void ShowDemandReport(const DemandWorksheet& worksheet, const AddressRecord& address) {
  const int caller = CurrentWindow();
  const int report = NextFreeWindow();
  ShowHelpScreen(kDemandReportScreen, CurrentRunState().helpFile);
  // Without its picture there is no report window, and the text must not land in the
  // caller's form.
  if (LastLoadStatus() != 0 || report == 0 || TopWindow() != report) return;
  SetCurrentWindow(report);
  Values();
  FillPicture(worksheet, address);
  MotorSchedule(worksheet);
  ApplianceSchedule(worksheet);
  Totals(worksheet);
  UserLoads(worksheet);
  GeneralResults(worksheet);
  OptionalMethod(worksheet);
  MoveMouseTo(23, 80);
  RunHelpViewer();
  // The viewer closes a help page itself; a picture stored without the help-page mark stays.
  if (TopWindow() == report) CloseWindow(report);
  SetCurrentWindow(caller);
  MoveMouseTo(2, 1);
}

}  // namespace ohmara
