#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/template.h"
#include "reports/report_sink.h"

namespace ohmara::demand {

// Report lines into a sink, counting the lines of the current 66-line page so that the printer
// variant can pad to page ends (the disk variant just ignores the count).
class ReportPage {
 public:
  static constexpr int kPageLines = 66;

  explicit ReportPage(ReportSink& sink) : sink_(sink) {}

  // Text that stays on the current line.
  void Write(std::string_view text) { sink_.Write(text); }
  // Ends the current line; on a line with nothing written, an empty line.
  void End() {
    sink_.EndLine();
    if (++counter_ == kPageLines) counter_ = 0;
  }
  void Line(std::string_view text) {
    Write(text);
    End();
  }
  void Fill(std::string_view tmpl, std::initializer_list<TemplateValue> values) {
    Line(FormatText(tmpl, values));
  }
  void Empty(int count = 1) {
    for (int i = 0; i < count; ++i) End();
  }
  // Empty lines up to the end of the current page; none at a page start.
  void FillPage() {
    if (counter_ != 0) Empty(kPageLines - counter_);
  }

  // Lines printed on the current page.
  int counter() const { return counter_; }

 private:
  ReportSink& sink_;
  int counter_ = 0;
};

// Pads a line with blanks so that the next character lands in this column (counted from 1).
inline void PadToColumn(std::string& line, std::size_t column) {
  if (line.size() + 1 < column) line.append(column - 1 - line.size(), ' ');
}

}  // namespace ohmara::demand
