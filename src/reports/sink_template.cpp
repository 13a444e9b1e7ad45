// The template formatter into a report sink. It lives in the report layer, apart from the
// formatter itself (template.cpp, a leaf every layer uses), because it needs the sinks.
#include "base/template.h"
#include "reports/report_sink.h"

namespace ohmara {

void FormatWithTemplate(ReportSink& sink, std::string_view tmpl,
                        std::span<const TemplateValue> values, bool endLine) {
  // One line buffer per thread, reused, so a report line costs no allocation once warm.
  thread_local std::string line;
  line.clear();
  FormatWithTemplate(line, tmpl, values);
  sink.Write(line);
  if (endLine) sink.EndLine();
}

void FormatWithTemplate(ReportSink& sink, std::string_view tmpl,
                        std::initializer_list<TemplateValue> values, bool endLine) {
  FormatWithTemplate(sink, tmpl, std::span<const TemplateValue>(values.begin(), values.size()),
                     endLine);
}

}  // namespace ohmara
