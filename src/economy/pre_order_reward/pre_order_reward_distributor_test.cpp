/*
 * Runs the distributor against a game started from a real model, while each test controls the
 * saved branch and the tutorial flag. Make always reads the current branch, so storing Serialize
 * in it and calling Make again plays a restart. The tests cover who is granted the reward, how it
 * waits and survives a restart, and the direct route for treasure chests.
 */
#include "src/economy/pre_order_reward/pre_order_reward_distributor.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/pre_order_reward/pre_order_reward_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {
namespace {

// Finished by default, so the hand-out already happens inside Make unless a test clears the flag
// first.
class Tutorial final : public ITutorialIntermediary {
 public:
  bool InitialTutorialFinished() const override { return finished; }
  bool finished = true;
};

class PreOrderRewardDistributorTest : public ::testing::Test {
 protected:
  PreOrderRewardDistributorTest() { game = &model.StartGame(); }
  // The body runs before the members are destroyed, so the model is released while the services
  // and the loop still exist.
  ~PreOrderRewardDistributorTest() override { model.Release(); }

  // The distributor keeps the address of the fixture's tutorial, so changing the flag later is
  // seen by one that already exists.
  std::unique_ptr<PreOrderRewardDistributor> Make(const PreOrderRewardProperties& properties) {
    return std::make_unique<PreOrderRewardDistributor>(branch, properties, game->PopupManager(),
                                                       game->Properties().BuildingPropertiesList(),
                                                       game->RewardDistributor(), game->GameStats(), &tutorial);
  }
  // The lookup result is dereferenced unchecked, so the key has to exist in the balance data.
  Reward Tower() const {
    return Reward(*game->Properties().BuildingPropertiesList().GetBuildingProperties("skylarkTower"));
  }
  engine::DateTime FirstPlayed() const { return game->GameStats().FirstDateTimePlayed(); }
  // Reports presence rather than a number: 1 stands for one or more requested popups.
  std::size_t RewardPopups() const {
    return game->PopupManager().IsPopupRequested<ReceiveRewardPopupRequest>() ? 1 : 0;
  }

  // Declaration order matters: the services and the loop are built before the model and outlive
  // it, and trusted must be bound before the model's initializer uses it.
  testing::RecordedServices services;
  engine::Loop loop;
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
  // A constant clock gives the same time on each run.
  Model model{trusted, [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }};
  Game* game = nullptr;
  StorageDictionary branch;
  Tutorial tutorial;
};

TEST_F(PreOrderRewardDistributorTest, GrantsGamesFirstPlayedOnAListedPlatformUpToTheEndDate) {
  struct Case {
    std::vector<PlatformType> platforms;
    engine::TimeSpan endAfterFirstPlay;
    bool granted;
  };
  // With a first play at T, an end date of T still grants and T minus one second does not. The
  // rows expect the current platform to be Playstore: a list with it among others grants, a list
  // without it or an empty one does not.
  const Case cases[] = {
      {{PlatformType::Playstore}, engine::TimeSpan::FromSeconds(0), true},
      {{PlatformType::IOS, PlatformType::Playstore}, engine::TimeSpan::FromDays(3), true},
      {{PlatformType::Playstore}, engine::TimeSpan::FromSeconds(-1), false},
      {{PlatformType::IOS}, engine::TimeSpan::FromDays(3), false},
      {{}, engine::TimeSpan::FromDays(3), false},
  };
  for (const Case& c : cases) {
    branch = StorageDictionary();
    const PreOrderRewardProperties properties(Tower(), c.platforms, FirstPlayed() + c.endAfterFirstPlay);
    // Holds a granted reward back, so that no row may request a popup.
    tutorial.finished = false;
    std::unique_ptr<PreOrderRewardDistributor> distributor = Make(properties);
    EXPECT_EQ(distributor->PendingReward().has_value(), c.granted);
    EXPECT_EQ(distributor->PreOrderRewardDistributed(), c.granted);
    EXPECT_EQ(RewardPopups(), 0u);  // waits for the initial tutorial
  }
  // The balance data lists no platform: only the store grants it.
  EXPECT_TRUE(game->Properties().PreOrderRewardProperties().RewardByInstallingPlatforms().empty());
  EXPECT_EQ(game->Properties().PreOrderRewardProperties().Reward().Buildings().size(), 1u);
}

TEST_F(PreOrderRewardDistributorTest, WaitsForTheTutorialAsksOnceAndSurvivesARestart) {
  // The end date equals the first play, so the date check passes at both starts and only the saved
  // flag prevents a second grant.
  const PreOrderRewardProperties properties(Tower(), {PlatformType::Playstore}, FirstPlayed());
  tutorial.finished = false;
  {
    std::unique_ptr<PreOrderRewardDistributor> distributor = Make(properties);
    tutorial.finished = true;
    distributor->OnTutorialFinished();
    EXPECT_EQ(RewardPopups(), 1u);
    distributor->OnTutorialFinished();  // the popup is still waiting: nothing new
    branch = distributor->Serialize();
    // Removes the first distributor's popup, so the one found below must come from the second.
    game->PopupManager().CloseAllPopups(true);
  }
  // Quit before collecting: asked again at the next start, never granted by install date twice.
  std::unique_ptr<PreOrderRewardDistributor> again = Make(properties);
  ASSERT_TRUE(again->PendingReward().has_value());
  // A second grant by install date would be added to the restored reward and give 1 + 1 = 2
  // buildings.
  EXPECT_EQ(again->PendingReward()->Buildings().size(), 1u);
  auto popup = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(game->PopupManager().TopPopupRequest());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrenciesEarnedReason(), CurrenciesEarnedReason::PreOrder);
  popup->OnCollect()(popup->Reward());
  EXPECT_FALSE(again->PendingReward().has_value());
  // The pending entry goes but the flag stays, so a further start would grant nothing.
  EXPECT_FALSE(again->Serialize().Contains(PreOrderRewardDistributor::PendingRewardKey));
  EXPECT_TRUE(again->Serialize().Get<bool>(PreOrderRewardDistributor::PreOrderRewardDistributedKey, false));
}

TEST_F(PreOrderRewardDistributorTest, TreasureChestsAloneGoStraightToTheRewardDistributor) {
  // Chests and nothing else, since any other content would take the popup route.
  const Reward chests(Currencies{Currency(CurrencyType::SilverTreasureChest, 2)});
  const PreOrderRewardProperties properties(chests, {PlatformType::Playstore}, FirstPlayed());
  // Taken before Make, because the hand-out happens during construction; the check below then
  // measures just the two new chests.
  const std::size_t before = game->TreasureChestManager().RewardDistributor().UnconsumedRewards().size();
  std::unique_ptr<PreOrderRewardDistributor> distributor = Make(properties);
  EXPECT_FALSE(distributor->PendingReward().has_value());
  EXPECT_EQ(RewardPopups(), 0u);
  // The chests reaching the wallet are opened at once, each waiting in its own opening popup.
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::SilverTreasureChest), 0);
  EXPECT_EQ(game->TreasureChestManager().RewardDistributor().UnconsumedRewards().size(), before + 2);
}

}  // namespace
}  // namespace isle
