#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>
#include <vector>

#include "machine/printing/printer.h"
#include "machine/printing/printer_device.h"
#include "machine/printing/printer_file.h"
#include "machine/printing/printer_pdf.h"
#include "machine/printing/printer_pdf_files.h"
#include "printer_test_support.h"

namespace ohmara {
namespace {

using namespace std::chrono_literals;

TEST(FilePrinter, AppendsEveryJobByteForByte) {
  const test::TempFolder folder;
  FilePrinter printer(folder / "printed.txt");
  const std::string first = "Caf\x82 \xC9\xCD\xBB\r\n";  // code page 437 stays as it is
  const std::string second = test::NumberedLines(66);
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);
  EXPECT_EQ(printer.Print(first), "");
  EXPECT_EQ(printer.Print(second), "");
  EXPECT_EQ(test::ReadAll(folder / "printed.txt"), first + second);

  FilePrinter nowhere(folder / "missing/printed.txt");
  EXPECT_NE(nowhere.Print(first).find("missing/printed.txt"), std::string::npos);
}

TEST(PdfJob, HasOnePageForEverySixtySixLines) {
  const test::TempFolder folder;
  PdfFilePrinter printer(folder / "report.pdf");
  std::string job = test::NumberedLines(132);
  job += "\xC9\xCD\xCD\xBB TOTAL\r\n";  // a third page holding box drawing
  ASSERT_EQ(printer.Print(job), "");

  EXPECT_EQ(test::PdfPageCount(folder / "report.pdf"), 3);
  const auto pages = test::PdfPageTexts(folder / "report.pdf");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("LINE 1\n"), std::string::npos);
  EXPECT_NE(pages[0].find("LINE 66"), std::string::npos);
  EXPECT_EQ(pages[0].find("LINE 67"), std::string::npos);
  EXPECT_NE(pages[1].find("LINE 67"), std::string::npos);
  EXPECT_NE(pages[1].find("LINE 132"), std::string::npos);
  EXPECT_NE(pages[2].find("TOTAL"), std::string::npos);
}

TEST(PdfFilePrinter, NumbersLaterJobsAndNeverReplacesAFile) {
  const test::TempFolder folder;
  std::filesystem::create_directories(folder / "run.d");
  test::WriteAll(folder / "report-2.pdf", "someone's file");
  struct Case {
    std::string setting;
    std::vector<std::string> files;  // the jobs' files, in order
  };
  const Case cases[] = {
      {folder / "report.pdf", {"report.pdf", "report-3.pdf", "report-4.pdf"}},
      {folder / "run.d/plain", {"run.d/plain", "run.d/plain-2", "run.d/plain-3"}},
  };
  for (const Case& c : cases) {
    PdfFilePrinter printer(c.setting);
    for (std::size_t job = 0; job < c.files.size(); ++job) {
      ASSERT_EQ(printer.Print(test::NumberedLines(66 * static_cast<int>(job + 1))), "");
      EXPECT_EQ(printer.JobOutcome(), "Saved as " + (folder / c.files[job]));
      EXPECT_EQ(test::PdfPageCount(folder / c.files[job]), static_cast<int>(job + 1));
    }
  }
  EXPECT_EQ(test::ReadAll(folder / "report-2.pdf"), "someone's file");
}

TEST(NumberedPdfPrinter, MakesANewFilePerJobAndNeverOverwrites) {
  const test::TempFolder folder;
  test::WriteAll(folder / "ohmara-1.pdf", "someone's file");
  NumberedPdfPrinter printer(folder.path().string());
  EXPECT_EQ(printer.Print(test::NumberedLines(66)), "");
  EXPECT_EQ(printer.Print(test::NumberedLines(70)), "");
  EXPECT_EQ(test::ReadAll(folder / "ohmara-1.pdf"), "someone's file");
  EXPECT_EQ(test::PdfPageCount(folder / "ohmara-2.pdf"), 1);
  EXPECT_EQ(test::PdfPageCount(folder / "ohmara-3.pdf"), 2);
  EXPECT_EQ(printer.JobOutcome(), "Saved as " + (folder / "ohmara-3.pdf"));

  NumberedPdfPrinter nowhere(folder / "missing");
  EXPECT_NE(nowhere.Print("X\r\n"), "");
}

// A named pipe stands in for the printer device: it has no lp status, and a reader that stops
// reading is a printer that stops taking data.
class DevicePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0); }
  const test::TempFolder folder_;
  const std::string fifo_ = folder_ / "lp0";
};

TEST_F(DevicePrinterTest, WithoutReaderIsNotReady) {
  DevicePrinter printer(fifo_);
  EXPECT_NE(printer.Status(), kPrinterReadyStatus);
  EXPECT_NE(printer.Print("X\r\n").find(fifo_), std::string::npos);

  DevicePrinter missing(folder_ / "no-such-device");
  EXPECT_NE(missing.Status(), kPrinterReadyStatus);
  EXPECT_NE(missing.NotReadyReason().find("no-such-device cannot be opened"), std::string::npos)
      << missing.NotReadyReason();

  // A plain file is no device: it is neither ready nor written.
  test::WriteAll(folder_ / "plain", "keep");
  DevicePrinter plain(folder_ / "plain");
  EXPECT_NE(plain.Status(), kPrinterReadyStatus);
  EXPECT_NE(plain.Print("X\r\n").find("file:"), std::string::npos);
  EXPECT_EQ(test::ReadAll(folder_ / "plain"), "keep");
}

TEST_F(DevicePrinterTest, SendsTheWholeJobAsItIs) {
  const int reader = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DevicePrinter printer(fifo_);
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);

  std::string job;
  for (int i = 0; i < 40; ++i) job += test::NumberedLines(66) + "\xC9\xCD\xBB\r\n";
  std::string received;
  std::thread drain([&] {
    char buffer[4096];
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (received.size() < job.size() && std::chrono::steady_clock::now() < end) {
      const ssize_t got = ::read(reader, buffer, sizeof buffer);
      if (got > 0)
        received.append(buffer, static_cast<std::size_t>(got));
      else
        std::this_thread::sleep_for(1ms);
    }
  });
  EXPECT_EQ(printer.Print(job), "");
  drain.join();
  ::close(reader);
  EXPECT_EQ(received, job);
}

TEST_F(DevicePrinterTest, PrinterThatStopsTakingDataEndsTheJob) {
  const int reader = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string job(1 << 20, 'x');  // far more than the pipe holds

  DevicePrinter stalled(fifo_, 300ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(stalled.Print(job).find("took no data"), std::string::npos);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

  // The reader goes away in the middle of a job: a message, and no SIGPIPE ends the program.
  ::close(reader);
  const int second = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(second, 0);
  std::thread closer([&] {
    std::this_thread::sleep_for(100ms);
    ::close(second);
  });
  EXPECT_NE(DevicePrinter(fifo_, 5s).Print(job).find("stopped taking"), std::string::npos);
  closer.join();
}

}  // namespace
}  // namespace ohmara
