// The server benchmarks' quiet main: the server threads' request lines are dropped, while what the
// benchmark library writes on the case's thread, a failed check before it aborts, still shows.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <thread>

#include "bench/server_bench_support.h"

namespace {

using isle::bench::QuietServerLog;

TEST(QuietServerLog, KeepsTheCallingThreadsLinesAndDropsTheOthers) {
  testing::internal::CaptureStderr();
  {
    const QuietServerLog quiet;
    std::thread([] { std::clog << "127.0.0.1 POST /api/raxo/cloudsaving/v2/getCloudSave 200\n"; }).join();
    std::clog << "a check failed" << std::endl;
  }
  std::clog << "after\n";
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "a check failed\nafter\n");
}

TEST(QuietServerLogDeathTest, AFailedBenchmarkCheckSaysWhyBeforeItAborts) {
  // Timing paused outside the case's loop fails one of the library's own checks.
  benchmark::RegisterBenchmark("PausedOutsideTheLoop", [](benchmark::State& state) {
    state.PauseTiming();
    for (auto _ : state) {
    }
  });
  EXPECT_DEATH(
      {
        const QuietServerLog quiet;
        benchmark::RunSpecifiedBenchmarks();
      },
      "PauseTiming: Check .* failed");
}

}  // namespace
