#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/testing/log_capture.h"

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

// The echo to stderr follows the level and the switch; handlers receive every message regardless.
TEST(Log, TheEchoCanBeTurnedOffWhileHandlersStillHearEverything) {
  struct Case {
    bool enabled;
    LogLevel echoLevel;
    bool errorEchoed;
    bool infoEchoed;
  };
  const Case cases[] = {
      {true, LogLevel::Info, true, true},
      {true, LogLevel::Error, true, false},
      {false, LogLevel::Info, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enabled ? "echo on" : "echo off");
    testing::LogCapture capture;
    Log::SetEchoEnabled(c.enabled);
    Log::SetEchoLevel(c.echoLevel);
    ::testing::internal::CaptureStderr();
    Log::Error("an error line");
    Log::Info("an info line");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    Log::SetEchoEnabled(true);
    Log::SetEchoLevel(LogLevel::Info);
    EXPECT_EQ(echoed.find("[error] an error line") != std::string::npos, c.errorEchoed);
    EXPECT_EQ(echoed.find("[info] an info line") != std::string::npos, c.infoEchoed);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "an error line"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "an info line"));
  }
}

}  // namespace
}  // namespace engine
