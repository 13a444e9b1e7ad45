#pragma once

namespace ohmara {

inline constexpr const char* kReportToolUsage =
    R"(Usage: ohmara-report KIND [--date MM-DD-YYYY] [--passes N] [--input FILE]

Reads one worksheet document (JSON) from FILE or standard input, stores its values as a user
typing them into a freshly started Ohmara would, runs the worksheet's calculation N times
(default 1) and writes the chosen output to standard output.

KIND
  demand-file  demand-printer   the dwelling demand report, as a report file or as printed
  single-file  single-printer   the single-rate cost report
  dual-file    dual-printer     the dual-rate cost report
  panel-printer                 the printed circuit directory
  form-demand  form-single  form-dual  form-panel  form-proposal
                                a blank field form, as printed
  demand-json  single-json  dual-json  panel-json
                                the whole worksheet record after the calculation
  crosscheck-file  crosscheck-printer
                                the code cross-check (2023 edition) of the demand worksheet:
                                the worksheet's two results beside the standard and optional
                                methods of that edition, each line with its code section
  crosscheck-json               the same figures as JSON numbers, each line with its section

Printer kinds write exactly the bytes the printer gets (code page 437, CR LF line ends, 66-line
pages made by padding, no form feeds). File kinds write what the report file holds (UTF-8, CR
LF line ends).

Options
  --date MM-DD-YYYY  the date the reports print (default: today)
  --passes N         how many times the calculation runs first (default 1)
  --input FILE       read the document from FILE instead of standard input
  --help             show this text

The document (every key optional; an absent one keeps the worksheet's opening state; rows and
lists fill from the first):
  "address":    preparedFor1..3, project, comments, reportedBy, preparedBy1..3 (texts)
  "demand":     squareFeet, smallApplianceCircuits, laundryCircuits, heatingWatts,
                electricHeat, fourOrMoreUnits, coolingWatts, dryerWatts (numbers),
                cookingUnitWatts (up to 3 numbers), motors (up to 10 {name, volts, amps}),
                appliances (up to 10 {name, watts}),
                userLoads (up to 3 {name, watts, percent})
  "crossCheck": evseWatts (up to 4 numbers: each charger's nameplate watts),
                heatPumpVa (the heat pump compressor's volt-amperes, 0 for none),
                supplementaryHeatWithCompressor (true or false: the backup heat, which is the
                demand section's heatingWatts, can run with the compressor); only the
                crosscheck kinds use it
  "singleRate": centsPerKwh, billingDays, rows (up to 8 {unitName, volts, amps, watts,
                hoursOnPerDay, daysOnPerMonth, hoursOnPerMonth})
  "dualRate":   rateACents, rateBCents, billingDays, rows (up to 8 {unitName, volts, amps,
                watts, rateAHours, rateBHours, rateADays, rateBDays})
  "circuits":   panelName, amps, volts, phase, wire (texts), circuitCount (number),
                descriptions (up to 40 texts)
Texts are padded or cut to their field's width; a number must fit its field's width in
characters and its type.

Exit status
  0  the output was written
  2  bad input (bad JSON, an unknown key, a wrong type, a number the field cannot hold, a
     character outside code page 437, a bad option); nothing is written to standard output
     and standard error names the key
  3  a cost printer report with no row to report: the program would show its empty-report
     window instead of printing; nothing is written
)";

}  // namespace ohmara
