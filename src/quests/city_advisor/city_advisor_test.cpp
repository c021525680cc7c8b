// The advisor of a running game's island: which advice the town's totals give, in priority order,
// and what tapping the advice shows.
#include "src/quests/city_advisor/city_advisor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/base/random.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game/game.h"
#include "src/core/game_state/game_state.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

using Values = CityAdvisorProperties::Values;

// Priority 0 is lower than that of each enabled kind below, so a switched-off kind that was still
// asked would come before the kinds under test.
constexpr Values kOff{false, 0.1f, 0};

class CityAdvisorTest : public testing::GameFixture {
 protected:
  // A fixed seed makes the random choice of buildings the same on every run, which the test with
  // 60 draws relies on.
  CityAdvisorTest() { engine::Random::InitState(58); }

  // Sets the game-wide totals to these values.
  static void SetTotals(Game& game, std::int32_t housing, std::int32_t jobs, std::int32_t happiness) {
    // The state offers only additions, so the difference to the current total is added: going from
    // 100 to 10 adds -90. The result does not depend on the starting totals or on what an earlier
    // case left behind.
    GameState& state = game.GameState();
    state.AddGlobalHousing(housing - state.Housing());
    state.AddGlobalJobs(jobs - state.Jobs());
    state.AddGlobalHappiness(happiness - state.Happiness());
  }

  // Builds a separate advisor on the game's real state, so that each test can choose its own
  // balance data. The callers keep the properties in a variable that lives as long as the advisor
  // does.
  CityAdvisor Advisor(Game& game, const CityAdvisorProperties& properties) {
    // The pointer is dereferenced unchecked: a newly started game has to contain IslandA.
    Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
    return CityAdvisor(properties, island, game.GameState(), game.XPLevel(), game.PopupManager(),
                       game.Properties().BuildingPropertiesList());
  }

  // A null pointer becomes "none", so that the absence of advice can be compared like any other
  // text. The cast to a reference throws std::bad_cast for an advice of a foreign class, which
  // fails the test.
  static std::string Describe(const std::shared_ptr<ICityAdvisorAdvice>& advice) {
    if (!advice) return "none";
    return dynamic_cast<const CityAdvisorAdvice&>(*advice).ToString();
  }
};

TEST_F(CityAdvisorTest, TheTownsTotalsChooseTheAdviceInPriorityOrder) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  struct Case {
    const char* name;
    std::int32_t housing, jobs, happiness;
    CityAdvisorProperties properties;
    std::string expectedPrefix;
  };
  // With 100 homes and a threshold of 0.1 the limit for jobs is 90: 85 lies below it and gives
  // advice, 90 does not. Expansion is tried with 0.0 and 1.0, the two ends of the fraction, so the
  // outcome does not hang on the exact share of free land in a new game.
  const Case cases[] = {
      {"every kind off gives nothing, not even the generic advice", 100, 10, 10,
       CityAdvisorProperties(kOff, kOff, kOff, kOff, kOff, kOff), "none"},
      {"jobs 85 lag 10% behind 100 homes", 100, 85, 100,
       CityAdvisorProperties(kOff, {true, 0.1f, 1}, kOff, kOff, kOff, {true, 0, 9}), "Building advice: "},
      {"jobs 90 are not strictly behind", 100, 90, 100,
       CityAdvisorProperties(kOff, {true, 0.1f, 1}, kOff, kOff, kOff, {true, 0, 9}), "Generic advice"},
      {"the lower priority is asked first", 100, 50, 100,
       CityAdvisorProperties(kOff, {true, 0.1f, 5}, kOff, kOff, kOff, {true, 0, 1}), "Generic advice"},
      {"homes behind jobs", 50, 100, 100,
       CityAdvisorProperties(kOff, kOff, {true, 0.1f, 1}, kOff, kOff, kOff), "Building advice: "},
      {"expanding is advised only when the free land is short", 100, 100, 100,
       CityAdvisorProperties(kOff, kOff, kOff, kOff, {true, 0.0f, 1}, kOff), "none"},
      {"a town whose free land is short is told to expand", 100, 100, 100,
       CityAdvisorProperties(kOff, kOff, kOff, kOff, {true, 1.0f, 1}, kOff), "Expansion advice"},
  };
  // All cases share one game; only the totals are set again and a new advisor is built for each.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTotals(game, c.housing, c.jobs, c.happiness);
    CityAdvisor advisor = Advisor(game, c.properties);
    // Searching backwards from position 0 can match only at the start of the text, so a result of
    // 0 means "begins with the prefix". The rest of the text, such as the building that was
    // picked, is left open.
    EXPECT_EQ(Describe(advisor.TryGenerateAdvice()).rfind(c.expectedPrefix, 0), 0u)
        << Describe(advisor.TryGenerateAdvice());
  }
}

TEST_F(CityAdvisorTest, BuildingAdviceNamesAnUnlockedShopBuildingOfTheWantedKinds) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  SetTotals(game, 100, 100, 10);
  CityAdvisorProperties community(Values{true, 0.1f, 1}, kOff, kOff, kOff, kOff, kOff);
  CityAdvisor advisor = Advisor(game, community);
  std::set<BuildingType> kinds;
  // Each call picks one building at random, so many draws are needed before the set of kinds says
  // anything about the pool they come from.
  for (int i = 0; i < 60; ++i) {
    auto advice = std::dynamic_pointer_cast<CityAdvisorBuildingAdvice>(advisor.TryGenerateAdvice());
    ASSERT_NE(advice, nullptr);
    const BuildingProperties& building = advice->BuildingProperties();
    // A building without unlock levels counts as unlocked; otherwise its first level must have
    // been reached.
    EXPECT_TRUE(building.UnlockLevels().empty() || building.UnlockLevels().front() <= game.XPLevel().Level());
    // Availability is a set of bits, so a building may carry others beside Shop. The casts are
    // there to apply the bitwise test to the enum's numbers.
    EXPECT_NE(static_cast<std::int32_t>(building.Availability()) & static_cast<std::int32_t>(BuildingAvailability::Shop), 0);
    kinds.insert(building.BuildingType());
  }
  // Happiness comes from community buildings and decorations alike.
  EXPECT_TRUE(kinds.contains(BuildingType::Decoration));
  // Decoration has to turn up among the draws, while Community is merely allowed.
  for (BuildingType kind : kinds) EXPECT_TRUE(kind == BuildingType::Community || kind == BuildingType::Decoration);

  // At a level where no shop building of the kind is unlocked the next kind is asked.
  CityAdvisorProperties lockedFirst(kOff, kOff, kOff, Values{true, 0.1f, 1}, kOff, Values{true, 0, 2});
  // Homes now lag far behind jobs, 10 against 100, so the residential kind with priority 1 has a
  // reason to speak and only a lack of unlocked houses can pass the turn to the generic advice
  // with priority 2.
  SetTotals(game, 10, 100, 100);
  const auto houses = game.Properties().BuildingPropertiesList().GetBuildings(BuildingAvailability::Shop,
                                                                                BuildingType::Residential);
  // Whether a house is open at level 1 depends on the balance data, so the expected answer is
  // worked out from the same building list instead of being fixed.
  bool anyAtLevelOne = false;
  for (const BuildingProperties* house : houses) {
    anyAtLevelOne = anyAtLevelOne || house->UnlockLevels().empty() || house->UnlockLevels().front() <= 1;
  }
  CityAdvisor second = Advisor(game, lockedFirst);
  EXPECT_EQ(Describe(second.TryGenerateAdvice()).rfind(anyAtLevelOne ? "Building advice: " : "Generic advice", 0), 0u);
}

TEST_F(CityAdvisorTest, TappedAdviceShowsTheAdvisorsDialogWhoseBuildButtonOpensThePurchase) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // Only jobs lag, 40 against 100, and only the commercial kind is switched on, so the advice must
  // name a commercial building.
  SetTotals(game, 100, 40, 100);
  CityAdvisorProperties commercial(kOff, Values{true, 0.1f, 1}, kOff, kOff, kOff, kOff);
  CityAdvisor advisor = Advisor(game, commercial);
  auto advice = std::dynamic_pointer_cast<CityAdvisorBuildingAdvice>(advisor.TryGenerateAdvice());
  ASSERT_NE(advice, nullptr);
  EXPECT_EQ(advice->BuildingProperties().BuildingType(), BuildingType::Commercial);
  std::vector<PopupManager::RequestPtr> opened;
  // The listener has to be in place before ShowAdvice, or the dialog would open unrecorded.
  game.PopupManager().PopupOpenedEvent.Add([&](const PopupManager::RequestPtr& request) { opened.push_back(request); });
  advice->ShowAdvice();
  ASSERT_EQ(opened.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<GenericPopupRequest>(opened.front());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->AnalyticsScreenName(), "city_advisor");
  ASSERT_TRUE(dialog->LeftButton().has_value());
  ASSERT_TRUE(dialog->RightButton().has_value());
  // The right button carries no action of its own; only the left one leads on to the purchase.
  EXPECT_FALSE(dialog->RightButton()->Action);
  // The purchase popup must be requested within this call, since the count is checked directly
  // afterwards.
  dialog->LeftButton()->Action();
  ASSERT_EQ(opened.size(), 2u);
  auto purchase = std::dynamic_pointer_cast<PurchaseBuildingPopupRequest>(opened.back());
  ASSERT_NE(purchase, nullptr);
}

TEST_F(CityAdvisorTest, EveryIslandOfTheGameHasItsAdvisor) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // This looks at the advisors the game itself created, not at one built by the helper above.
  for (Island* island : game.IslandsManager().Islands().Islands()) EXPECT_NE(island->CityAdvisor(), nullptr);
}

}  // namespace
}  // namespace isle
