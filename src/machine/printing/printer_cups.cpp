#include "machine/printing/printer_cups.h"

#include <cups/cups.h>

#include <cstdlib>
#include <memory>

#include "machine/printing/printer_cups_status.h"
#include "machine/printing/printer_pdf.h"

namespace ohmara {
namespace {

constexpr int kConnectMs = 3000;
constexpr double kReplySeconds = 10;

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpHandle = std::unique_ptr<http_t, HttpCloser>;

struct DestFreer {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestHandle = std::unique_ptr<cups_dest_t, DestFreer>;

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

// A reply that does not come within kReplySeconds ends the request.
int GiveUpWaiting(http_t*, void*) { return 0; }

// The program runs a full-screen display: a password prompt on the terminal would wreck it.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

HttpHandle Connect(const std::string& server) {
  cupsSetPasswordCB2(NoPassword, nullptr);
  const char* host = server.empty() ? cupsServer() : server.c_str();
  HttpHandle http(
      httpConnect2(host, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr));
  if (http) httpSetTimeout(http.get(), kReplySeconds, GiveUpWaiting, nullptr);
  return http;
}

DestHandle FindDestination(http_t* http, const std::string& queue) {
  if (queue.empty()) return DestHandle(cupsGetNamedDest(http, nullptr, nullptr));
  const auto slash = queue.find('/');
  const std::string name = queue.substr(0, slash);
  const std::string instance = slash == std::string::npos ? "" : queue.substr(slash + 1);
  return DestHandle(
      cupsGetNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str()));
}

CupsQueueState QueueState(const cups_dest_t& dest) {
  CupsQueueState queue;
  queue.reached = true;
  queue.found = true;
  const auto option = [&](const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return std::string(value == nullptr ? "" : value);
  };
  if (const std::string state = option("printer-state"); !state.empty()) {
    queue.state = std::atoi(state.c_str());
  }
  queue.acceptingJobs = option("printer-is-accepting-jobs") != "false";
  queue.reasons = SplitStateReasons(option("printer-state-reasons"));
  return queue;
}

std::string Described(const std::string& queue) {
  return queue.empty() ? "the default CUPS printer" : "the CUPS printer " + queue;
}

}  // namespace

unsigned char CupsPrinter::Status() {
  const HttpHandle http = Connect(server_);
  if (!http) return CupsStatusByte({});
  const DestHandle dest = FindDestination(http.get(), queue_);
  if (!dest) {
    CupsQueueState unknown;
    unknown.reached = true;
    unknown.found = false;
    return CupsStatusByte(unknown);
  }
  return CupsStatusByte(QueueState(*dest));
}

bool CupsPrinter::Exists() {
  const HttpHandle http = Connect(server_);
  return http && FindDestination(http.get(), queue_) != nullptr;
}

std::string CupsPrinter::Print(std::string_view job) {
  const PdfDocument pdf = MakeJobPdf(job);
  if (!pdf.error.empty()) return pdf.error;
  if (pdf.pages == 0) return {};

  const HttpHandle http = Connect(server_);
  if (!http) return "The CUPS printing service cannot be reached";
  const DestHandle dest = FindDestination(http.get(), queue_);
  if (!dest) {
    return queue_.empty() ? "There is no default CUPS printer"
                          : "The CUPS printer " + queue_ + " does not exist";
  }
  const std::string failed = "Printing on " + Described(queue_) + " failed: ";

  JobOptions options;
  options.Add("fit-to-page", "true");
  const int jobId =
      cupsCreateJob(http.get(), dest->name, "Ohmara", options.count(), options.list());
  if (jobId == 0) return failed + cupsLastErrorString();

  const auto cancel = [&] {
    const std::string reason = cupsLastErrorString();
    cupsCancelJob2(http.get(), dest->name, jobId, 0);
    return failed + reason;
  };
  if (cupsStartDocument(http.get(), dest->name, jobId, "ohmara.pdf", CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    return cancel();
  }
  const bool written =
      cupsWriteRequestData(http.get(), pdf.bytes.data(), pdf.bytes.size()) == HTTP_STATUS_CONTINUE;
  const ipp_status_t finished = cupsFinishDocument(http.get(), dest->name);
  if (!written || finished > IPP_STATUS_OK_CONFLICTING) return cancel();
  return {};
}

}  // namespace ohmara
