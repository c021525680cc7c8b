/*
 * Drives the log handler with a hand-set clock, a fixed stack trace and a sender that records into
 * a list, so each rule shows in the recorded reports. Every test starts with a fresh handler.
 * Within a test the handler keeps its state, so the order of calls matters.
 */
#include "src/services/exception_reporter/log_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isle {
namespace {

class LogHandlerTest : public ::testing::Test {
 protected:
  // The callbacks touch sent and now only when a log is handled; both are declared later and are
  // not yet built while this constructor runs.
  LogHandler handler{[this](const std::string& text, bool crash, bool exit) { sent.push_back({text, crash, exit}); },
                     [this] { return now; }, [] { return std::string("here"); }};
  struct Sent {
    std::string text;
    bool crash;
    bool exit;
  };
  std::vector<Sent> sent;
  double now = 10;
};

TEST_F(LogHandlerTest, OnlyErrorsAssertionsAndExceptionsOutsideTheNoiseAreSent) {
  struct Case {
    const char* message;
    LogType type;
    bool sent;
  };
  const Case cases[] = {
      {"a warning", LogType::Warning, false},
      {"a message", LogType::Log, false},
      {"an error", LogType::Error, true},
      {"an assertion", LogType::Assert, true},
      {"an exception", LogType::Exception, true},
      {"[EGL] context lost", LogType::Error, false},
      {"Could not pull cloud storage: (TimedOut) again", LogType::Error, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message);
    // This empties the list but not the handler's cooldowns, so at the fixed time 10 each case
    // needs its own message.
    sent.clear();
    handler.HandleLog(test.message, "given", test.type, test.type == LogType::Exception, false);
    EXPECT_EQ(sent.size(), test.sent ? 1u : 0u);
  }
}

TEST_F(LogHandlerTest, AnExceptionKeepsItsTraceAndOthersTakeTheCurrentOne) {
  handler.HandleLog("boom", "thrown here", LogType::Exception, true, true);
  handler.HandleLog("oops", "ignored", LogType::Error, false, false);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "boom\nthrown here");
  EXPECT_TRUE(sent[0].crash);
  EXPECT_TRUE(sent[0].exit);
  EXPECT_EQ(sent[1].text, "oops\nhere");
}

TEST_F(LogHandlerTest, LimitedTextsGoOnceAProcessAndRepeatsOnceASecond) {
  handler.HandleLog("Screen position out of view frustum (1)", "", LogType::Error, false, false);
  handler.HandleLog("Screen position out of view frustum (2)", "", LogType::Error, false, false);
  // Ninety seconds on and with a new number in the text, no cooldown applies, so only the
  // once-only list can refuse it.
  now = 100;
  handler.HandleLog("Screen position out of view frustum (3)", "", LogType::Error, false, false);
  EXPECT_EQ(sent.size(), 1u);

  sent.clear();
  now = 200;
  handler.HandleLog("same", "", LogType::Error, false, false);
  now = 201;  // not more than a second later
  handler.HandleLog("same", "", LogType::Error, false, false);
  // Counted from the send at 200, not the refusal at 201, this is 1.5 seconds and passes.
  now = 201.5;
  handler.HandleLog("same", "", LogType::Error, false, false);
  EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
}  // namespace isle
