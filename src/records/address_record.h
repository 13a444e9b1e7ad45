#pragma once

#include <cstddef>

#include "records/record_field.h"

namespace ohmara {

// The nine heading lines every report prints, edited on the address screen and kept in
// homevolt.cfg. At program start every byte is code 0.
#pragma pack(push, 1)
struct AddressRecord {
  static constexpr std::size_t kLineLength = 35;
  static constexpr int kLineCount = 9;

  char preparedFor1[kLineLength];
  char preparedFor2[kLineLength];
  char preparedFor3[kLineLength];
  char project[kLineLength];
  char comments[kLineLength];
  char reportedBy[kLineLength];
  char preparedBy1[kLineLength];
  char preparedBy2[kLineLength];
  char preparedBy3[kLineLength];

  // The lines in record order, line 1 first. Each line is reached through its own member, so
  // indexing never walks from one array into the next.
  char* Line(int index) { return this->*kLines[index]; }
  const char* Line(int index) const { return this->*kLines[index]; }

 private:
  using LineMember = char (AddressRecord::*)[kLineLength];
  static constexpr LineMember kLines[kLineCount] = {
      &AddressRecord::preparedFor1, &AddressRecord::preparedFor2, &AddressRecord::preparedFor3,
      &AddressRecord::project,      &AddressRecord::comments,     &AddressRecord::reportedBy,
      &AddressRecord::preparedBy1,  &AddressRecord::preparedBy2,  &AddressRecord::preparedBy3};
};
#pragma pack(pop)

static_assert(sizeof(AddressRecord) == 315);
static_assert(offsetof(AddressRecord, preparedFor2) == 35);
static_assert(offsetof(AddressRecord, preparedFor3) == 70);
static_assert(offsetof(AddressRecord, project) == 105);
static_assert(offsetof(AddressRecord, comments) == 140);
static_assert(offsetof(AddressRecord, reportedBy) == 175);
static_assert(offsetof(AddressRecord, preparedBy1) == 210);
static_assert(offsetof(AddressRecord, preparedBy2) == 245);
static_assert(offsetof(AddressRecord, preparedBy3) == 280);

// The fields as forms and the report tool name them.
const RecordFields& AddressRecordFields();

}  // namespace ohmara
