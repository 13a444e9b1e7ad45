#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// Where report lines go: a printer job, a report file, a string in tests. Every line ends with
// carriage return and line feed. Codes below 32 in a text (code 0 of a record text never typed
// into) go out as blanks: they would corrupt a text file and are control codes to a printer.
class ReportSink {
 public:
  virtual ~ReportSink() = default;

  void Write(std::string_view text);
  void EndLine() { Append("\r\n"); }
  void Line(std::string_view text) {
    Write(text);
    EndLine();
  }
  void EmptyLines(int count) {
    for (int i = 0; i < count; ++i) EndLine();
  }

 protected:
  virtual void Append(std::string_view bytes) = 0;
};

// Collects the bytes in memory.
class StringSink : public ReportSink {
 public:
  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 protected:
  void Append(std::string_view bytes) override { text_.append(bytes); }

 private:
  std::string text_;
};

}  // namespace ohmara
