#include "machine/printing/printer_cups.h"

#include <cups/cups.h>

#include <memory>

#include "machine/printing/printer_pdf.h"
#include "machine/printing/printer_wait.h"

namespace ohmara {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnectMs = 3000;
// How often a wait for the scheduler's answer comes back to the program.
constexpr double kWaitSliceSeconds = 0.25;
constexpr auto kWaitSlice = std::chrono::milliseconds(250);

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpHandle = std::unique_ptr<http_t, HttpCloser>;

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppHandle = std::unique_ptr<ipp_t, IppDeleter>;

class JobOptions {
 public:
  JobOptions() = default;
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;
  ~JobOptions() { cupsFreeOptions(count_, list_); }
  void Add(const char* name, const char* value) {
    count_ = cupsAddOption(name, value, count_, &list_);
  }
  int count() const { return count_; }
  cups_option_t* list() const { return list_; }

 private:
  int count_ = 0;
  cups_option_t* list_ = nullptr;
};

// The program runs a full-screen display: a password prompt on the terminal would wreck it.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// One connection to the scheduler. libcups calls back after every kWaitSlice without an answer;
// the wait ends when the user stops it or the scheduler has said nothing for the limit.
class Connection {
 public:
  Connection(const std::string& server, std::chrono::milliseconds silenceLimit)
      : silenceLimit_(silenceLimit) {
    cupsSetPasswordCB2(NoPassword, nullptr);
    const char* host = server.empty() ? cupsServer() : server.c_str();
    http_.reset(httpConnect2(host, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs,
                             nullptr));
    lastCall_ = silentSince_ = Clock::now();
    if (http_) httpSetTimeout(http_.get(), kWaitSliceSeconds, &Connection::Waiting, this);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_.get(); }
  explicit operator bool() const { return http_ != nullptr; }
  bool stopped() const { return stopped_; }
  bool silent() const { return silent_; }
  void Close() { http_.reset(); }

 private:
  static int Waiting(http_t*, void* data) {
    Connection& c = *static_cast<Connection*>(data);
    if (c.stopped_ || c.silent_) return 0;
    const Clock::time_point now = Clock::now();
    // A longer gap since the last call means the scheduler spoke meanwhile: a new silence.
    if (now - c.lastCall_ > 2 * kWaitSlice) c.silentSince_ = now - kWaitSlice;
    c.lastCall_ = now;
    if (!KeepWaitingForPrinter()) {
      c.stopped_ = true;
      return 0;
    }
    if (now - c.silentSince_ >= c.silenceLimit_) {
      c.silent_ = true;
      return 0;
    }
    return 1;
  }

  std::chrono::milliseconds silenceLimit_;
  HttpHandle http_;
  Clock::time_point lastCall_;
  Clock::time_point silentSince_;
  bool stopped_ = false;
  bool silent_ = false;
};

// The queue name of a "name/instance" setting; the default destination's name when empty.
// cupsGetDefault2 and the attribute request below talk only over this connection, so they stay
// within its limits (cupsGetNamedDest does not: for a missing queue it goes on to search the
// network on connections of its own).
std::string QueueName(Connection& connection, const std::string& queue) {
  if (!queue.empty()) return queue.substr(0, queue.find('/'));
  const char* name = cupsGetDefault2(connection.get());
  return name == nullptr ? std::string() : std::string(name);
}

// Asks the scheduler for the queue's state.
CupsQueueState AskQueue(Connection& connection, const std::string& name) {
  CupsQueueState queue;
  if (!name.empty()) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    const std::string resource = "/printers/" + name;
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    resource.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-state", "printer-state-reasons",
                                          "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  kWanted);
    const IppHandle response(cupsDoRequest(connection.get(), request, "/"));
    const ipp_status_t status = cupsLastError();
    if (response && status <= IPP_STATUS_OK_CONFLICTING) {
      queue.reached = queue.found = true;
      if (ipp_attribute_t* state =
              ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
        queue.state = ippGetInteger(state, 0);
      }
      if (ipp_attribute_t* accepting =
              ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
        queue.acceptingJobs = ippGetBoolean(accepting, 0) != 0;
      }
      if (ipp_attribute_t* reasons =
              ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD)) {
        for (int i = 0; i < ippGetCount(reasons); ++i) {
          if (const char* reason = ippGetString(reasons, i, nullptr)) {
            queue.reasons.emplace_back(reason);
          }
        }
      }
      return queue;
    }
    // A scheduler that answers says so with an IPP status; a failed exchange is not one.
    queue.reached = response != nullptr ||
                    (status >= IPP_STATUS_ERROR_BAD_REQUEST && status < IPP_STATUS_ERROR_INTERNAL);
  } else {
    queue.reached = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
  }
  queue.stopped = connection.stopped();
  if (queue.stopped) queue.reached = false;
  return queue;
}

}  // namespace

CupsQueueState CupsPrinter::Query() {
  Connection connection(server_, silenceLimit_);
  if (!connection) {
    notReady_ = "The CUPS print service cannot be reached";
    return {};
  }
  const CupsQueueState queue = AskQueue(connection, QueueName(connection, queue_));
  notReady_ = CupsNotReadyReason(queue, queue_);
  return queue;
}

unsigned char CupsPrinter::Status() { return CupsStatusByte(Query()); }

std::string CupsPrinter::Print(std::string_view job) {
  outcome_.clear();
  const PdfDocument pdf = MakeJobPdf(job);
  if (!pdf.error.empty()) return pdf.error;
  if (pdf.pages == 0) return {};

  Connection connection(server_, silenceLimit_);
  if (!connection) return "The CUPS print service cannot be reached";
  const std::string name = QueueName(connection, queue_);
  const CupsQueueState queue = AskQueue(connection, name);
  if (!queue.found) return CupsNotReadyReason(queue, queue_);
  const std::string described = "the CUPS printer " + name;

  JobOptions options;
  options.Add("fit-to-page", "true");
  const int jobId =
      cupsCreateJob(connection.get(), name.c_str(), "Ohmara", options.count(), options.list());
  const auto failed = [&]() -> std::string {
    if (connection.stopped()) return "Printing on " + described + " was stopped";
    if (connection.silent()) return "The CUPS print service stopped answering";
    return "Printing on " + described + " failed: " + cupsLastErrorString();
  };
  if (jobId == 0) return failed();

  const auto cancel = [&] {
    const std::string reason = failed();
    // The connection may be in the middle of the document: cancel on a fresh one.
    connection.Close();
    Connection again(server_, silenceLimit_);
    if (again) cupsCancelJob2(again.get(), name.c_str(), jobId, 0);
    return reason + "; the job was cancelled";
  };
  if (cupsStartDocument(connection.get(), name.c_str(), jobId, "ohmara.pdf", CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    return cancel();
  }
  const bool written = cupsWriteRequestData(connection.get(), pdf.bytes.data(), pdf.bytes.size()) ==
                       HTTP_STATUS_CONTINUE;
  const ipp_status_t finished =
      written ? cupsFinishDocument(connection.get(), name.c_str()) : IPP_STATUS_ERROR_INTERNAL;
  if (!written || finished > IPP_STATUS_OK_CONFLICTING) return cancel();
  outcome_ = "Printed on " + name;
  return {};
}

}  // namespace ohmara
