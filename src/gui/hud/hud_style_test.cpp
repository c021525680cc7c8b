// The display's layout file places every feature button it names, also one the built-in defaults do
// not know, and keeps the defaults of those it leaves out.
#include "src/gui/hud/hud_style.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace isle {
namespace {

TEST(HUDStyleTest, EveryFeatureButtonOfTheLayoutFileIsPlacedAndTheOthersKeepTheirDefaults) {
  const HUDStyle style = HUDStyle::Parse(R"({"featureButtons": {
      "SomeNewEvent": {"anchor": [0, 1], "position": [0, -450], "size": 88, "icon": "icons/new"},
      "Warehouse": {"position": [-300, 0]}}})");
  ASSERT_TRUE(style.featureButtons.contains("SomeNewEvent"));
  const HUDButtonPlace& added = style.featureButtons.find("SomeNewEvent")->second;
  EXPECT_EQ(added.anchor, (std::array<float, 2>{0, 1}));
  EXPECT_EQ(added.position, (std::array<float, 2>{0, -450}));
  EXPECT_EQ(added.size, 88);
  EXPECT_EQ(added.icon, "icons/new");
  const HUDButtonPlace& warehouse = style.featureButtons.find("Warehouse")->second;
  EXPECT_EQ(warehouse.position, (std::array<float, 2>{-300, 0}));
  EXPECT_EQ(warehouse.icon, "hud_buttons/Warehouse") << "what the file leaves out keeps its default";
  EXPECT_TRUE(style.featureButtons.contains("WorldMap"));
}

// The shipped layout gives every button it names a picture, so none is drawn as an empty disc.
TEST(HUDStyleTest, TheShippedLayoutGivesEveryNamedButtonItsPicture) {
  std::ifstream file(std::string(ISLE_DATA_DIR) + "/" + std::string(HUDStyle::AssetPath));
  std::stringstream text;
  text << file.rdbuf();
  const HUDStyle style = HUDStyle::Parse(text.str());
  for (const char* name : {"WeeklyChallengesEvent", "AdventCalendarEvent", "EventIslandEvent"}) {
    auto it = style.featureButtons.find(name);
    ASSERT_NE(it, style.featureButtons.end()) << name;
    EXPECT_FALSE(it->second.icon.empty()) << name;
  }
}

}  // namespace
}  // namespace isle
