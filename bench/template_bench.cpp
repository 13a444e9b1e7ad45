// FormatWithTemplate on typical report lines against snprintf of lines of the same shape.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "base/currency.h"
#include "base/template.h"

namespace ohmara {
namespace {

constexpr const char* kSquareFootage =
    " Square Footage of the Home is ###### times 3va =        ######";
constexpr const char* kSquareFootagePrintf =
    " Square Footage of the Home is %6d times 3va =        %6d";

// A cost-table row: a 20-character name, watts, hours a day, kWh a month, the monthly cost.
constexpr const char* kCostLine = "\\                  \\ #####  ##.#  #####,.#  $$####,.##";
constexpr const char* kCostLinePrintf = "%-20.20s %5d  %4.1f  %8.1f  $%9.2f";

struct Row {
  const char* name;
  int watts;
  double hours;
  double kwh;
  double cost;
};

constexpr Row kRows[] = {
    {"Refrigerator", 725, 24.0, 522.0, 45.67},
    {"Water heater", 4500, 3.25, 438.75, 38.39},
    {"Range", 12000, 1.5, 540.0, 47.25},
    {"Clothes dryer", 5000, 0.75, 112.5, 9.84},
    {"Dishwasher", 1200, 1.0, 36.0, 3.15},
    {"Microwave oven", 1450, 0.4, 17.4, 1.52},
    {"Central air conditioner", 3500, 8.0, 840.0, 73.5},
    {"Freezer", 350, 24.0, 252.0, 22.05},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

void BM_TemplateSquareFootage(benchmark::State& state) {
  std::string out;
  out.reserve(128);
  int i = 0;
  for (auto _ : state) {
    out.clear();
    const TemplateValue values[] = {kRows[i].watts, kRows[i].watts * 3};
    FormatWithTemplate(out, kSquareFootage, values);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_TemplateSquareFootage);

void BM_SnprintfSquareFootage(benchmark::State& state) {
  char buf[128];
  int i = 0;
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, kSquareFootagePrintf, kRows[i].watts, kRows[i].watts * 3);
    benchmark::DoNotOptimize(buf);
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_SnprintfSquareFootage);

void BM_TemplateCostLine(benchmark::State& state) {
  std::string out;
  out.reserve(128);
  int i = 0;
  for (auto _ : state) {
    out.clear();
    const Row& r = kRows[i];
    const TemplateValue values[] = {std::string_view(r.name), r.watts, r.hours, r.kwh, r.cost};
    FormatWithTemplate(out, kCostLine, values);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_TemplateCostLine);

void BM_TemplateCostLineCurrency(benchmark::State& state) {
  std::string out;
  out.reserve(128);
  int i = 0;
  for (auto _ : state) {
    out.clear();
    const Row& r = kRows[i];
    const TemplateValue values[] = {std::string_view(r.name), r.watts, r.hours, r.kwh,
                                    Currency::FromDouble(r.cost)};
    FormatWithTemplate(out, kCostLine, values);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_TemplateCostLineCurrency);

void BM_SnprintfCostLine(benchmark::State& state) {
  char buf[128];
  int i = 0;
  for (auto _ : state) {
    const Row& r = kRows[i];
    std::snprintf(buf, sizeof buf, kCostLinePrintf, r.name, r.watts, r.hours, r.kwh, r.cost);
    benchmark::DoNotOptimize(buf);
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_SnprintfCostLine);

void BM_FormatNumberDouble(benchmark::State& state) {
  std::string out;
  out.reserve(64);
  int i = 0;
  for (auto _ : state) {
    out.clear();
    AppendNumber(out, kRows[i].kwh / 7.0);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_FormatNumberDouble);

void BM_SnprintfNumberDouble(benchmark::State& state) {
  char buf[64];
  int i = 0;
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%.15g", kRows[i].kwh / 7.0);
    benchmark::DoNotOptimize(buf);
    benchmark::ClobberMemory();
    i = (i + 1) % kRowCount;
  }
}
BENCHMARK(BM_SnprintfNumberDouble);

}  // namespace
}  // namespace ohmara
