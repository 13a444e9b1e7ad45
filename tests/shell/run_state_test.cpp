#include "app/run_state.h"

#include <gtest/gtest.h>

#include "app/machine_services.h"
#include "kit/core/kit.h"
#include "shell_fixture.h"

namespace ohmara {
namespace {

using shell_test::ShellTest;

TEST_F(ShellTest, ReportsAreDatedByTheScreensClock) {
  backend.SetTimeOfDay({23, 59, 58, 2026, 12, 31});
  EXPECT_EQ(CurrentDate(), "12-31-2026");
  EXPECT_EQ(CurrentTime(), "23:59:58");
  backend.WaitMilliseconds(3000).Keys("x");  // a new year on the screen's clock
  EXPECT_TRUE(WaitForKey(-1, true));
  EXPECT_EQ(CurrentDate(), "01-01-2027");
}

TEST_F(ShellTest, OnlyExactly0x90OnTheFirstPortIsReady) {
  for (const int status : {0x90, 0x10, 0x80, 0x98, 0xB0, 0xD0, 0x91, 0x00, 0xFF}) {
    printer->statuses = {static_cast<unsigned char>(status)};
    EXPECT_EQ(PrinterReady(0), status == 0x90 ? 1 : 0) << std::hex << status;
  }
  printer->statuses = {kPrinterReadyStatus};
  EXPECT_EQ(PrinterReady(1), 0);  // there is no second port
  EXPECT_EQ(PrintOnFirstParallelPort("A\r\n"), "");
  EXPECT_EQ(printer->jobs, "A\r\n");
}

TEST_F(ShellTest, ANewRunStateIsAFreshRunAndTheOldOneComesBack) {
  CurrentRunState().address.Line(0)[0] = 'x';
  CurrentRunState().circuitDirectory.defaultsStored = true;
  {
    RunState fresh;
    CurrentRun current(fresh);
    EXPECT_EQ(&CurrentRunState(), &fresh);
    EXPECT_EQ(CurrentRunState().address.Line(0)[0], '\0');
    EXPECT_FALSE(CurrentRunState().circuitDirectory.defaultsStored);
    EXPECT_EQ(DiskFreeSpace(3), std::nullopt);  // its own services: the real disk's figures
  }
  EXPECT_EQ(&CurrentRunState(), &run);
  EXPECT_EQ(CurrentRunState().address.Line(0)[0], 'x');
}

}  // namespace
}  // namespace ohmara
