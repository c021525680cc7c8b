/*
 * Checks how the chase's layout is read, through Parse and the log it leaves. One test runs a
 * table of small JSON texts, each with a single entry, and compares the resulting field and the
 * presence of a warning. The other reads the real data file and expects a silent log.
 */
#include "src/quests/city_situations/views/catching_crooks_templates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/testing/log_capture.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// The field is read as a double so that one table can hold both integer and float fields.
struct StyleCase {
  const char* json;
  std::function<double(const CatchingCrooksStyle&)> field;
  double expected;
  bool warns;
};

TEST(CatchingCrooksStyleTest, AnOutOfRangeOrMalformedNumberKeepsItsDefaultAndIsLogged) {
  const CatchingCrooksStyle defaults;
  auto panelTop = [](const CatchingCrooksStyle& s) { return double{s.panelTop}; };
  auto panelWidth = [](const CatchingCrooksStyle& s) { return double{s.panelWidth}; };
  auto panelHeight = [](const CatchingCrooksStyle& s) { return double{s.panelHeight}; };
  auto itemSize = [](const CatchingCrooksStyle& s) { return double{s.itemSize}; };
  auto itemSpacing = [](const CatchingCrooksStyle& s) { return double{s.itemSpacing}; };
  auto sortingOrder = [](const CatchingCrooksStyle& s) { return double(s.sortingOrder); };
  auto fontSize = [](const CatchingCrooksStyle& s) { return double(s.timerFontSize); };
  auto showSeconds = [](const CatchingCrooksStyle& s) { return double{s.showSeconds}; };
  auto rewardDelay = [](const CatchingCrooksStyle& s) { return double{s.rewardPopupDelay}; };
  // The bad numbers fail for different reasons: 1e300 and 1e39 fit a double but not a float,
  // 10000000000 doesn't fit a 32-bit integer, and 2.5 is no integer. An oversized width must leave
  // the valid height next to it unused too. A negative itemSpacing is allowed, while a negative
  // itemSize is not.
  const StyleCase cases[] = {
      {R"({"panelTop": 1e300})", panelTop, defaults.panelTop, true},
      {R"({"panelTop": -1e300})", panelTop, defaults.panelTop, true},
      {R"({"panelTop": "high"})", panelTop, defaults.panelTop, true},
      {R"({"panelTop": 200})", panelTop, 200, false},
      {R"({"panelSize": [1e300, 10]})", panelWidth, defaults.panelWidth, true},
      {R"({"panelSize": [1e300, 10]})", panelHeight, defaults.panelHeight, true},
      {R"({"panelSize": [600, 90]})", panelHeight, 90, false},
      {R"({"itemSize": -5})", itemSize, defaults.itemSize, true},
      {R"({"itemSpacing": -4})", itemSpacing, -4, false},
      {R"({"sortingOrder": 10000000000})", sortingOrder, double(defaults.sortingOrder), true},
      {R"({"sortingOrder": 2.5})", sortingOrder, double(defaults.sortingOrder), true},
      {R"({"timerFontSize": 0})", fontSize, double(defaults.timerFontSize), true},
      {R"({"showSeconds": 1e39})", showSeconds, defaults.showSeconds, true},
      {R"({"rewardPopupDelay": 0.75})", rewardDelay, 0.75, false},
  };
  for (const StyleCase& c : cases) {
    // A new capture for each case keeps one case's warning from counting for the next.
    LogCapture log;
    const CatchingCrooksStyle style = CatchingCrooksStyle::Parse(c.json);
    EXPECT_FLOAT_EQ(static_cast<float>(c.field(style)), static_cast<float>(c.expected)) << c.json;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "[CatchingCrooksStyle]"), c.warns) << c.json;
  }
}

// A file that can't be opened gives empty text, which Parse reports as an error, so the log checks
// catch it. The two values alone wouldn't, as 124 and 560 are also the defaults.
TEST(CatchingCrooksStyleTest, TheShippedLayoutReadsWithoutComplaint) {
  std::ifstream file(std::string(ISLE_DATA_DIR) + "/" + CatchingCrooksStyle::AssetPath);
  std::stringstream text;
  text << file.rdbuf();
  LogCapture log;
  const CatchingCrooksStyle style = CatchingCrooksStyle::Parse(text.str());
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  EXPECT_FALSE(log.Any(LogLevel::Error));
  EXPECT_FLOAT_EQ(style.panelTop, 124);
  EXPECT_FLOAT_EQ(style.panelWidth, 560);
}

}  // namespace
}  // namespace isle
