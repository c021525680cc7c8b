// Rewards, levels and roads as a running game wires them.
#include <gtest/gtest.h>

#include <vector>

#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/game/game.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

class GameRewardsTest : public testing::GameFixture {};

TEST_F(GameRewardsTest, ANewGameGetsItsStartingCurrenciesOnce) {
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), 2500);
    EXPECT_EQ(game.Balance().GetValue(CurrencyType::Gold), 25);
    EXPECT_EQ(game.Balance().GetValue(CurrencyType::Crane), 1);
    // The second model starts from this save. Were the starting currencies paid again, it would
    // show 5000 cash and 50 gold.
    model.GetStorageController().Save();
    model.Release();
  }
  Model again(trusted, clock);
  Game& game = again.StartGame();
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), 2500);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Gold), 25);
  again.Release();
}

TEST_F(GameRewardsTest, AQueuedRewardReachesTheWalletAndTheRoadUnlocksAtOnce) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // Read after the start, so the check below measures the reward alone: with 25 gold at the start,
  // 35 are expected.
  const std::int64_t gold = game.Balance().GetValue(CurrencyType::Gold);
  const BuildingProperties& house = *game.Properties().BuildingPropertiesList().GetBuildingProperties("sprigCottage");
  // The test takes no step between this call and the checks, so the running game must hand out the
  // reward, and empty the pending list, within the call itself.
  game.RewardDistributor().AddPendingReward(
      Reward(Currencies{Currency::GoldCurrency(10)}, std::vector<const IBuildingProperties*>{&house, &house},
             {RoadType::River}),
      BuildingObtainSource::Chest, CurrenciesEarnedReason::Quest);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Gold), gold + 10);
  EXPECT_TRUE(game.RoadsManager().IsRoadTypeUnlocked(RoadType::River));
  EXPECT_TRUE(game.RoadsManager().IsNewRoadType(RoadType::River));
  EXPECT_TRUE(game.RewardDistributor().PendingRewards().empty());
  model.Release();
}

TEST_F(GameRewardsTest, ARewardPendingInTheSaveIsPaidOnceAtTheNextStart) {
  {
    // The save of a game that ended while a reward waited.
    Model model(trusted, clock);
    // A distributor on its own, with no game started, so nothing takes the reward from it. It
    // works on the same storage branch a game reads at its start, which is how the reward gets
    // into the save.
    RewardDistributor queued(model.GetStorageController().GameRoot().GetStorageDict(Game::RewardDistributorKey),
                             Properties(nullptr).BuildingPropertiesList());
    queued.AddPendingReward(Reward(Currency::GoldCurrency(7)), BuildingObtainSource::Gift,
                            CurrenciesEarnedReason::ServerGift);
    model.GetStorageController().Save();
    model.Release();
  }
  std::int64_t paid = 0;
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    paid = game.Balance().GetValue(CurrencyType::Gold);
    // The 25 starting gold and the 7 from the save, 32 in all. Saving after this stores the
    // payment together with the emptied queue; paid a second time, the next run would show 39.
    EXPECT_EQ(paid, 25 + 7);
    EXPECT_TRUE(game.RewardDistributor().PendingRewards().empty());
    model.GetStorageController().Save();
    model.Release();
  }
  Model model(trusted, clock);
  Game& game = model.StartGame();
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Gold), paid);
  model.Release();
}

TEST_F(GameRewardsTest, StartRoadsAreUnlockedAndOthersUnlockAtTheirCollectedLevel) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  RoadsManager& roads = game.RoadsManager();
  EXPECT_TRUE(roads.IsRoadTypeUnlocked(RoadType::Road));
  EXPECT_FALSE(roads.HasNewRoads());
  EXPECT_FALSE(roads.IsRoadTypeUnlocked(RoadType::Path));

  XPLevel& xpLevel = game.XPLevel();
  // Gives a new player exactly the experience level 2 asks for. Reaching a level and collecting
  // its reward are separate steps: the path stays locked here although the level is already 2.
  game.Balance().EarnCurrencies(Currency::XPCurrency(xpLevel.GetXpRequiredForLevel(2)), CurrenciesEarnedReason::Quest);
  EXPECT_EQ(xpLevel.Level(), 2);
  EXPECT_FALSE(roads.IsRoadTypeUnlocked(RoadType::Path));
  xpLevel.EarnLevelUpReward(2, {});
  // An ad is ready, so the level first offers its bonus; the player declines.
  const auto* question = dynamic_cast<const RewardedInterstitialPopupRequest*>(game.PopupManager().TopPopupRequest().get());
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(roads.IsRoadTypeUnlocked(RoadType::Path));
  // The answer is what lets the payment go on: the path was still locked while the question stood,
  // and false collects the level without the bonus.
  question->Callback()(false);
  EXPECT_TRUE(roads.IsRoadTypeUnlocked(RoadType::Path));
  EXPECT_TRUE(roads.IsNewRoadType(RoadType::Path));
  EXPECT_EQ(roads.GetRoadTypesUnlockedAtLevel(2), std::vector<RoadType>{RoadType::Path});
  model.Release();
}

// With no view for the bonus question, the queue drops it; the level is still paid, without the bonus.
TEST_F(GameRewardsTest, ABonusQuestionNoViewCanShowPaysTheLevelWithoutTheBonus) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  XPLevel& xpLevel = game.XPLevel();
  game.Balance().EarnCurrencies(Currency::XPCurrency(xpLevel.GetXpRequiredForLevel(2)), CurrenciesEarnedReason::Quest);
  // Taken after the experience is earned and before the level is rewarded, so any rise comes from
  // the level's reward. The amount itself is not fixed here, only that it grows.
  const std::int64_t cash = game.Balance().GetValue(CurrencyType::Cash);
  int collected = 0;
  xpLevel.EarnLevelUpReward(2, [&] { ++collected; });
  // Keeps the request's own pointer rather than a raw one, since the same request is handed back
  // to the manager, which then drops it from the queue.
  const auto question = game.PopupManager().TopPopupRequest();
  ASSERT_NE(dynamic_cast<const RewardedInterstitialPopupRequest*>(question.get()), nullptr);
  game.PopupManager().ReportPopupCannotBeShown(question);
  // Exactly one call: the caller hears that the level was collected even though the question was
  // never answered, and hears it only once.
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(xpLevel.LastRewardedLevel(), 2);
  EXPECT_GT(game.Balance().GetValue(CurrencyType::Cash), cash);
  model.Release();
}

TEST_F(GameRewardsTest, LevelsEarnedAsACurrencyBecomeExperience) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  XPLevel& xpLevel = game.XPLevel();
  // Worked out before the earning, because what two levels are worth depends on the level the
  // player has now.
  const std::int64_t worth = xpLevel.ConvertLevelsUpToXP(engine::Decimal(2));
  game.Balance().EarnCurrencies(Currency(CurrencyType::LevelUp, 2), CurrenciesEarnedReason::Quest);
  // The levels do not stay in the wallet. A new player at level 1 with no experience gets the
  // worth of two levels, so the balance equals `worth` and the level becomes 3.
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::LevelUp), 0);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::XP), worth);
  EXPECT_EQ(xpLevel.Level(), 3);
  model.Release();
}

}  // namespace
}  // namespace isle
