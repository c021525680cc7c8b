/*
 * Checks that values in the JSON text replace the built-in look and that unusable ones leave it
 * alone with an error logged. Most tests give Parse their text inline, while the shipped asset
 * goes through Load. Errors are observed through a LogCapture, created before the call under test
 * so that it is there when the messages come.
 */
#include "src/core/scene_loading/scenes/loading_screen_style.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/testing/log_capture.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

TEST(LoadingScreenStyleTest, ShippedStyleReadsWithoutComplaint) {
  LogCapture log;
  LoadingScreenStyle::Load();
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST(LoadingScreenStyleTest, ReadsColoursAndTimesOverTheBuiltInLook) {
  LoadingScreenStyle style = LoadingScreenStyle::Parse(
      R"({"loading": {"barFill": "#FF000080", "fadeSeconds": 1.5}, "splash": {"backdrop": "#00FF00"}})");
  // The fourth hex pair is alpha, so 80 must come out as 128.
  EXPECT_EQ(style.loading.barFill, (engine::Color::FromColor32({255, 0, 0, 128})));
  EXPECT_EQ(style.loading.fadeSeconds, 1.5f);
  EXPECT_EQ(style.splash.backdrop, engine::Color::Green());
  // The text does not name this field, so it must still hold its default.
  EXPECT_EQ(style.loading.backdrop, LoadingScreenStyle{}.loading.backdrop);
}

// One rejected input. The name becomes the suffix of the test's name, so it must be unique and
// hold only letters, digits or underscores; logged is a part of the expected error message.
struct BadCase {
  const char* name;
  const char* json;
  const char* logged;
};

class BadStyleTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadStyleTest, KeepsTheBuiltInValueAndSaysWhy) {
  LogCapture log;
  LoadingScreenStyle style = LoadingScreenStyle::Parse(GetParam().json);
  // Both fields are compared in each case, so a bad value in one must not disturb the other
  // either.
  EXPECT_EQ(style.loading.barFill, LoadingScreenStyle{}.loading.barFill);
  EXPECT_EQ(style.loading.fadeSeconds, LoadingScreenStyle{}.loading.fadeSeconds);
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadStyleTest,
    ::testing::Values(BadCase{"NotJson", "{loading", "is not a JSON object"},
                      BadCase{"NotAnObject", "[1, 2]", "is not a JSON object"},
                      BadCase{"ShortColour", R"({"loading": {"barFill": "#FFF"}})", "loading.barFill should be a colour"},
                      BadCase{"NotHex", R"({"loading": {"barFill": "#GG0000"}})", "loading.barFill should be a colour"},
                      BadCase{"NumberColour", R"({"loading": {"barFill": 7}})", "loading.barFill should be a colour"},
                      BadCase{"NegativeTime", R"({"loading": {"fadeSeconds": -1}})", "loading.fadeSeconds should be"},
                      BadCase{"TextTime", R"({"loading": {"fadeSeconds": "1"}})", "loading.fadeSeconds should be"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace isle
