#include "report_kinds.h"

#include <functional>
#include <map>
#include <memory>

#include "crosscheck_document.h"
#include "records/address_record.h"
#include "records/circuit_directory.h"
#include "records/demand_worksheet.h"
#include "reports/blank_forms.h"
#include "reports/calculate_demand.h"
#include "reports/circuit_directory_report.h"
#include "reports/code_crosscheck_report.h"
#include "reports/demand_report.h"
#include "reports/dual_rate_calculation.h"
#include "reports/dual_rate_report.h"
#include "reports/job_document.h"
#include "reports/report_sink.h"
#include "reports/single_rate_calculation.h"
#include "reports/single_rate_report.h"

namespace ohmara {
namespace {

using Worksheets = JobWorksheets;

template <typename Record>
const unsigned char* Bytes(const Record& record) {
  return reinterpret_cast<const unsigned char*>(&record);
}

template <typename Record>
std::string SectionJson(const char* name, const Record& record, const RecordFields& fields) {
  return "{\"" + std::string(name) + "\":" + RecordJson(Bytes(record), fields) + "}\n";
}

struct Run {
  Worksheets& sheets;
  const std::string& date;
  int passes;
  std::string& output;
};

// Each kind: what it calculates first and what it writes. Gives the exit status, with the
// message in its second argument.
using KindAction = std::function<int(Run&, std::string&)>;

int Printed(PrintOutcome outcome, Run& run, StringSink& sink, std::string& error) {
  if (outcome == PrintOutcome::EmptyReport) {
    error = "no row costs more than a cent: the report would be empty";
    return 3;
  }
  run.output = sink.Take();
  return 0;
}

const std::map<std::string, KindAction>& Kinds() {
  static const std::map<std::string, KindAction> kinds = [] {
    std::map<std::string, KindAction> k;
    const auto demand = [](Run& run) {
      for (int i = 0; i < run.passes; ++i) CalculateDemand(run.sheets.demand.worksheet, nullptr);
    };
    const auto single = [](Run& run) {
      for (int i = 0; i < run.passes; ++i) {
        CalculateSingleRate(run.sheets.single, run.sheets.singleState, nullptr);
      }
    };
    const auto dual = [](Run& run) {
      for (int i = 0; i < run.passes; ++i) {
        CalculateDualRate(run.sheets.dual, run.sheets.dualState, nullptr);
      }
    };
    k["demand-printer"] = [demand](Run& run, std::string&) {
      demand(run);
      StringSink sink;
      PrintDemandReport(sink, run.sheets.demand.worksheet, run.sheets.address, run.date);
      run.output = sink.Take();
      return 0;
    };
    k["demand-file"] = [demand](Run& run, std::string&) {
      demand(run);
      StringSink sink(ReportEncoding::File);
      WriteDemandReport(sink, run.sheets.demand.worksheet, run.sheets.address, run.date);
      run.output = sink.Take();
      return 0;
    };
    k["demand-json"] = [demand](Run& run, std::string&) {
      demand(run);
      run.output = SectionJson("demand", run.sheets.demand.worksheet, DemandWorksheetFields());
      return 0;
    };
    k["single-printer"] = [single](Run& run, std::string& error) {
      single(run);
      StringSink sink;
      return Printed(PrintSingleRateReport(run.sheets.single, run.sheets.address, run.date, sink),
                     run, sink, error);
    };
    k["single-file"] = [single](Run& run, std::string&) {
      single(run);
      StringSink sink(ReportEncoding::File);
      FileSingleRateReport(run.sheets.single, run.sheets.address, run.date, sink);
      run.output = sink.Take();
      return 0;
    };
    k["single-json"] = [single](Run& run, std::string&) {
      single(run);
      run.output = SectionJson("singleRate", run.sheets.single, SingleRateWorksheetFields());
      return 0;
    };
    k["dual-printer"] = [dual](Run& run, std::string& error) {
      dual(run);
      StringSink sink;
      return Printed(PrintDualRateReport(run.sheets.dual, run.sheets.address, run.date, sink), run,
                     sink, error);
    };
    k["dual-file"] = [dual](Run& run, std::string&) {
      dual(run);
      StringSink sink(ReportEncoding::File);
      FileDualRateReport(run.sheets.dual, run.sheets.address, run.date, sink);
      run.output = sink.Take();
      return 0;
    };
    k["dual-json"] = [dual](Run& run, std::string&) {
      dual(run);
      run.output = SectionJson("dualRate", run.sheets.dual, DualRateWorksheetFields());
      return 0;
    };
    k["panel-printer"] = [](Run& run, std::string&) {
      StringSink sink;
      PrintCircuitDirectory(sink, run.sheets.circuits.record, run.sheets.address, run.date);
      run.output = sink.Take();
      return 0;
    };
    k["panel-json"] = [](Run& run, std::string&) {
      run.output = SectionJson("circuits", run.sheets.circuits.record, CircuitDirectoryFields());
      return 0;
    };
    // The cross-check runs the worksheet's calculation on its own copy.
    const auto crossCheck = [demand](Run& run) {
      demand(run);
      return crosscheck::CalculateCrossCheck(run.sheets.demand.worksheet, run.sheets.crossCheck);
    };
    k["crosscheck-printer"] = [crossCheck](Run& run, std::string&) {
      StringSink sink;
      crosscheck::PrintCrossCheckReport(sink, crossCheck(run), run.sheets.address, run.date);
      run.output = sink.Take();
      return 0;
    };
    k["crosscheck-file"] = [crossCheck](Run& run, std::string&) {
      StringSink sink(ReportEncoding::File);
      crosscheck::WriteCrossCheckReport(sink, crossCheck(run), run.sheets.address, run.date);
      run.output = sink.Take();
      return 0;
    };
    k["crosscheck-json"] = [crossCheck](Run& run, std::string&) {
      run.output = CrossCheckJson(crossCheck(run));
      return 0;
    };
    // Every worksheet the document holds, as one job; a cost report without a row is left out.
    k["job-printer"] = [demand, single, dual](Run& run, std::string& note) {
      const JobSections& held = run.sheets.held;
      StringSink sink;
      if (held.demand) {
        demand(run);
        PrintDemandReport(sink, run.sheets.demand.worksheet, run.sheets.address, run.date);
      }
      const auto leftOut = [&note](const char* report) {
        note += std::string(note.empty() ? "" : "; ") + "the " + report +
                " report is left out: no row costs more than a cent";
      };
      if (held.singleRate) {
        single(run);
        if (PrintSingleRateReport(run.sheets.single, run.sheets.address, run.date, sink) ==
            PrintOutcome::EmptyReport) {
          leftOut("single-rate");
        }
      }
      if (held.dualRate) {
        dual(run);
        if (PrintDualRateReport(run.sheets.dual, run.sheets.address, run.date, sink) ==
            PrintOutcome::EmptyReport) {
          leftOut("dual-rate");
        }
      }
      if (held.circuits) {
        PrintCircuitDirectory(sink, run.sheets.circuits.record, run.sheets.address, run.date);
      }
      run.output = sink.Take();
      if (run.output.empty()) {
        note = note.empty() ? "the document holds no worksheet to print" : note;
        return 3;
      }
      return 0;
    };
    const std::pair<const char*, BlankForm> forms[] = {
        {"form-demand", BlankForm::SingleDwellingDemand},
        {"form-single", BlankForm::SingleRateCost},
        {"form-dual", BlankForm::DualRateCost},
        {"form-panel", BlankForm::CircuitDirectory},
        {"form-proposal", BlankForm::Proposal},
    };
    for (const auto& entry : forms) {
      const BlankForm form = entry.second;  // clang before 16 cannot capture a binding
      k[entry.first] = [form](Run& run, std::string&) {
        run.output = BlankFormPrinterJob(form);
        return 0;
      };
    }
    return k;
  }();
  return kinds;
}

}  // namespace

int RunReportKind(const std::string& kind, const std::string& document, const std::string& date,
                  int passes, std::string& output, std::string& error) {
  const auto found = Kinds().find(kind);
  if (found == Kinds().end()) {
    error = "unknown KIND " + kind;
    return 2;
  }
  auto sheets = std::make_unique<Worksheets>();
  error = StoreJobDocument(document, *sheets);
  if (!error.empty()) return 2;
  Run run{*sheets, date, passes, output};
  return found->second(run, error);
}

}  // namespace ohmara
