// The rewarded-interstitial offer as a player meets it over a whole game: the countdown that waits
// for an ad, the watch button, the back key, and what the caller is told. ISLE_POPUP_SCREENSHOT
// names a prefix for the frame of the offer counting down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/managers/game_quitter.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/foundations/back_button_handler/back_button_handler_view_game.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_builder.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "sdk/ads/rewarded_video_sdk.h"

namespace isle {
namespace {

// Puts the offer's real template and a back key handler into the offscreen game, with a local
// video SDK whose readiness and outcome the tests set. Each answer to the caller is appended to
// answers, so comparing the whole vector checks both the value and that it came once.
class RewardedInterstitialPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  RewardedInterstitialPopupOffscreenTest() {
    Build({popup_builders::RewardedInterstitialPopupTemplate(
        std::make_shared<const PopupStyle>(PopupStyle::Load()),
        std::make_shared<const RewardPopupsStyle>(RewardPopupsStyle::Load()))});
    back = engine::GameObject::Create("Back Button")->AddComponent<BackButtonHandlerViewGame>();
    back->Initialize(quitter, *view);
  }
  // The back key's handler lets go of the quitter, which goes before the loop.
  ~RewardedInterstitialPopupOffscreenTest() override {
    engine::Destroy(back->gameObject());
    Run(1);
  }

  void Open() {
    const Currencies currencies{Currency(CurrencyType::Cash, 1250), Currency(CurrencyType::Gold, 3)};
    game->PopupManager().RequestInActiveSequence(std::make_shared<RewardedInterstitialPopupRequest>(
        ads, currencies, VideoSource::LevelUp, Localization::Key("reward_congratulations"),
        Localization::Key("increase_reward_watch_ad"), [this](bool watched) { answers.push_back(watched); }));
    // Gives the popup frames to open. If an ad is ready, the countdown already runs during them.
    Run(40);
    ASSERT_NE(Popup(), nullptr);
  }

  RewardedInterstitialPopup* Popup() const { return Shown<RewardedInterstitialPopup>(); }

  std::string Countdown() const { return Popup()->GetParts().videoCountdownText->text(); }
  // Builds the text from the same key and time format as ShowCountdown, so the tests do not depend
  // on the wording of a translation.
  static std::string Expected(int seconds) {
    return Localization::Translate(Localization::Format(
        Localization::Key("video_will_start_in"),
        {Localization::TimeSpan(engine::TimeSpan::FromSeconds(seconds), true, TimeSpanFormatting::TwoParts)}));
  }

  void Back() {
    // Scripted for the next frame, so the press falls within the run that follows, which also
    // leaves time for closing.
    script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
    Run(40);
  }

  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  // Declared after videos, which its initialiser uses. The 5 is the countdown's length in seconds.
  RewardedInterstitialAdsManager ads{videos, 5};
  GameQuitter quitter;
  BackButtonHandlerViewGame* back = nullptr;
  std::vector<bool> answers;
};

TEST_F(RewardedInterstitialPopupOffscreenTest, TheCountdownWaitsForAnAdThenStartsItAndAWatchedAdCloses) {
  // Must come before Open, whose frames would otherwise start the count.
  videos->SetReady(false);
  Open();
  EXPECT_EQ(Countdown(), Expected(5));
  // Two seconds at 60 frames a second: the count would have moved if it did not wait for an ad.
  Run(120);
  EXPECT_EQ(Countdown(), Expected(5));
  EXPECT_TRUE(videos->ShownPlacements().empty());

  videos->SetReady(true);
  Run(2);
  // The first second is taken off as soon as the wait ends, not a second later.
  EXPECT_EQ(Countdown(), Expected(4));
  // Four more seconds bring 4 down to 0, with three spare frames.
  Run(60 * 4 + 3);
  EXPECT_EQ(Countdown(), Expected(0));
  EXPECT_FALSE(videos->IsShowing());
  // The text stands at 0 for a full second before the ad starts; 66 frames cover it with six to
  // spare.
  Run(66);
  ASSERT_TRUE(videos->IsShowing());
  // The placement comes from the VideoSource::LevelUp passed in Open().
  EXPECT_EQ(videos->ShownPlacements(), std::vector<std::string>{"LevelUp"});
  // The caller hears nothing while the ad plays, as the answer is given on closing.
  EXPECT_TRUE(answers.empty());

  videos->FinishShowing();
  Run(40);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RewardedInterstitialPopupOffscreenTest, WatchStartsTheAdAtOnceAndASkippedAdLeavesTheOfferToLeave) {
  Open();
  // No readiness is set here, so the SDK's initial state applies and the count can run before the
  // tap.
  Run(60);
  const std::string shown = Countdown();
  LumoButton* watch = ButtonLabelled(*Popup(), "watch_video");
  ASSERT_NE(watch, nullptr);
  Tap(watch);
  ASSERT_TRUE(videos->IsShowing());
  // The countdown stopped where it was.
  Run(120);
  // A countdown still running would have changed the text in those two seconds.
  EXPECT_EQ(Countdown(), shown);

  // Chosen before FinishShowing, which ends the ad with this outcome.
  videos->ScriptOutcome(sdk::RewardedVideoOutcome::Skipped);
  videos->FinishShowing();
  Run(10);
  EXPECT_TRUE(answers.empty());
  ASSERT_NE(Popup(), nullptr);
  // The tap switched interaction off; the skipped ad has to switch it on again.
  EXPECT_TRUE(Popup()->Interactable());
  EXPECT_EQ(videos->ShownPlacements().size(), 1u);

  Back();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Popup(), nullptr);
  // Longer than the whole five-second countdown, so a leftover routine or a late second answer
  // would show up.
  Run(400);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RewardedInterstitialPopupOffscreenTest, ShowsWhatTheAdEarns) {
  Open();
  // With the frames of Open this makes 110, well short of the 300 the countdown needs, so no ad
  // has started yet.
  Run(70);
  std::vector<std::string> amounts;
  for (CurrencyView* view : Popup()->gameObject()->GetComponentsInChildren<CurrencyView>()) {
    if (auto* amount = view->GetCurrencyComponent<CurrencyAmountView>()) amounts.push_back(amount->AmountText()->text());
  }
  // The amounts come in the order of the request, and 1250 is shown with a thousands separator.
  EXPECT_EQ(amounts, (std::vector<std::string>{"1,250", "3"}));
  EXPECT_EQ(Popup()->GetParts().titleText->text(), Localization::Translate(Localization::Key("reward_congratulations")));
  if (const char* prefix = std::getenv("ISLE_POPUP_SCREENSHOT")) {
    ASSERT_TRUE(renderer->Screenshot(std::string(prefix) + "-rewarded-interstitial.png"));
  }
  // Leaving before any ad tells the caller no once.
  Back();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace isle
