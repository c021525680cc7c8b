#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Logs from its destructor, which runs while the process ends, once armed. Made before main, so it
// is destroyed after everything made during the tests, the log's own state included.
struct LogsAtExit {
  bool armed = false;
  ~LogsAtExit() {
    if (armed) Log::Warning("logged while the process ends");
  }
};
LogsAtExit g_logsAtExit;

TEST(LogDeathTest, StaysUsableWhileTheProcessEnds) {
  EXPECT_EXIT(
      {
        Log::AddHandler([](LogLevel, const std::string&) {});
        Log::Info("in use");
        g_logsAtExit.armed = true;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "logged while the process ends");
}

}  // namespace
}  // namespace engine
