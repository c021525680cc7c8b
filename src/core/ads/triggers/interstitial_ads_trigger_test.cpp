// The interstitial trigger in a running game, over the game's own ads.
#include "src/core/ads/triggers/interstitial_ads_trigger.h"

#include <gtest/gtest.h>

#include <memory>

#include "sdk/ads/mobile_ads_sdk.h"
#include "src/core/ads/admob_manager.h"
#include "src/core/ads/ads.h"
#include "src/core/game/game.h"
#include "src/core/game_state/game_state.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/purchase.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

class InterstitialAdsTriggerTest : public testing::GameFixture {
 protected:
  InterstitialAdsTriggerTest() {
    AdMobManager::ResetStateForTests();
    sdk::MobileAdsSdk::Set(network);
  }
  ~InterstitialAdsTriggerTest() override {
    sdk::MobileAdsSdk::Set(nullptr);
    AdMobManager::ResetStateForTests();
  }

  // Plays whole minutes, a frame a second, so the game state counts them.
  void PlayMinutes(int minutes) {
    for (int i = 0; i < minutes * 60; ++i) trustedClock.Play(1);
  }
  // Ends the interstitial on screen; false when none was shown.
  bool CloseInterstitial() {
    const bool shown = network->FinishShowing();
    trustedClock.Play(0.1);
    return shown;
  }
  std::shared_ptr<LevelUpPopupRequest> LevelUpPopup(Game& game) {
    return std::make_shared<LevelUpPopupRequest>(*game.XPLevel().GetLevelProperties(game.XPLevel().Level()));
  }

  std::shared_ptr<sdk::LocalMobileAdsSdk> network = std::make_shared<sdk::LocalMobileAdsSdk>();
};

TEST_F(InterstitialAdsTriggerTest, NoneInterruptsATutorial) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  trustedClock.Play(0.1);
  trustedClock.Play(0.1);
  ASSERT_TRUE(game.TutorialManager().HasActiveTutorial());
  EXPECT_FALSE(game.Ads().InterstitialAdsManager().IsReady());
  EXPECT_FALSE(game.Ads().InterstitialAdsManager().ShowAd());
  EXPECT_TRUE(game.Ads().VideoAds2Manager().IsReady()) << "the tutorial holds only interstitials off";
  model.StopGame();
  model.Release();
}

TEST_F(InterstitialAdsTriggerTest, PlayTimeLevelsAndAPurchaseDecideWhenAnInterstitialShows) {
  Model model(trusted, clock);
  testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot());
  Game& game = model.StartGame();
  InterstitialAdsTrigger& trigger = game.InterstitialAdsTrigger();
  trustedClock.Play(0.1);
  trustedClock.Play(0.1);
  ASSERT_FALSE(game.TutorialManager().HasActiveTutorial());
  ASSERT_TRUE(game.Ads().InterstitialAdsManager().IsReady());

  // A new player sees none, after any popup.
  trigger.TryShowPopupClosedInterstitial(LevelUpPopup(game));
  trigger.TryShowInGameInterstitial();
  EXPECT_FALSE(CloseInterstitial());

  // Past the level threshold (20 minutes) the level-up popup brings one, and the next waits 3 levels.
  PlayMinutes(21);
  const std::int32_t level = game.XPLevel().Level();
  trigger.TryShowPopupClosedInterstitial(LevelUpPopup(game));
  EXPECT_TRUE(CloseInterstitial());
  EXPECT_EQ(trigger.NextLevelUpInterstitialLevel(), level + 3);
  trigger.TryShowPopupClosedInterstitial(LevelUpPopup(game));
  EXPECT_FALSE(CloseInterstitial()) << "the level rule falls through to the in-game rule, not met yet";

  // Past the in-game threshold (30 minutes) one shows, then none for the next 180 s of play.
  PlayMinutes(10);
  game.OverworldManager().IslandChangedEvent.Fire(nullptr);
  ASSERT_TRUE(CloseInterstitial());
  const std::int32_t mark = trigger.NextInGameInterstitialSecondsPlayed();
  EXPECT_NEAR(mark, game.GameState().SecondsPlayedInThisSession() + 180, 2);
  trigger.TryShowInGameInterstitial();
  EXPECT_FALSE(CloseInterstitial());

  // A purchase holds them off for an hour, also across a save.
  model.GetForever().GetGameServer().IAPStore().PurchaseSuccessEvent.Fire(Purchase{});
  PlayMinutes(4);
  trigger.TryShowInGameInterstitial();
  EXPECT_FALSE(CloseInterstitial()) << "shown within the purchase's cool-down";
  StorageDictionary saved = trigger.Serialize();
  EXPECT_GT(saved.GetDateTime(InterstitialAdsTrigger::CooldownAfterIAPPurchasedKey, engine::DateTime::MinValue),
            trusted.UtcNow());
  EXPECT_EQ(saved.Get<std::int32_t>(InterstitialAdsTrigger::NextLevelUpInterstitialLevelStorageKey, 0), level + 3);
  model.StopGame();
  model.Release();
}

}  // namespace
}  // namespace isle
