/*
 * Runs ParseHexColor over a table of good and bad texts, comparing results as bytes so that no
 * float has to match exactly.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace engine {
namespace {

TEST(ParseHexColor, ReadsSixOrEightDigitsAndRefusesTheRest) {
  struct Case {
    std::string_view text;
    std::optional<Color32> color;
  };
  const Case cases[] = {
      {"#1D3557", Color32{0x1D, 0x35, 0x57, 255}},
      {"#1d3557", Color32{0x1D, 0x35, 0x57, 255}},
      {"#FFFFFF80", Color32{255, 255, 255, 0x80}},
      {"1D3557", std::nullopt},
      {"#1D355", std::nullopt},
      {"#1D35570", std::nullopt},
      {"#1G3557", std::nullopt},
      {"#+13557", std::nullopt},
      {"#-13557", std::nullopt},
      {"# 13557", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> color = ParseHexColor(c.text);
    // The assertion ends the test on a mismatch, so *c.color below is read only when the case
    // holds a colour.
    ASSERT_EQ(color.has_value(), c.color.has_value()) << c.text;
    if (color) {
      EXPECT_EQ(color->ToColor32(), *c.color) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
