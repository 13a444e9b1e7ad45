#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// A printer job holds code page 437 bytes, in which codes below 32 and 127 inside a text (code 0
// of a record text never typed into, a symbol typed into a name) would be control codes: they go
// out as blanks. A report file is for people: UTF-8, every code shown as its screen glyph (code
// 0 as a blank).
enum class ReportEncoding { Printer, File };

// Where report lines go: a printer job, a report file, a string in tests. Every line ends with
// carriage return and line feed.
class ReportSink {
 public:
  explicit ReportSink(ReportEncoding encoding = ReportEncoding::Printer) : encoding_(encoding) {}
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
  // A line feed on its own, which Write would turn into a blank: the dual-rate cost field form
  // ends with one so that its 65 lines advance the paper a whole page.
  void LineFeed() { Append("\n"); }

 protected:
  virtual void Append(std::string_view bytes) = 0;

 private:
  ReportEncoding encoding_;
};

// Collects the bytes in memory.
class StringSink : public ReportSink {
 public:
  using ReportSink::ReportSink;
  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 protected:
  void Append(std::string_view bytes) override { text_.append(bytes); }

 private:
  std::string text_;
};

}  // namespace ohmara
