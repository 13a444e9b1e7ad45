#include "records/address_record.h"

namespace ohmara {

const RecordFields& AddressRecordFields() {
  static const RecordFields fields = [] {
    static constexpr const char* kNames[AddressRecord::kLineCount] = {
        "preparedFor1", "preparedFor2", "preparedFor3", "project",    "comments",
        "reportedBy",   "preparedBy1",  "preparedBy2",  "preparedBy3"};
    RecordFields list;
    for (int i = 0; i < AddressRecord::kLineCount; ++i) {
      constexpr std::size_t kLength = AddressRecord::kLineLength;
      list.push_back(MakeTextField(kNames[i], i * kLength, kLength));
    }
    return list;
  }();
  return fields;
}

}  // namespace ohmara
