// The running game's video offers over the game's own ads: each pays once for a video watched to
// the end, nothing for one skipped or failed, and is offered again once its manager's limit allows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/mobile_ads_sdk.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/core/ads/admob_manager.h"
#include "src/core/ads/ads.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/testing/game_fixture.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/economy/hud_video_button/hud_video_button_manager.h"
#include "src/economy/hud_video_button/hud_video_button_properties.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

using sdk::RewardedVideoOutcome;

// A timed process that offers both the video speed-up and the halved time.
class VideoProcess final : public UpspeedableProcess {
 public:
  VideoProcess(const isle::Timing& timing, BaseVideoAdsManager& ads, Balance& balance)
      : UpspeedableProcess(timing, 3600, DeltaTimeType::Game, ads, balance, UpspeedableProcessSettings{}) {}
  // With currency ruled out, a payment counted here is not mixed up with one made in currency.
  bool CanSpeedUpWithCurrency() const override { return false; }
  bool CanSpeedupWithVideo() const override { return true; }
  bool CanHalfTimeWithVideo() const override { return true; }

  int paid = 0;

 protected:
  // Adds one for each call whatever the type, so a video paid for twice would leave 2 where the
  // test expects 1. The half-time offer does not read this counter; it reads TimesHalved().
  void OnSpeedup(SpeedupType) override { ++paid; }
};

// One offer: which manager it shows through, how the player takes it, and how often it paid.
struct Offer {
  const char* name;
  // Takes the game as an argument because the table is built once, before any game exists, and
  // each offer then gets a game of its own.
  std::function<BaseAdsManager&(Game&)> manager;
  std::function<void(Game&)> make;
  std::function<bool()> take;
  std::function<int()> paid;
  // Seconds to play on the trusted clock before the manager must be ready again. Zero means no
  // limit, and the test then leaves out the check that the offer is withheld.
  double limitSeconds;
};

class VideoOffersTest : public testing::GameFixture {
 protected:
  // The SDK slot and the manager's state are static and outlast a test, so both are set up here
  // and undone in the destructor; otherwise one test's shows could decide what the next is
  // offered.
  VideoOffersTest() {
    AdMobManager::ResetStateForTests();
    sdk::MobileAdsSdk::Set(network);
  }
  ~VideoOffersTest() override {
    sdk::MobileAdsSdk::Set(nullptr);
    AdMobManager::ResetStateForTests();
  }

  std::shared_ptr<sdk::LocalMobileAdsSdk> network = std::make_shared<sdk::LocalMobileAdsSdk>();
};

TEST_F(VideoOffersTest, EachOfferPaysOnceForAWatchedVideoAndNothingOtherwiseAndComesBackWithItsLimit) {
  std::unique_ptr<VideoProcess> process;
  std::unique_ptr<HUDVideoButtonOffer> hudOffer;
  std::unique_ptr<HUDVideoButtonServices> hudServices;
  std::unique_ptr<VideoMultipliedReward> doubled;
  int levelUpBonuses = 0;
  // Lets the take and paid functions, which get no argument, reach the running game. It is set
  // anew for each offer and cleared before that game stops.
  Game* current = nullptr;
  const std::vector<Offer> offers = {
      {"speed-up", [](Game& game) -> BaseAdsManager& { return game.Ads().VideoAds2Manager(); },
       [&](Game& game) { process = std::make_unique<VideoProcess>(game.Timing(), game.Ads().VideoAds2Manager(), game.Balance()); },
       [&] { return process->VideoSpeedup(); }, [&] { return process->paid; }, 10},
      {"half time", [](Game& game) -> BaseAdsManager& { return game.Ads().VideoAds2Manager(); },
       [&](Game& game) { process = std::make_unique<VideoProcess>(game.Timing(), game.Ads().VideoAds2Manager(), game.Balance()); },
       [&] { return process->VideoHalfTime(); }, [&] { return process->TimesHalved(); }, 10},
      {"HUD video", [](Game& game) -> BaseAdsManager& { return game.Ads().VideoAds1Manager(); },
       [&](Game& game) {
         // The old offer goes before the services it was created with are replaced, so it does not
         // outlive them.
         hudOffer.reset();
         hudServices = std::make_unique<HUDVideoButtonServices>(
             HUDVideoButtonServices{game.Ads().VideoAds1Manager(), game.PopupManager(), trusted});
         hudOffer = HUDVideoButtonOffer::CreateNew(*hudServices, HUDVideoButtonRewardProperties("Cash", 100, 101, 1, true),
                                                   3600);
       },
       [&] {
         // No video starts from this call alone: it puts up the confirmation popup, and the show
         // begins only when that popup's left button action is run.
         hudOffer->WatchVideo();
         // The button asks first; the player agrees.
         std::function<void()> watch;
         // The search doubles as a way to get at the button: the predicate copies the action out
         // when it meets the matching request.
         current->PopupManager().IsPopupRequested<GenericPopupRequest>([&](const GenericPopupRequest& request) {
           if (request.AnalyticsScreenName() != "watch_video_confirm" || !request.LeftButton()) return false;
           EXPECT_EQ(request.Body(), Localization::Key("watch_video_for_reward"));
           watch = request.LeftButton()->Action;
           return true;
         });
         if (!watch) return false;
         current->PopupManager().RemovePopupRequestsOfType<GenericPopupRequest>(true);
         watch();
         return true;
       },
       [&] { return current->PopupManager().IsPopupRequested<ReceiveRewardPopupRequest>() ? 1 : 0; }, 60},
      {"chest doubling", [](Game& game) -> BaseAdsManager& { return game.Ads().VideoAds3Manager(); },
       [&](Game& game) {
         doubled = std::make_unique<VideoMultipliedReward>(game.Ads().VideoAds3Manager(), Currency::GoldCurrency(10), 2,
                                                           VideoSource::DoubleWoodenChestReward, game.XPLevel(), false);
       },
       [&] { return doubled->MultiplyWithVideo(); }, [&] { return doubled->IsMultiplied() ? 1 : 0; }, 10},
      {"level-up bonus", [](Game& game) -> BaseAdsManager& { return game.Ads().RewardedInterstitialLevelUpManager(); },
       [](Game&) {},
       [&] {
         // Adds only for a show reported as watched. The counter is cleared per offer, not per
         // outcome, so it reads 0, 0 and 1 over the three runs.
         return current->Ads().RewardedInterstitialLevelUpManager().ShowAd(
             [&](bool watched) { levelUpBonuses += watched ? 1 : 0; }, VideoSource::LevelUp);
       },
       [&] { return levelUpBonuses; }, 0},
  };
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.name);
    levelUpBonuses = 0;
    Model model(trusted, clock);
    Game& game = model.StartGame();
    current = &game;
    trustedClock.Play(0.1);
    trustedClock.Play(0.1);
    for (const RewardedVideoOutcome outcome :
         {RewardedVideoOutcome::Failed, RewardedVideoOutcome::Skipped, RewardedVideoOutcome::Watched}) {
      SCOPED_TRACE(static_cast<int>(outcome));
      ASSERT_TRUE(offer.manager(game).IsReady());
      offer.make(game);
      network->ScriptShow(outcome);
      ASSERT_TRUE(offer.take());
      ASSERT_TRUE(network->IsShowing());
      network->FinishShowing();
      // A second finish finds nothing showing, so one show cannot end, or pay, twice.
      EXPECT_FALSE(network->FinishShowing());
      trustedClock.Play(0.1);
      // Every run makes the offer afresh, and the watched video comes last.
      EXPECT_EQ(offer.paid(), outcome == RewardedVideoOutcome::Watched ? 1 : 0);
      // This holds after a failed or skipped video as well: the limit runs from the show, not from
      // the payment.
      if (offer.limitSeconds > 0) {
        EXPECT_FALSE(offer.manager(game).IsReady()) << "offered again within its limit";
      }
      // One second past the limit: 11 s for a limit of 10, 61 s for 60, and 1 s for the level-up
      // bonus.
      trustedClock.Play(offer.limitSeconds + 1);
      trustedClock.Play(0.1);
      EXPECT_TRUE(offer.manager(game).IsReady()) << "not offered again after its limit";
    }
    // These objects were built from references to the game's managers, so they go before the game
    // is stopped and released.
    process.reset();
    hudOffer.reset();
    doubled.reset();
    current = nullptr;
    model.StopGame();
    model.Release();
  }
}

}  // namespace
}  // namespace isle
