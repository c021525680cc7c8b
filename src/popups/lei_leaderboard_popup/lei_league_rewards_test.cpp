/*
 * Checks which cards a header picks from a reward, and in what order. A helper turns the cards
 * into strings, so that one table can compare buildings, roads and currencies alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/buildings/testing/text_catalogue.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/popups/lei_leaderboard_popup/lei_league_rewards.h"

namespace isle {
namespace {

// What a header's cards read as, in order: a building's key, "road" or a currency's text.
std::vector<std::string> Cards(const Reward& reward) {
  std::vector<std::string> read;
  // Passes no limit, so the default of 3 from the declaration is under test as well.
  for (const LEIRewardCard& card : LEIHeaderRewardCards(reward)) {
    if (card.building != nullptr) {
      read.push_back(card.building->BuildingProperties().BaseKey());
    } else if (card.road) {
      read.push_back("road");
    } else if (card.currency) {
      read.push_back(card.currency->ToString());
    }
  }
  return read;
}

// The hut is Common while the tower and the shed are both Legendary, which gives one clear winner
// and one tie. The hut is listed first in both rows with buildings, so taking simply the first
// building would fail them.
TEST(LEIHeaderRewardCardsTest, TheRarestBuildingTheFirstRoadThenCurrenciesUpToThree) {
  const testing::TextCatalogue catalogue(testing::BuildingSection("plainHut", "residential", {"rarity = Common"}) +
                                         testing::BuildingSection("shinyTower", "residential", {"rarity = Legendary"}) +
                                         testing::BuildingSection("oddShed", "residential", {"rarity = Legendary"}));
  const auto* hut = catalogue.list.GetBuildingProperties("plainHut");
  const auto* tower = catalogue.list.GetBuildingProperties("shinyTower");
  const auto* shed = catalogue.list.GetBuildingProperties("oddShed");
  // Stops the test here if a lookup gave null, before the pointers go into the rewards.
  ASSERT_TRUE(hut && tower && shed);
  const Currencies three = Currencies("Gold", 5) + Currencies("Cash", 100) + Currencies("XP", 7);
  // One currency more than the limit, so the row without buildings shows that currencies fill the
  // free places and that the fourth is left out.
  const Currencies four = three + Currencies("KeysSilver", 2);
  using Kinds = std::vector<const IBuildingProperties*>;
  const struct {
    const char* name;
    Reward reward;
    std::vector<std::string> cards;
  } cases[] = {
      {"two buildings, a road and three currencies", Reward(three, Kinds{hut, tower}, {RoadType::Road}),
       {"shinyTower", "road", Currency("Gold", 5).ToString()}},
      {"buildings of equal rarity: the first", Reward(Currencies(), Kinds{hut, tower, shed}, {}), {"shinyTower"}},
      {"no buildings and four currencies", Reward(four),
       {Currency("Gold", 5).ToString(), Currency("Cash", 100).ToString(), Currency("XP", 7).ToString()}},
      {"nothing", Reward(), {}},
  };
  // Comparing whole vectors checks the number and order of cards too. EXPECT lets the remaining
  // rows run after a failure, and the name tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(Cards(c.reward), c.cards) << c.name;
}

}  // namespace
}  // namespace isle
