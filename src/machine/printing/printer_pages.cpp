#include "machine/printing/printer_pages.h"

#include "machine/printing/printer.h"

namespace ohmara {
namespace {

constexpr int kTabWidth = 8;

class LinePrinterHead {
 public:
  void Feed(unsigned char byte) {
    switch (byte) {
      case '\n':
        EndLine();
        ++line_;
        break;
      case '\r':
        column_ = 0;
        break;
      case '\f':
        if (line_ % kPrinterPageLines != 0 || !current_.empty()) {
          EndLine();
          line_ = (line_ / kPrinterPageLines + 1) * kPrinterPageLines;
        }
        break;
      case '\t':
        column_ = (column_ / kTabWidth + 1) * kTabWidth;
        break;
      case '\b':
        if (column_ > 0) --column_;
        break;
      default:
        if (byte >= 32 && byte != 127) Put(byte);
        break;
    }
  }

  std::vector<PrintedPage> Finish() {
    if (!current_.empty()) {
      EndLine();
      ++line_;
    }
    const int pageCount = (line_ + kPrinterPageLines - 1) / kPrinterPageLines;
    pages_.resize(pageCount, PrintedPage(kPrinterPageLines));
    return std::move(pages_);
  }

 private:
  void Put(unsigned char byte) {
    if (current_.size() <= column_) current_.resize(column_ + 1, ' ');
    current_[column_++] = static_cast<char>(byte);
  }

  void EndLine() {
    const auto end = current_.find_last_not_of(' ');
    current_.erase(end == std::string::npos ? 0 : end + 1);
    if (!current_.empty()) {
      const auto page = static_cast<std::size_t>(line_ / kPrinterPageLines);
      if (pages_.size() <= page) pages_.resize(page + 1, PrintedPage(kPrinterPageLines));
      pages_[page][line_ % kPrinterPageLines] = std::move(current_);
    }
    current_.clear();
    column_ = 0;
  }

  std::vector<PrintedPage> pages_;
  std::string current_;
  std::size_t column_ = 0;
  int line_ = 0;
};

}  // namespace

std::vector<PrintedPage> LayOutPages(std::string_view job) {
  LinePrinterHead head;
  for (const char c : job) head.Feed(static_cast<unsigned char>(c));
  return head.Finish();
}

}  // namespace ohmara
