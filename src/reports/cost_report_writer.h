#pragma once

#include <initializer_list>
#include <string_view>

#include "base/template.h"
#include "records/address_record.h"
#include "reports/report_sink.h"

namespace ohmara {

// What a printer report did. Nothing is printed when no row costs more than a cent; the caller
// then shows the empty-report window.
enum class PrintOutcome { Printed, EmptyReport };

// Lines of a cost report, counted so a printed report can be filled to its page.
class CostReportWriter {
 public:
  static constexpr int kPageLines = 66;

  explicit CostReportWriter(ReportSink& sink) : sink_(sink) {}

  void Line(std::string_view text) {
    sink_.Line(text);
    ++lines_;
  }
  void EmptyLines(int count) {
    sink_.EmptyLines(count);
    lines_ += count;
  }
  void Fill(std::string_view tmpl, std::initializer_list<TemplateValue> values) {
    FormatWithTemplate(sink_, tmpl, values);
    ++lines_;
  }
  // Empty lines up to the end of the page (every cost report fits on one).
  void FillPage() {
    if (lines_ < kPageLines) EmptyLines(kPageLines - lines_);
  }

 private:
  ReportSink& sink_;
  int lines_ = 0;
};

// Lines 3 to 7 of every cost report: the date after the given indent, then the prepared-for and
// prepared-by columns.
void WriteCostReportHeading(CostReportWriter& out, std::string_view dateIndent,
                            std::string_view date, const AddressRecord& address);

}  // namespace ohmara
