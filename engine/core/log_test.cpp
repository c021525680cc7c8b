#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/testing/log_capture.h"

namespace engine {
namespace {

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
