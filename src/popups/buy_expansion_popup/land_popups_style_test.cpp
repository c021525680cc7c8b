/*
 * Checks that the layout file loads with plausible proportions and that Parse falls back to the
 * built-in numbers for each kind of bad input listed in the table.
 */
#include "src/popups/buy_expansion_popup/land_popups_style.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace isle {
namespace {

TEST(LandPopupsStyleTest, TheShippedFileReadsAndABadValueKeepsItsBuiltInNumber) {
  const LandPopupsStyle shipped = LandPopupsStyle::Load();
  EXPECT_GT(shipped.island.windowSize.x, shipped.island.iconSize);

  // The expected fallbacks come from a default-constructed style, so changing a built-in number
  // needs no edit here.
  const LandPopupsStyle defaults;
  struct Case {
    const char* json;
    float windowWidth;
    float spacing;
  };
  // In order: valid values, a negative and a wrongly typed one, a pair that is too short and a
  // number over the limit, a section that is not an object, and text that is not JSON.
  const Case cases[] = {
      {R"({"buyExpansion": {"windowSize": [800, 520], "buttonSpacing": 30}})", 800, 30},
      {R"({"buyExpansion": {"windowSize": [-1, 520], "buttonSpacing": "wide"}})", defaults.buyExpansion.windowSize.x,
       defaults.buyExpansion.buttonSpacing},
      {R"({"buyExpansion": {"windowSize": [800], "buttonSpacing": 1e9}})", defaults.buyExpansion.windowSize.x,
       defaults.buyExpansion.buttonSpacing},
      {R"({"buyExpansion": []})", defaults.buyExpansion.windowSize.x, defaults.buyExpansion.buttonSpacing},
      {"not json", defaults.buyExpansion.windowSize.x, defaults.buyExpansion.buttonSpacing},
  };
  for (const Case& c : cases) {
    const LandPopupsStyle style = LandPopupsStyle::Parse(c.json);
    EXPECT_FLOAT_EQ(style.buyExpansion.windowSize.x, c.windowWidth) << c.json;
    EXPECT_FLOAT_EQ(style.buyExpansion.buttonSpacing, c.spacing) << c.json;
  }
}

}  // namespace
}  // namespace isle
