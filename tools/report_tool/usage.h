#pragma once

#include <string>

#include "reports/job_schema.h"

namespace ohmara {

inline constexpr const char* kReportToolUsageHead =
    R"(Usage: ohmara-report KIND [--date MM-DD-YYYY] [--passes N] [--input FILE] [--pdf FILE]
       ohmara-report --schema

Reads one worksheet document (JSON) from FILE or standard input, stores its values as a user
typing them into a freshly started Ohmara would, runs the worksheet's calculation N times
(default 1) and writes the chosen output to standard output.

KIND
  demand-file  demand-printer   the dwelling demand report, as a report file or as printed
  single-file  single-printer   the single-rate cost report
  dual-file    dual-printer     the dual-rate cost report
  panel-printer                 the printed circuit directory
  job-printer                   every worksheet the document holds, printed as one job
                                (demand, single rate, dual rate, circuit directory; a cost
                                report without a row is left out with a note)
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
  --pdf FILE         with a printer kind: write the pages to FILE as a PDF (Letter, as the
                     program's pdf: printer makes them) instead of the bytes on standard output
  --schema           print the document's JSON Schema (draft 2020-12)
  --help             show this text

The document (a job file as the program saves it): a JSON object; every key is optional, an
absent one keeps the worksheet's opening state, lists fill from the first entry. Its optional
"format" key must be "ohmara-job/1". Texts are padded or cut to their width; a number must
fit its field's width in characters as typed (its plain decimal form: 2e9 takes 10) and its
type. "crossCheck" holds the code cross-check's inputs: evseWatts (each charger's nameplate
watts), heatPumpVa (the heat pump compressor's volt-amperes, 0 for none) and
supplementaryHeatWithCompressor (whether the backup heat, the demand section's heatingWatts,
can run with the compressor); only the crosscheck kinds use them. Each key with its type,
width and range:
)";

inline constexpr const char* kReportToolUsageTail = R"(
Exit status
  0  the output was written
  1  the output could not be written (a full disk, a closed pipe)
  2  bad input (bad JSON, an unknown key, a wrong type, a number the field cannot hold, a
     character outside code page 437, a bad option); nothing is written to standard output
     and standard error names the key
  3  a cost printer report with no row to report: the program would show its empty-report
     window instead of printing (for job-printer: nothing at all to print); nothing is written
)";

inline std::string ReportToolUsage() {
  return kReportToolUsageHead + JobKeysText() + kReportToolUsageTail;
}

}  // namespace ohmara
