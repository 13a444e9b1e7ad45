#include "machine/printing/printer_cups.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "machine/printing/printer.h"
#include "machine/printing/printer_default.h"
#include "machine/printing/printer_wait.h"
#include "printer_test_support.h"

namespace ohmara {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The cupsd binary, wherever the system keeps it.
std::string FindCupsd() {
  for (const char* candidate : {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd", "/sbin/cupsd"}) {
    if (::access(candidate, X_OK) == 0) return candidate;
  }
  return {};
}

bool Answers(const std::string& socketPath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// A scheduler of the test's own, in a temporary folder, with one queue "q" whose backend keeps
// the last job it received in out/job. Stopped, by its process id, when the test ends.
class CupsSchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string cupsd = FindCupsd();
    if (cupsd.empty()) GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh)";
    ASSERT_FALSE(root_.path().empty());
    // The scheduler runs backends as the lp user, which must reach the folder and write out/.
    for (const char* sub : {"run", "out", "spool", "cache", "state", "log", "bin/backend"}) {
      fs::create_directories(root_.path() / sub);
    }
    fs::permissions(root_.path(), fs::perms::all);
    fs::permissions(root_.path() / "out", fs::perms::all);
    fs::permissions(root_.path() / "bin", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    for (const char* sub : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"}) {
      std::error_code ignored;
      fs::create_directory_symlink(fs::path("/usr/lib/cups") / sub, root_.path() / "bin" / sub,
                                   ignored);
    }
    const std::string backend = root_ / "bin/backend/keep";
    test::WriteAll(
        backend,
        "#!/bin/sh\n"
        "if [ $# -eq 0 ]; then echo 'file keep \"Unknown\" \"Keeps jobs\"'; exit 0; fi\n"
        "dest=\"${DEVICE_URI#keep:}\"\n"
        "if [ -n \"$6\" ]; then cat \"$6\" > \"$dest.part\"; else cat > \"$dest.part\"; fi\n"
        "mv \"$dest.part\" \"$dest\"\n");
    fs::permissions(root_.path() / "bin/backend",
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::group_read |
                        fs::perms::others_exec | fs::perms::others_read);
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    test::WriteAll(root_ / "cupsd.conf",
                   "Listen " + socket_ +
                       "\nLogLevel warn\nDirtyCleanInterval 0\n<Location />\nOrder allow,deny\n"
                       "Allow all\n</Location>\n");
    test::WriteAll(root_ / "cups-files.conf",
                   "ServerRoot " + root_.path().string() + "\nServerBin " + (root_ / "bin") +
                       "\nRequestRoot " + (root_ / "spool") + "\nCacheDir " + (root_ / "cache") +
                       "\nStateDir " + (root_ / "state") + "\nErrorLog " +
                       (root_ / "log/error_log") + "\nAccessLog " + (root_ / "log/access_log") +
                       "\nPageLog " + (root_ / "log/page_log") + "\n");

    std::string conf = root_ / "cupsd.conf";
    std::string files = root_ / "cups-files.conf";
    std::string program = cupsd;
    std::string foreground = "-f", c = "-c", s = "-s";
    char* const argv[] = {program.data(), foreground.data(), c.data(), conf.data(),
                          s.data(),       files.data(),      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string output = root_ / "log/cupsd.out";
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) GTEST_SKIP() << "cupsd could not be started: " << std::strerror(error);

    const bool up = test::WaitFor(
        [&] {
          int status = 0;
          if (::waitpid(pid_, &status, WNOHANG) == pid_) pid_ = 0;
          return pid_ == 0 || Answers(socket_);
        },
        15s);
    if (pid_ == 0 || !up) {
      GTEST_SKIP() << "cupsd did not start: " << test::ReadAll(output)
                   << test::ReadAll(root_ / "log/error_log");
    }
    Admin({"lpadmin", "-p", "q", "-E", "-v", "keep:" + job_, "-m", "raw"});
  }

  void TearDown() override {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    if (!test::WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, 10s)) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = 0;
  }

  // Runs one of CUPS's own commands against this scheduler.
  void Admin(std::vector<std::string> command) {
    command.insert(command.begin() + 1, {"-h", socket_});
    const auto run = test::RunProgram(command);
    ASSERT_TRUE(run) << command[0] << " could not be run";
    ASSERT_EQ(run->exitCode, 0) << command[0] << ": " << run->output;
  }

  bool JobArrived() {
    return test::WaitFor([&] { return fs::exists(job_); }, 30s);
  }

  test::TempFolder root_;
  const std::string socket_ = root_ / "run/cups.sock";
  const std::string job_ = root_ / "out/job";
  pid_t pid_ = 0;
};

TEST_F(CupsSchedulerTest, JobArrivesWithItsPages) {
  CupsPrinter printer("q", socket_);
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);
  ASSERT_EQ(printer.Print(test::NumberedLines(132)), "");
  EXPECT_EQ(printer.JobOutcome(), "Printed on q");
  ASSERT_TRUE(JobArrived()) << test::ReadAll(root_ / "log/error_log");

  EXPECT_EQ(test::PdfPageCount(job_), 2);
  const auto pages = test::PdfPageTexts(job_);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0].find("LINE 1\n"), std::string::npos);
  EXPECT_NE(pages[0].find("LINE 66"), std::string::npos);
  EXPECT_NE(pages[1].find("LINE 67"), std::string::npos);
  EXPECT_NE(pages[1].find("LINE 132"), std::string::npos);
  // The job went with fit-to-page: the scheduler keeps the job's attributes in its spool.
  EXPECT_TRUE(test::WaitFor(
      [&] {
        return test::ReadAll(root_ / "spool/c00001").find("fit-to-page") != std::string::npos;
      },
      10s));
}

TEST_F(CupsSchedulerTest, QueueThatCannotPrintIsNotReadyAndSaysWhy) {
  CupsPrinter printer("q", socket_);
  Admin({"cupsdisable", "q"});
  EXPECT_NE(printer.Status(), kPrinterReadyStatus);
  EXPECT_EQ(printer.NotReadyReason(), "The CUPS printer q is paused");
  Admin({"cupsenable", "q"});
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);
  EXPECT_EQ(printer.NotReadyReason(), "");

  Admin({"cupsreject", "q"});
  EXPECT_NE(printer.Status(), kPrinterReadyStatus);
  EXPECT_EQ(printer.NotReadyReason(), "The CUPS printer q is not accepting jobs");
  EXPECT_NE(printer.Print("X\r\n"), "");

  Admin({"lpadmin", "-x", "q"});
  EXPECT_NE(printer.Status(), kPrinterReadyStatus);
  EXPECT_EQ(printer.NotReadyReason(), "There is no CUPS printer named q");
  EXPECT_EQ(printer.Print("X\r\n"), "There is no CUPS printer named q");

  CupsPrinter nothing("q", (root_ / "run/none.sock"));
  EXPECT_NE(nothing.Status(), kPrinterReadyStatus);
  EXPECT_EQ(nothing.NotReadyReason(), "The CUPS print service cannot be reached");
}

TEST_F(CupsSchedulerTest, WithoutSettingTheDefaultQueueOrElsePdfFilesAreUsed) {
  const test::TempFolder pdfs;
  DefaultPrinter printer(pdfs.path().string(), socket_);
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);
  ASSERT_EQ(printer.Print("NO DEFAULT YET\r\n"), "");
  EXPECT_EQ(test::PdfPageCount(pdfs / "ohmara-1.pdf"), 1);
  EXPECT_EQ(printer.JobOutcome(), "Saved as " + (pdfs / "ohmara-1.pdf"));

  Admin({"lpadmin", "-d", "q"});
  Admin({"cupsdisable", "q"});
  EXPECT_NE(printer.Status(), kPrinterReadyStatus);  // the default queue now answers
  EXPECT_EQ(printer.NotReadyReason(), "The default CUPS printer is paused");
  Admin({"cupsenable", "q"});
  EXPECT_EQ(printer.Status(), kPrinterReadyStatus);
  ASSERT_EQ(printer.Print("TO THE QUEUE\r\n"), "");
  EXPECT_EQ(printer.JobOutcome(), "Printed on q");
  ASSERT_TRUE(JobArrived());
  EXPECT_NE(test::PdfPageTexts(job_).at(0).find("TO THE QUEUE"), std::string::npos);
  EXPECT_FALSE(fs::exists(pdfs / "ohmara-2.pdf"));
}

// A print server that takes connections and never says a word.
class SilentServer {
 public:
  explicit SilentServer(std::string path) : path_(std::move(path)) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    thread_ = std::thread([this] {
      std::vector<int> taken;
      while (!stop_) {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, 50) > 0) taken.push_back(::accept(listener_, nullptr, nullptr));
      }
      for (int fd : taken) ::close(fd);
    });
  }
  ~SilentServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

 private:
  std::string path_;
  int listener_ = -1;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

TEST(CupsSilentServer, EveryWaitIsBoundedAndCanBeStopped) {
  const test::TempFolder folder;
  const std::string socket = folder / "silent.sock";
  const SilentServer server(socket);
  using Clock = std::chrono::steady_clock;
  // A queue asked by name (the library's own look-up would search on for a minute and more) and
  // the default destination.
  for (const std::string queue : {"q", ""}) {
    SCOPED_TRACE(queue);
    CupsPrinter printer(queue, socket, 1s);
    const auto start = Clock::now();
    EXPECT_EQ(printer.Status(), 0x81);
    EXPECT_EQ(printer.NotReadyReason(), "The CUPS print service does not answer");
    EXPECT_EQ(printer.Print("X\r\n"), "The CUPS print service does not answer");
    EXPECT_LT(Clock::now() - start, 30s);  // the library alone would wait minutes

    // The user stops the wait: the hook is asked while the server is silent.
    int asks = 0;
    const PrinterWaitHook previous = SetPrinterWaitHook([&] { return ++asks < 2; });
    CupsPrinter patient(queue, socket, 3600s);
    EXPECT_EQ(patient.Status(), 0x81);
    EXPECT_EQ(patient.NotReadyReason(), "Stopped waiting for the CUPS print service");
    EXPECT_EQ(asks, 2);
    SetPrinterWaitHook(previous);
  }
}

}  // namespace
}  // namespace ohmara
