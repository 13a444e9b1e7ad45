#include "records/address_record.h"

#include "records/record_field_builder.h"

namespace ohmara {

const RecordFields& AddressRecordFields() {
  static const RecordFields fields = [] {
    using A = AddressRecord;
    FieldTable<A> f;
    f.Add("preparedFor1", &A::preparedFor1);
    f.Add("preparedFor2", &A::preparedFor2);
    f.Add("preparedFor3", &A::preparedFor3);
    f.Add("project", &A::project);
    f.Add("comments", &A::comments);
    f.Add("reportedBy", &A::reportedBy);
    f.Add("preparedBy1", &A::preparedBy1);
    f.Add("preparedBy2", &A::preparedBy2);
    f.Add("preparedBy3", &A::preparedBy3);
    return f.Take();
  }();
  return fields;
}

}  // namespace ohmara
