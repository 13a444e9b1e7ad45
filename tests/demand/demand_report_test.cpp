#include "reports/demand_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "demand_fixtures.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

constexpr std::string_view kDate = "03-14-2025";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

AddressRecord FullAddress() {
  AddressRecord a{};
  StoreText(a.preparedFor1, "Jane Homeowner");
  StoreText(a.preparedFor2, "12 Elm Street");
  StoreText(a.preparedFor3, "Springfield, Ohio 45501 - rear entrance");
  StoreText(a.project, "Service upgrade to 200 A");
  StoreText(a.comments, "Existing panel to be replaced, all circuits relabelled");
  StoreText(a.reportedBy, "R. Sparks");
  StoreText(a.preparedBy1, "Sparks Electric");
  StoreText(a.preparedBy2, "4 Main Street");
  StoreText(a.preparedBy3, "Springfield");
  return a;
}

// The worked example with every schedule in use: three appliances, so the third stands alone
// on the left, and a motor current with a decimal.
DemandWorksheet FullWorksheet() {
  DemandWorksheet w = test::CompleteWorksheet();
  StoreText(w.motors[4].motorName, "Fan");
  w.motors[4].motorVolts = 240;
  w.motors[4].motorAmps = 12.4f;
  StoreText(w.appliances[5].applianceName, "Dishwasher");
  w.appliances[5].applianceWatts = 1500;
  StoreText(w.userLoads[2].userLoadName, "Sauna");
  w.userLoads[2].userLoadWatts = 6000;
  w.userLoads[2].userLoadPercent = 125;
  w.cookingUnitWatts[1] = 3000;
  w.dryerWatts = 3000;
  CalculateDemand(w, nullptr);
  return w;
}

DemandWorksheet EmptyWorksheet() {
  DemandWorksheet w = test::OpenedWorksheet();
  CalculateDemand(w, nullptr);
  return w;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no line end>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// OHMARA_WRITE_GOLDEN=1 rewrites the files: check every changed line by hand before committing.
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path path = std::filesystem::path(OHMARA_TEST_DATA) / "demand" / name;
  if (std::getenv("OHMARA_WRITE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const std::vector<std::string> expected = Lines(ReadFile(path));
  const std::vector<std::string> got = Lines(actual);
  for (std::size_t i = 0; i < std::min(expected.size(), got.size()); ++i) {
    ASSERT_EQ(got[i], expected[i]) << name << " line " << i + 1;
  }
  ASSERT_EQ(got.size(), expected.size()) << name;
  EXPECT_EQ(actual, ReadFile(path)) << name;
}

std::string Printed(const DemandWorksheet& w, const AddressRecord& a) {
  StringSink sink;
  PrintDemandReport(sink, w, a, kDate);
  return sink.Take();
}

std::string Written(const DemandWorksheet& w, const AddressRecord& a) {
  StringSink sink;
  WriteDemandReport(sink, w, a, kDate);
  return sink.Take();
}

TEST(DemandReport, GoldenFiles) {
  ExpectGolden("full_printer.txt", Printed(FullWorksheet(), FullAddress()));
  ExpectGolden("full_disk.txt", Written(FullWorksheet(), FullAddress()));
  ExpectGolden("empty_printer.txt", Printed(EmptyWorksheet(), AddressRecord{}));
  ExpectGolden("empty_disk.txt", Written(EmptyWorksheet(), AddressRecord{}));
}

// Every printed report is whole 66-line pages, and the optional method starts on a page of its
// own: tried with every count of motors, appliances and user loads, which moves the page
// thresholds around.
TEST(DemandReport, PrinterFillsWholePages) {
  for (int motors = 0; motors <= 10; ++motors) {
    for (int appliances = 0; appliances <= 10; ++appliances) {
      for (int users = 0; users <= 3; ++users) {
        DemandWorksheet w = test::OpenedWorksheet();
        for (int i = 0; i < motors; ++i) w.motors[i].motorAmps = 5.0f;
        for (int i = 0; i < appliances; ++i) w.appliances[i].applianceWatts = 1000;
        for (int i = 0; i < users; ++i) {
          w.userLoads[i].userLoadWatts = 1000;
          w.userLoads[i].userLoadPercent = 50;
        }
        w.dryerWatts = 4000;
        w.cookingUnitWatts[0] = 9000;
        CalculateDemand(w, nullptr);
        const std::string text = Printed(w, FullAddress());
        const std::vector<std::string> lines = Lines(text);
        const std::string at = std::to_string(motors) + " motors, " + std::to_string(appliances) +
                               " appliances, " + std::to_string(users) + " user loads";
        ASSERT_EQ(lines.size() % 66, 0u) << at;
        for (const std::string& line : lines) {
          ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << at;
        }
        const auto title =
            std::find(lines.begin(), lines.end(),
                      " OPTIONAL METHOD OF CALCULATION REPORT FOR A SINGLE DWELLING UNIT");
        ASSERT_NE(title, lines.end()) << at;
        const std::size_t titleLine = static_cast<std::size_t>(title - lines.begin());
        EXPECT_EQ(titleLine % 66, 1u) << at;
        EXPECT_EQ(lines[titleLine - 1], "") << at;
      }
    }
  }
}

// The lines of the appliance block from its first entry up to the fixed-appliance total.
std::vector<std::string> ApplianceBlock(const std::string& report) {
  const std::vector<std::string> lines = Lines(report);
  auto from = std::find(lines.begin(), lines.end(),
                        " ~~~~~~~~~        ~~~~~           ~~~~~~~~~        ~~~~~");
  auto to = std::find_if(from, lines.end(), [](const std::string& line) {
    return line.starts_with(" Motor and Wattage Fixed Appliance Demand Load Total");
  });
  if (from == lines.end()) return {};
  return std::vector<std::string>(from + 1, to);
}

TEST(DemandReport, AppliancesTwoToALine) {
  // " ", the name in 13 characters, two blanks, the watts in 6.
  const std::string a1 = " A1" + std::string(15, ' ') + "1001";
  const std::string a2 = " A2" + std::string(15, ' ') + "1002";
  const std::string a3 = " A3" + std::string(15, ' ') + "1003";
  const std::string a10 = " A10" + std::string(14, ' ') + "1010";
  const std::string pad(11, ' ');  // a left entry runs to column 33
  struct Case {
    std::vector<int> present;
    std::vector<std::string> disk, printer;
  } cases[] = {
      {{1, 2, 3}, {a1 + pad + a2, a3 + pad, ""}, {a1 + pad + a2, a3 + pad, "", ""}},
      {{1, 2}, {a1 + pad + a2, "", ""}, {a1 + pad + a2, "", "", ""}},
      {{10}, {a10, "", "", ""}, {a10, "", "", ""}},  // a line of its own at once
      {{1, 10}, {a1 + pad + a10, "", ""}, {a1 + pad + a10, "", "", ""}},
      {{1, 2, 10}, {a1 + pad + a2, a10, "", "", ""}, {a1 + pad + a2, a10, "", "", ""}},
  };
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    for (int n : c.present) {
      StoreText(w.appliances[n - 1].applianceName, std::string("A").append(std::to_string(n)));
      w.appliances[n - 1].applianceWatts = 1000 + n;
    }
    CalculateDemand(w, nullptr);
    EXPECT_EQ(ApplianceBlock(Written(w, AddressRecord{})), c.disk) << c.present.size();
    EXPECT_EQ(ApplianceBlock(Printed(w, AddressRecord{})), c.printer) << c.present.size();
  }

  DemandWorksheet all = test::OpenedWorksheet();
  for (DemandAppliance& a : all.appliances) a.applianceWatts = 900;
  CalculateDemand(all, nullptr);
  const std::vector<std::string> block = ApplianceBlock(Written(all, AddressRecord{}));
  ASSERT_EQ(block.size(), 5u + 2u);  // five full lines, the end line, the total's empty line
  for (int i = 0; i < 5; ++i) EXPECT_EQ(block[i].size(), 55u);
}

TEST(DemandReport, HeatingLabel) {
  struct Case {
    std::int32_t heating, cooling;
    const char* label;
  } cases[] = {{0, 0, "No Load"},       {1, 1, "No Load"}, {5000, 5000, "Equal  "},
               {6000, 5000, "Heating"}, {0, 1, "Cooling"}, {-5, -10, "Heating"}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.heatingWatts = c.heating;
    w.coolingWatts = c.cooling;
    CalculateDemand(w, nullptr);
    const std::string expected =
        std::string(" Larger of the Heating or Cooling Load is the ") + c.label + " Load at";
    EXPECT_NE(Written(w, AddressRecord{}).find(expected), std::string::npos) << c.label;
  }
}

TEST(DemandReport, ProjectLinesLeftOutWhenBlank) {
  struct Case {
    std::string project, comments, reportedBy;
    int printed;
  } cases[] = {
      {"P", "C", "R", 3},
      {" P", std::string(1, '\0'), "", 0},
      {"!P", "!C", "!R", 2},         // only a project line starting with "!" is left out
      {"\"P\"", "\x01", "\x80", 2},  // code 1 is left out, code 128 printed
  };
  for (const Case& c : cases) {
    AddressRecord a{};
    StoreText(a.project, c.project);
    StoreText(a.comments, c.comments);
    StoreText(a.reportedBy, c.reportedBy);
    const std::string report = Written(EmptyWorksheet(), a);
    int printed = 0;
    for (const char* label : {" Project:", " Comments:", " Reported by:"}) {
      if (report.find(std::string("\r\n") + label) != std::string::npos) ++printed;
    }
    EXPECT_EQ(printed, c.printed) << c.project;
  }
}

TEST(DemandReport, FileHoldsTheDiskVariant) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("ohmara-demand-report-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const DemandWorksheet w = FullWorksheet();
  const AddressRecord a = FullAddress();

  EXPECT_EQ(WriteDemandReportFile((dir / "HOUSE.RPT").string(), w, a, kDate), "");
  EXPECT_EQ(ReadFile(dir / "HOUSE.RPT"), Written(w, a));

  const std::string error =
      WriteDemandReportFile((dir / "missing" / "HOUSE.RPT").string(), w, a, kDate);
  EXPECT_NE(error, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ohmara
