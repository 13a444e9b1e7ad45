#include "reports/demand_report.h"

#include <cstdint>

#include "base/fixed_text.h"
#include "reports/demand_arithmetic.h"
#include "reports/demand_report_templates.h"
#include "reports/report_file.h"
#include "reports/report_page.h"

namespace ohmara {
namespace {

using demand::DemandReportVariant;
using demand::ReportPage;

// Record fields are packed: values go into templates as copies, never by reference.
template <typename T>
T Value(T field) {
  return field;
}

std::string_view HeatingLabel(const DemandWorksheet& w) {
  if (w.heatingWatts > w.coolingWatts) return "Heating";
  if (w.coolingWatts > w.heatingWatts) return "Cooling";
  if (w.heatingWatts > 1) return "Equal";
  return "No Load";
}

// Title, date and the "Prepared for" and "Prepared by" blocks side by side.
void WriteHeading(ReportPage& out, const DemandReportVariant& v, std::string_view title,
                  std::string_view rule, const AddressRecord& address, std::string_view date,
                  bool emptyLineAfterDate) {
  out.Line(title);
  out.Line(rule);
  if (v.printer) out.Line(demand::kBeforePrinterDate);
  out.Write(" ");  // the date starts in column 2
  out.Line(date);
  if (emptyLineAfterDate) out.Empty();
  std::string line(demand::kPreparedFor);
  demand::PadToColumn(line, demand::kPreparedByColumn);
  line += demand::kPreparedBy;
  out.Line(line);
  const char* forLines[] = {address.preparedFor1, address.preparedFor2, address.preparedFor3};
  const char* byLines[] = {address.preparedBy1, address.preparedBy2, address.preparedBy3};
  for (int i = 0; i < 3; ++i) {
    line = FormatText(demand::kAddressLine,
                      {std::string_view(forLines[i], AddressRecord::kLineLength)});
    demand::PadToColumn(line, demand::kPreparedByColumn);
    line += FormatText(demand::kAddressLine,
                       {std::string_view(byLines[i], AddressRecord::kLineLength)});
    out.Line(line);
  }
}

// A line whose first character is a blank or code 0 is left out; so is a project line that
// starts with "!".
void WriteProjectLines(ReportPage& out, const AddressRecord& address) {
  auto first = [](const char* line) { return static_cast<unsigned char>(line[0]); };
  if (first(address.project) > 33) out.Fill(demand::kProject, {TextOf(address.project)});
  if (first(address.comments) > 32) out.Fill(demand::kComments, {TextOf(address.comments)});
  if (first(address.reportedBy) > 32) out.Fill(demand::kReportedBy, {TextOf(address.reportedBy)});
}

void WriteMotorSchedule(ReportPage& out, const DemandReportVariant& v, const DemandWorksheet& w) {
  if (!v.printer) out.Empty(2);
  if (w.motorTotal <= 1) return;
  if (v.printer) out.Empty(2);
  out.Line(demand::kMotorTitle);
  out.Line(demand::kMotorRule);
  out.Empty();
  out.Line(demand::kMotorHeader);
  out.Line(demand::kMotorHeaderRule);
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    const DemandMotor& motor = w.motors[i];
    if (w.motorWatts[i] <= 1) continue;
    out.Fill(v.motorRow, {TextOf(motor.motorName), Value(motor.motorVolts), Value(motor.motorAmps),
                          Value(w.motorWatts[i])});
  }
}

// Two appliances to a line: the left one is followed by blanks up to the right column, the
// right one ends the line. Appliance 10 on the left stands on a line of its own.
void WriteApplianceSchedule(ReportPage& out, const DemandReportVariant& v,
                            const DemandWorksheet& w) {
  if (!v.printer) out.Empty(2);
  if (w.applianceTotal <= 1) return;
  if (v.printer) out.Empty(2);
  out.Line(v.applianceTitle);
  out.Line(demand::kApplianceRule);
  out.Empty();
  out.Line(demand::kApplianceHeader);
  out.Line(demand::kApplianceHeaderRule);
  bool left = true;
  for (int i = 0; i < DemandWorksheet::kAppliances; ++i) {
    const DemandAppliance& appliance = w.appliances[i];
    if (appliance.applianceWatts <= 1) continue;
    std::string entry = FormatText(demand::kApplianceEntry, {TextOf(appliance.applianceName),
                                                             Value(appliance.applianceWatts)});
    if (left && i == DemandWorksheet::kAppliances - 1) {
      out.Line(entry);
      if (!v.printer) out.Empty();
      left = false;
    } else if (left) {
      demand::PadToColumn(entry, demand::kRightApplianceColumn);
      out.Write(entry);
      left = false;
    } else {
      out.Line(entry);
      left = true;
    }
  }
  // The first line end completes a half-filled line.
  out.Empty(v.printer ? 2 : 1);
}

void WriteUserLoads(ReportPage& out, const DemandReportVariant& v, const DemandWorksheet& w) {
  if (!v.printer) out.Empty();
  if (w.userLoadTotal <= 1) return;
  if (v.printer) out.Empty(3);
  out.Line(demand::kUserLoadTitle);
  out.Line(demand::kUserLoadRule);
  out.Empty();
  out.Line(demand::kUserLoadHeader);
  out.Line(demand::kUserLoadHeaderRule);
  for (int i = 0; i < DemandWorksheet::kUserLoads; ++i) {
    const DemandUserLoad& load = w.userLoads[i];
    if (w.userLoadDemand[i] <= 1) continue;
    out.Fill(demand::kUserLoadRow, {TextOf(load.userLoadName), Value(load.userLoadWatts),
                                    Value(load.userLoadPercent), Value(w.userLoadDemand[i])});
  }
  out.Empty(3);
}

void WriteGeneralMethod(ReportPage& out, const DemandReportVariant& v, const DemandWorksheet& w,
                        const AddressRecord& address, std::string_view date) {
  out.Empty();
  WriteHeading(out, v, demand::kGeneralTitle, demand::kGeneralRule, address, date, false);
  out.Empty(2);
  out.Fill(demand::kSquareFootage, {Value(w.squareFeet), Value(w.squareFootVa)});
  out.Fill(demand::kSmallApplianceCircuits,
           {Value(w.smallApplianceCircuits), Value(w.smallApplianceVa)});
  out.Fill(demand::kLaundryCircuits, {Value(w.laundryCircuits), Value(w.laundryVa)});
  out.Empty(2);
  out.Fill(demand::kLightingFirst, {Value(w.lightingFirst)});
  out.Fill(demand::kLightingNext, {Value(w.lightingNext)});
  out.Fill(demand::kLightingRemainder, {Value(w.lightingRemainder)});
  out.Empty();
  out.Fill(demand::kNetLighting, {Value(w.netLighting)});
  out.Empty(2);
  out.Fill(demand::kLargerHeatCool, {HeatingLabel(w), Value(w.largerHeatCool)});
  if (w.dryerWatts > 1) out.Fill(demand::kDryer, {Value(w.dryerWatts), Value(w.dryerDemand)});
  if (w.cookingDemand > 1) {
    out.Fill(v.cookingUnits, {Value(w.cookingUnitWatts[0]), Value(w.cookingUnitWatts[1]),
                              Value(w.cookingUnitWatts[2]), Value(w.cookingDemand)});
  }
  WriteMotorSchedule(out, v, w);
  WriteApplianceSchedule(out, v, w);
  if (!v.printer || w.fixedApplianceDemand > 1) {
    out.Empty();
    out.Fill(demand::kFixedApplianceTotal, {Value(w.fixedApplianceDemand)});
  }
  // The printer keeps the closing lines off the foot of a nearly full page.
  if (v.printer && out.counter() >= 52) out.FillPage();
  if (!v.printer || w.largestMotorDemand > 1) out.Empty();
  if (w.largestMotorDemand > 1) out.Fill(demand::kLargestMotor, {Value(w.largestMotorDemand)});
  if (v.printer && out.counter() > 50) out.FillPage();
  WriteUserLoads(out, v, w);
  if (v.printer) {
    if (out.counter() >= 52 && out.counter() <= 64) out.FillPage();
    out.Empty(3);
  }
  out.Line(demand::kSystemVoltage);
  out.Empty();
  out.Fill(demand::kGeneralWatts, {Value(w.generalDemandWatts)});
  out.Empty();
  out.Fill(demand::kGeneralKw, {Value(w.demandKw)});
  out.Empty();
  out.Fill(demand::kGeneralAmps, {Value(w.generalAmps)});
  if (v.printer) {
    out.Empty();
    WriteProjectLines(out, address);
    out.FillPage();
  } else {
    out.Empty(5);
  }
}

void WriteOptionalMethod(ReportPage& out, const DemandReportVariant& v, const DemandWorksheet& w,
                         const AddressRecord& address, std::string_view date) {
  if (v.printer) out.Empty();
  WriteHeading(out, v, demand::kOptionalTitle, demand::kOptionalRule, address, date, !v.printer);
  out.Empty(2);
  out.Fill(v.squareFootLoad, {Value(w.squareFootVa)});
  out.Fill(v.smallApplianceLoad, {Value(w.smallApplianceVa)});
  out.Fill(v.laundryLoad, {Value(w.laundryVa)});
  for (int i = 0; i < DemandWorksheet::kCookingUnits; ++i) {
    if (w.cookingUnitWatts[i] > 1) {
      out.Fill(demand::kCookingUnitLoads[i], {Value(w.cookingUnitWatts[i])});
    }
  }
  out.Fill(demand::kDryerLoad, {Value(w.dryerWatts)});
  out.Fill(demand::kMotorLoad, {Value(w.motorTotal)});
  out.Fill(demand::kApplianceLoad, {Value(w.applianceTotal)});
  if (w.userLoadTotal > 1) out.Fill(v.userLoad, {Value(w.userLoadTotal)});
  out.Line(demand::kOtherLoadRule);
  out.Fill(demand::kTotalOtherLoad, {Value(w.otherLoad)});
  out.Empty(4);
  if (w.otherLoad < 10000) {
    out.Fill(demand::kFirstPart, {Value(w.otherLoad)});
  } else {
    out.Line(demand::kFirstPartFull);
    const std::int32_t remainder = demand::Narrow(std::int64_t{w.calculatedOtherLoad} - 10000);
    out.Fill(demand::kRemainderPart, {remainder});
  }
  out.Line(demand::kTotalRule);
  out.Fill(demand::kCalculatedOtherLoad, {Value(w.calculatedOtherLoad)});
  out.Empty(2);
  out.Fill(demand::kLargerHeatAc, {Value(w.optionalHeatCool)});
  out.Line(demand::kTotalRule);
  out.Fill(demand::kTotalLoad, {Value(w.optionalTotal)});
  out.Empty(8);
  out.Fill(v.optionalAmps, {Value(w.optionalAmps)});
  out.Empty(2);
  WriteProjectLines(out, address);
  if (v.printer) out.FillPage();
}

void WriteReport(ReportSink& sink, const DemandReportVariant& v, const DemandWorksheet& w,
                 const AddressRecord& address, std::string_view date) {
  ReportPage out(sink);
  WriteGeneralMethod(out, v, w, address, date);
  WriteOptionalMethod(out, v, w, address, date);
}

}  // namespace

void PrintDemandReport(ReportSink& printer, const DemandWorksheet& worksheet,
                       const AddressRecord& address, std::string_view date) {
  WriteReport(printer, demand::kPrinterVariant, worksheet, address, date);
}

void WriteDemandReport(ReportSink& file, const DemandWorksheet& worksheet,
                       const AddressRecord& address, std::string_view date) {
  WriteReport(file, demand::kDiskVariant, worksheet, address, date);
}

std::string WriteDemandReportFile(const std::string& path, const DemandWorksheet& worksheet,
                                  const AddressRecord& address, std::string_view date) {
  StringSink report(ReportEncoding::File);
  WriteDemandReport(report, worksheet, address, date);
  return WriteReportFile(path, report.text());
}

}  // namespace ohmara
