#include "app/job_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "app/run_state.h"
#include "base/fixed_text.h"
#include "content/content_ids.h"
#include "kit/core/keys.h"
#include "reports/calculate_demand.h"
#include "reports/circuit_directory_report.h"
#include "reports/code_crosscheck.h"
#include "reports/code_crosscheck_report.h"
#include "reports/demand_report.h"
#include "reports/dual_rate_calculation.h"
#include "reports/dual_rate_report.h"
#include "reports/report_sink.h"
#include "reports/single_rate_calculation.h"
#include "reports/single_rate_report.h"
#include "shell/menu_commands.h"
#include "shell/program.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

constexpr const char* kDate = "03-04-2025";

// The run as a freshly started program holds it: every record zero, no job file in use.
void StartAfresh() {
  RunState& run = CurrentRunState();
  run.address = {};
  run.demand = {};
  run.singleRate = {};
  run.singleRateState = {};
  run.dualRate = {};
  run.dualRateState = {};
  run.circuitDirectory = {};
  run.crossCheck = {};
  ForgetJobFile();
}

// Every report of the run's worksheets as the printer gets it, worked out on a copy.
std::string AllReports() {
  auto sheets = RunJobWorksheets();
  StringSink sink;
  CalculateDemand(sheets->demand.worksheet, nullptr);
  PrintDemandReport(sink, sheets->demand.worksheet, sheets->address, kDate);
  CalculateSingleRate(sheets->single, sheets->singleState, nullptr);
  (void)PrintSingleRateReport(sheets->single, sheets->address, kDate, sink);
  CalculateDualRate(sheets->dual, sheets->dualState, nullptr);
  (void)PrintDualRateReport(sheets->dual, sheets->address, kDate, sink);
  PrintCircuitDirectory(sink, sheets->circuits.record, sheets->address, kDate);
  crosscheck::PrintCrossCheckReport(
      sink, crosscheck::CalculateCrossCheck(sheets->demand.worksheet, sheets->crossCheck),
      sheets->address, kDate);
  return sink.Take();
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Saved job files also go where the schema check finds them, when it asks for them.
void KeepForSchemaCheck(const std::string& path, const std::string& name) {
  if (const char* folder = std::getenv("OHMARA_JOB_FILES")) {
    std::filesystem::copy_file(path, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

class JobFileTest : public ShellTest {
 protected:
  JobFileTest() { StartAfresh(); }
  ~JobFileTest() override { StartAfresh(); }
};

// What a user types into each worksheet, after its first opening stored the defaults.
struct Filling {
  const char* name;
  std::function<void()> type;
};

const Filling kFillings[] = {
    {"address",
     [] {
       StoreText(CurrentRunState().address.preparedFor1, "J. Doe");
       StoreText(CurrentRunState().address.project, "Garage \x84");  // a code page 437 letter
     }},
    {"demand",
     [] {
       SetDemandDefaults(CurrentRunState().demand);
       DemandWorksheet& w = CurrentRunState().demand.worksheet;
       w.squareFeet = 2400;
       w.smallApplianceCircuits = 2;
       w.electricHeat = 1;
       w.heatingWatts = 9000;
       w.cookingUnitWatts[0] = 12000;
       StoreText(w.motors[1].motorName, "PUMP");
       w.motors[1].motorVolts = 240;
       w.motors[1].motorAmps = 7.5f;
     }},
    {"single",
     [] {
       SetCostDefaults(CurrentRunState().singleRate, CurrentRunState().singleRateState);
       SingleRateWorksheet& w = CurrentRunState().singleRate;
       w.centsPerKwh = Currency{112500};
       StoreText(w.rows[0].unitName, "Heater");
       w.rows[0].amps = 12.5;
       w.rows[0].hoursOnPerDay = 3.25;
       w.rows[2].watts = 1500;
       w.rows[2].hoursOnPerMonth = 40;
     }},
    {"dual",
     [] {
       SetCostDefaults(CurrentRunState().dualRate, CurrentRunState().dualRateState);
       DualRateWorksheet& w = CurrentRunState().dualRate;
       w.rateACents = Currency{95000};
       StoreText(w.rows[0].unitName, "Water heater");
       w.rows[0].volts = 240;
       w.rows[0].watts = 4500;
       w.rows[0].rateAHours = 2;
       w.rows[0].rateBHours = 1.5;
     }},
    {"panel",
     [] {
       StoreDefaultsOnFirstVisit(CurrentRunState().circuitDirectory);
       CircuitDirectory& d = CurrentRunState().circuitDirectory.record;
       StoreText(d.panelName, "Garage");
       StoreText(d.circuitDescription[0], "Range");
       StoreText(d.circuitDescription[5], "Dryer");
     }},
    {"crosscheck",
     [] {
       CrossCheckInputs& c = CurrentRunState().crossCheck;
       c.evseWatts[0] = 11500;
       c.heatPumpVa = 5760;
       c.supplementaryHeatWithCompressor = 1;  // saved as true
     }},
};

TEST_F(JobFileTest, EachWorksheetComesBackWithTheSameReports) {
  for (const Filling& filling : kFillings) {
    SCOPED_TRACE(filling.name);
    StartAfresh();
    filling.type();
    const std::string before = AllReports();
    const std::string path = std::string(filling.name) + ".json";
    ASSERT_EQ(SaveJob(path), "");
    EXPECT_EQ(JobFileInUse(), path);
    EXPECT_FALSE(JobHasUnsavedChanges());
    KeepForSchemaCheck(path, path);

    StartAfresh();
    ASSERT_EQ(OpenJob(path), "");
    EXPECT_EQ(AllReports(), before);
    EXPECT_FALSE(JobHasUnsavedChanges());
    CurrentRunState().demand.worksheet.squareFeet += 1;
    EXPECT_TRUE(JobHasUnsavedChanges());
  }
}

template <typename Record>
std::string Bytes(const Record& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string RunBytes() {
  return Bytes(CurrentRunState().address) + Bytes(CurrentRunState().demand.worksheet) +
         Bytes(CurrentRunState().singleRate) + Bytes(CurrentRunState().dualRate) +
         Bytes(CurrentRunState().circuitDirectory.record) + Bytes(CurrentRunState().crossCheck);
}

TEST_F(JobFileTest, ADamagedJobChangesNothingAndNamesTheKey) {
  for (const Filling& filling : kFillings) filling.type();
  ASSERT_EQ(SaveJob("good.json"), "");
  const std::string good = FileText("good.json");
  CurrentRunState().demand.worksheet.squareFeet = 1234;  // typed after saving, not saved
  const std::string before = RunBytes();
  struct Damage {
    const char* name;
    std::string text;
    const char* message;
  };
  const Damage damages[] = {
      {"truncated", good.substr(0, good.size() / 2), "good.json.bad: line "},
      {"wrong type", R"({"demand": {"squareFeet": "2000"}})",
       "demand.squareFeet: expected a number"},
      {"unknown key", R"({"demand": {"sqFeet": 2000}})", "demand.sqFeet: unknown key"},
      {"too wide", R"({"circuits": {"circuitCount": 100}})",
       "circuits.circuitCount: 100 does not fit the field's 2 characters"},
      {"late failure",
       R"({"address": {"project": "New"}, "dualRate": {"rows": [{"amps": 1e400}]}})",
       "dualRate.rows[1].amps: 1e400 is beyond any field's range"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    WriteText("good.json.bad", damage.text);
    KeepForSchemaCheck("good.json.bad", std::string("damaged-") + damage.name + ".json.bad");
    const std::string error = OpenJob("good.json.bad");
    EXPECT_NE(error.find(damage.message), std::string::npos) << error;
    EXPECT_EQ(RunBytes(), before);
    EXPECT_EQ(JobFileInUse(), "good.json");
  }
  EXPECT_NE(OpenJob("missing.json").find("missing.json: cannot be read"), std::string::npos);
  EXPECT_EQ(RunBytes(), before);
}

// A write that fails part way (here the file-size limit, as a full disk would) leaves the old
// job whole and says so.
TEST_F(JobFileTest, AFailedSaveKeepsTheOldJob) {
  for (const Filling& filling : kFillings) filling.type();
  ASSERT_EQ(SaveJob("job.json"), "");
  const std::string old = FileText("job.json");
  StoreText(CurrentRunState().address.comments, "changed after the first save");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = SaveJob("job.json");
    _exit(error.find("job.json: File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(FileText("job.json"), old);
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_EQ(entry.path().filename().string().find("job.json."), std::string::npos)
        << "left behind: " << entry.path();
  }
}

// The program started with a job: its name on the status line; leaving with a change asks,
// and Save writes it to the same file.
TEST_F(JobFileTest, StartedWithAJobItAsksToSaveChangesOnLeaving) {
  InstallSupportFiles();
  kFillings[1].type();
  ASSERT_EQ(SaveJob("house.json"), "");
  StartAfresh();
  // The demand worksheet stands in for a user's change of one value.
  std::vector<MenuCommand> commands{MenuCommands().begin(), MenuCommands().end()};
  for (MenuCommand& command : commands) {
    if (command.code == content::kDemandWorksheetCommand) {
      command.run = [] { CurrentRunState().demand.worksheet.squareFeet = 3100; };
    }
  }
  // Title, the demand worksheet (which changes a value), Escape, Yes, Save, a key for the
  // notice and one for the closing screen.
  backend.Key('x')
      .Key(keys::AltLetter('D'))
      .Key('d')
      .Key(keys::kEscape)
      .Key('y')
      .Key('s')
      .Key(' ')
      .Key(' ');
  EXPECT_EQ(RunProgram("house.json", commands), ProgramEnd::Thanks);
  EXPECT_TRUE(EverShown(" F1 = Help  house.json"));
  EXPECT_TRUE(EverShown("Save the changes to the job first?"));
  EXPECT_NE(FileText("house.json").find("\"squareFeet\": 3100"), std::string::npos);
}

}  // namespace
}  // namespace ohmara::shell_test
