#include "machine/printing/printer_libraries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ohmara {
namespace {

class CountingPrinter : public Printer {
 public:
  explicit CountingPrinter(int& calls) : calls_(calls) {}
  unsigned char Status() override {
    ++calls_;
    return kPrinterNotBusy | kPrinterPaperOut;
  }
  std::string Print(std::string_view) override {
    ++calls_;
    return {};
  }

 private:
  int& calls_;
};

TEST(PrinterNeedingLibraries, AMissingLibrarySaysWhatToInstallAndNeverReachesThePrinter) {
  RuntimeLibrary present("libc.so.6", "libc6");
  RuntimeLibrary missing("libohmara-absent.so.7", "libohmara-absent7");
  int calls = 0;
  PrinterNeedingLibraries printer(std::make_unique<CountingPrinter>(calls), {&present, &missing});
  // Counted as ready, so that the job is tried and its message shown.
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);
  EXPECT_EQ(printer.Print("job\r\n"),
            "Printing needs libohmara-absent7: install it with apt-get install libohmara-absent7");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(missing.Find<int (*)()>("getpid"), nullptr);
}

TEST(PrinterNeedingLibraries, WithItsLibrariesThePrinterAnswers) {
  RuntimeLibrary present("libc.so.6", "libc6");
  int calls = 0;
  PrinterNeedingLibraries printer(std::make_unique<CountingPrinter>(calls), {&present});
  EXPECT_EQ(printer.Status(), kPrinterNotBusy | kPrinterPaperOut);
  EXPECT_EQ(printer.Print("job\r\n"), "");
  EXPECT_EQ(calls, 2);
  EXPECT_NE(present.Find<int (*)()>("getpid"), nullptr);
  EXPECT_EQ(present.Find<int (*)()>("no_such_function_here"), nullptr);
}

}  // namespace
}  // namespace ohmara
