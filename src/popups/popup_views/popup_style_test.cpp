/*
 * Checks how a PopupStyle comes out of its JSON. The first test loads the real asset, so it
 * depends on that file being available; the others parse short texts written in place. A
 * LogCapture is created before the call under test, because the logged messages are part of what
 * is checked.
 */
#include "src/popups/popup_views/popup_style.h"

#include <gtest/gtest.h>

#include "engine/core/testing/log_capture.h"

namespace isle {
namespace {

TEST(PopupStyleTest, TheShippedFileNamesEveryWindowStyle) {
  engine::testing::LogCapture log;
  const PopupStyle style = PopupStyle::Load();
  EXPECT_FALSE(log.Any(engine::LogLevel::Error));
  // Walks the enum by number, so it relies on the values running from 0 without gaps and on
  // Rounded_Event being the last; a style added after it would not be checked.
  for (int type = 0; type <= static_cast<int>(PopupWindowStyleType::Rounded_Event); ++type) {
    EXPECT_TRUE(style.windowStyles.count(static_cast<PopupWindowStyleType>(type))) << type;
  }
  EXPECT_EQ(style.WindowStyle(PopupWindowStyleType::Square_Red).bodySprite, "ui/windows/Square_Red");
}

// Each bad value is logged with its place and leaves the built-in value; the rest still applies.
TEST(PopupStyleTest, BadValuesKeepTheBuiltInLook) {
  struct Case {
    const char* json;
    const char* logged;
  };
  const Case cases[] = {
      {"[1, 2]", "is not a JSON object"},
      {R"({"modalBackground": {"color": "dark"}})", "modalBackground.color"},
      {R"({"genericPopup": {"size": [760]}})", "genericPopup.size"},
      {R"({"genericPopup": {"bodyText": {"fontSize": 4000}}})", "genericPopup.bodyText.fontSize"},
      {R"({"windowStyles": {"Square_Pink": {}}})", "windowStyles.Square_Pink"},
      {R"({"openAnimation": {"seconds": -1}})", "openAnimation.seconds"},
  };
  const PopupStyle builtIn;
  for (const Case& c : cases) {
    engine::testing::LogCapture log;
    const PopupStyle style = PopupStyle::Parse(c.json);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.json;
    // These three are compared after every case, whichever value was bad, so a mistake in one
    // section must not disturb another.
    EXPECT_EQ(style.generic.size.x, builtIn.generic.size.x) << c.json;
    EXPECT_EQ(style.generic.bodyText.fontSize, builtIn.generic.bodyText.fontSize) << c.json;
    EXPECT_EQ(style.openSeconds, builtIn.openSeconds) << c.json;
  }
  engine::testing::LogCapture log;
  // 900 alone would be valid, but the pair is refused as a whole and the width stays 760. The
  // spacing after it still changes from 40 to 12.
  const PopupStyle partly = PopupStyle::Parse(R"({"genericPopup": {"size": [900, "tall"], "buttonSpacing": 12}})");
  EXPECT_EQ(partly.generic.buttonSpacing, 12);
  EXPECT_EQ(partly.generic.size.x, builtIn.generic.size.x);
}

TEST(PopupStyleTest, AStyleMissingFromTheFileFallsBackWithAWarning) {
  engine::testing::LogCapture log;
  // An empty object is valid, so parsing succeeds with no window styles and the warning comes from
  // the lookup.
  const PopupStyle style = PopupStyle::Parse("{}");
  EXPECT_EQ(style.WindowStyle(PopupWindowStyleType::Fancy_Gold).bodySprite, PopupWindowStyleSettings{}.bodySprite);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fancy_Gold"));
}

}  // namespace
}  // namespace isle
