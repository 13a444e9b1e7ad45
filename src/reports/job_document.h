#pragma once

#include <string>
#include <string_view>

#include "records/address_record.h"
#include "records/circuit_directory.h"
#include "records/cross_check_inputs.h"
#include "records/demand_worksheet.h"
#include "records/dual_rate_worksheet.h"
#include "records/record_field.h"
#include "records/single_rate_worksheet.h"

namespace ohmara {

// A job: the address lines and the inputs of the four worksheets as one JSON document, the
// document ohmara-report reads and the program saves and opens. Every key is optional; an absent
// one keeps the worksheet's opening state.

// The optional top-level key naming the document's format and version.
inline constexpr const char* kJobFormatKey = "format";
inline constexpr const char* kJobFormat = "ohmara-job/1";

// Which sections a document held.
struct JobSections {
  bool address = false;
  bool demand = false;
  bool singleRate = false;
  bool dualRate = false;
  bool circuits = false;
  bool crossCheck = false;
};

// Everything a freshly started program holds after each worksheet's first opening (the address
// lines blank), and then what a document stored over it.
struct JobWorksheets {
  AddressRecord address{};
  DemandRunState demand{};
  SingleRateWorksheet single{};
  SingleRateRunState singleState{};
  DualRateWorksheet dual{};
  DualRateRunState dualState{};
  CircuitDirectoryRun circuits{};
  CrossCheckInputs crossCheck{};  // the code cross-check's inputs beside the demand worksheet
  JobSections held;

  JobWorksheets();
};

// Stores a whole document as a user typing the values would: texts padded or cut to their
// width, numbers converted to the field's type, refused when their plain decimal form is wider
// than the field or their value beyond the field's type. Gives an empty text on success, else
// a message naming the key (and the line, for text that is not JSON); on failure the worksheets
// hold a partial document and must be thrown away.
std::string StoreJobDocument(std::string_view text, JobWorksheets& sheets);

// The job as a document: the format key, the address lines, and every worksheet input that
// differs from the opening state, one key to a line. Reading it back into fresh worksheets gives
// the same inputs.
std::string JobDocumentText(const JobWorksheets& sheets);

// Turns code 0 in every text input into a blank, as the reports' name clean-up does: a text
// never typed into and a blank one then compare equal.
void BlankUntypedTexts(JobWorksheets& sheets);

// The record as a JSON object under the field names, computed values included: schedule rows as
// arrays of objects, texts exactly as stored (code 0 as \u0000), currency as its exact decimal
// value, floating values with enough digits to read back the same value.
std::string RecordJson(const unsigned char* record, const RecordFields& fields);

// One section of a document: its key and its record's field table.
struct JobSection {
  const char* key;
  const RecordFields& (*fields)();
};
inline constexpr JobSection kJobSections[] = {
    {"address", AddressRecordFields},          {"demand", DemandWorksheetFields},
    {"singleRate", SingleRateWorksheetFields}, {"dualRate", DualRateWorksheetFields},
    {"circuits", CircuitDirectoryFields},      {"crossCheck", CrossCheckInputsFields},
};

// A check box kept as true or false in a document rather than as 1 or 0.
bool IsTruthField(std::string_view sectionKey, std::string_view fieldName);

}  // namespace ohmara
