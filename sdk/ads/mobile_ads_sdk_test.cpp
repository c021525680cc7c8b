// The desktop's ad network as a game meets it: loads that take their time and sometimes find no
// ad, and shows on a full-screen overlay driven by scripted taps on a 1280x720 offscreen screen.
#include "sdk/ads/mobile_ads_sdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/testing/screen_fixture.h"
#include "engine/ui/testing/taps.h"

namespace sdk {
namespace {

// Drives the network frame by frame and collects what its ads report as strings in events, so a
// test can compare a whole show with one list. The event system and pointer module set up here are
// what let a scripted tap reach the overlay's close button.
class MobileAdsSdkTest : public engine::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::PointerInputModule>();
  }

  // The failure chances stay at zero, so a plain load fills; tests that need an answer or an
  // ending wait past the 2-second load and the 5-second countdown.
  static LocalAdNetworkSettings Settings() {
    LocalAdNetworkSettings settings;
    settings.overlay = true;
    settings.durationSeconds = 5;
    settings.loadSeconds = 2;
    settings.seed = 7;
    return settings;
  }

  // Counts 60 frames to a second and rounds to the nearest frame: 2.1 gives 126, 1.5 gives 90.
  void Seconds(double seconds) { Run(static_cast<int>(seconds * 60 + 0.5)); }

  // What a loaded ad told, in order.
  std::vector<std::string> events;
  // Loads, waits and subscribes the ad to events. The completion writes to locals by reference, so
  // waitSeconds must cover the network's load delay. A load still unanswered by then gives null
  // without an event, while a refused one gives null and a "load failed:" entry.
  std::shared_ptr<IFullScreenAd> LoadOne(LocalMobileAdsSdk& network, FullScreenAdKind kind, double waitSeconds) {
    std::shared_ptr<IFullScreenAd> loaded;
    std::optional<AdError> failure;
    bool answered = false;
    network.Load(kind, "unit", [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
      answered = true;
      loaded = std::move(ad);
      failure = std::move(error);
    });
    Seconds(waitSeconds);
    if (!answered) return nullptr;
    if (loaded) {
      loaded->SetHandlers({[this] { events.push_back("opened"); },
                           [this](const AdError& error) { events.push_back("failed:" + error.message); },
                           [this] { events.push_back("closed"); }, [this] { events.push_back("impression"); },
                           [this](const AdValue& value) { events.push_back("paid:" + std::to_string(value.valueMicros)); }});
    } else {
      events.push_back("load failed:" + (failure ? failure->message : std::string("?")));
    }
    return loaded;
  }

  // Returns the first button found, which is the close button, as the overlay creates just one;
  // null when no overlay is up.
  const engine::Component* CloseButton(LocalMobileAdsSdk& network) {
    engine::GameObject* overlay = network.Overlay();
    if (overlay == nullptr) return nullptr;
    for (engine::Button* button : overlay->GetComponentsInChildren<engine::Button>()) return button;
    return nullptr;
  }
};

TEST_F(MobileAdsSdkTest, ALoadAnswersOnlyAfterItsDelay) {
  LocalMobileAdsSdk network(Settings());
  network.ScriptLoad(AdLoadOutcome::Filled);
  auto loaded = std::make_shared<std::shared_ptr<IFullScreenAd>>();
  auto answers = std::make_shared<int>(0);
  // The callback shares ownership of its results, so it can run late without writing to locals
  // that are gone.
  network.Load(FullScreenAdKind::Rewarded, "unit", [loaded, answers](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError>) {
    ++*answers;
    *loaded = std::move(ad);
  });
  Seconds(1.5);
  EXPECT_EQ(*answers, 0) << "answered before its time";
  Seconds(0.6);
  EXPECT_EQ(*answers, 1);
  ASSERT_NE(*loaded, nullptr);
  EXPECT_TRUE((*loaded)->CanShowAd());
}

TEST_F(MobileAdsSdkTest, EveryShowEndsInOneCloseOrOneFailureAndOnlyAWatchedRewardedAdRewards) {
  struct Case {
    const char* name;
    FullScreenAdKind kind;
    std::optional<RewardedVideoOutcome> scripted;  // none: played through the overlay
    double closeAfter;                             // negative: never tapped
    std::vector<std::string> events;
    bool rewarded;
  };
  // A skipped ad still counts its impression and pays, and lacks only the reward. The failing one
  // has no "opened", because StartShow announces only shows that are not due to fail.
  const Case cases[] = {
      {"watched to the end", FullScreenAdKind::Rewarded, std::nullopt, -1,
       {"opened", "impression", "paid:12000", "closed"}, true},
      {"closed early", FullScreenAdKind::Rewarded, std::nullopt, 1.5, {"opened", "impression", "paid:12000", "closed"},
       false},
      {"an interstitial", FullScreenAdKind::Interstitial, std::nullopt, -1,
       {"opened", "impression", "paid:12000", "closed"}, false},
      {"a failing ad", FullScreenAdKind::Rewarded, RewardedVideoOutcome::Failed, -1,
       {"failed:The ad failed to play."}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    LocalMobileAdsSdk network(Settings());
    network.ScriptLoad(AdLoadOutcome::Filled);
    if (c.scripted) network.ScriptShow(*c.scripted);
    const std::shared_ptr<IFullScreenAd> ad = LoadOne(network, c.kind, 2.1);
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    ad->Show([&rewards] { ++rewards; });
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    ASSERT_NE(network.Overlay(), nullptr);
    if (c.closeAfter >= 0) {
      Seconds(c.closeAfter);
      Tap(CloseButton(network));
    }
    // Outlasts the 5-second countdown and the 1-second wait of the failing ad. After an early
    // close it also shows that no second ending follows.
    Seconds(5.2);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
    EXPECT_FALSE(network.IsShowing());
    EXPECT_FALSE(network.FinishShowing());
  }
}

TEST_F(MobileAdsSdkTest, OneSeedGivesTheSameFillsAndAnEmptyUnitNeverFills) {
  auto fills = [this](std::int32_t seed) {
    LocalAdNetworkSettings settings = Settings();
    settings.loadSeconds = 0;
    settings.noFillChance = 0.3;
    settings.loadFailureChance = 0.2;
    settings.seed = seed;
    LocalMobileAdsSdk network(settings);
    events.clear();
    // With no delay each load answers inside Load, so no wait is needed. Filled loads leave no
    // event, so the list holds the failures in order.
    for (int i = 0; i < 12; ++i) LoadOne(network, FullScreenAdKind::Interstitial, 0);
    return events;
  };
  const std::vector<std::string> first = fills(5);
  EXPECT_EQ(fills(5), first);
  // Both counts depend on what seed 5 yields over twelve loads; a change in the shares or in how
  // many numbers a load draws can alter them.
  EXPECT_NE(std::count(first.begin(), first.end(), "load failed:No fill."), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), "load failed:Network error."), 0);

  LocalMobileAdsSdk network(Settings());
  events.clear();
  // Starts as true, so a load that never answers fails the test too.
  bool filled = true;
  network.Load(FullScreenAdKind::Rewarded, "", [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError>) {
    filled = ad != nullptr;
  });
  Seconds(2.1);
  EXPECT_FALSE(filled);
}

TEST_F(MobileAdsSdkTest, ALongSessionKeepsOnlyTheLatestLoadsAndCountsThemAll) {
  LocalAdNetworkSettings settings = Settings();
  settings.loadSeconds = 0;
  LocalMobileAdsSdk network(settings);
  // 3 * 64 + 5 is 197 loads, so unit/133 to unit/196 remain.
  const std::size_t loads = 3 * LocalMobileAdsSdk::kKeptLoads + 5;
  for (std::size_t i = 0; i < loads; ++i) network.Load(FullScreenAdKind::Interstitial, "unit/" + std::to_string(i), {});
  EXPECT_EQ(network.LoadsAsked(), loads);
  ASSERT_EQ(network.LoadedAdUnits().size(), LocalMobileAdsSdk::kKeptLoads);
  EXPECT_EQ(network.LoadedAdUnits().front(), "unit/" + std::to_string(loads - LocalMobileAdsSdk::kKeptLoads));
  EXPECT_EQ(network.LoadedAdUnits().back(), "unit/" + std::to_string(loads - 1));
}

TEST_F(MobileAdsSdkTest, TheOverlayCountsDownOverTheGame) {
  LocalMobileAdsSdk network(Settings());
  network.ScriptLoad(AdLoadOutcome::Filled);
  const std::shared_ptr<IFullScreenAd> ad = LoadOne(network, FullScreenAdKind::Rewarded, 2.1);
  ASSERT_NE(ad, nullptr);
  ad->Show(nullptr);
  Seconds(2.2);
  // The point lies at the left edge, outside the centred picture, where the nearly opaque backdrop
  // of 0.02, 0.03, 0.06 gives about 5 + 8 + 15 = 28, well under 60.
  const engine::Color32 edge = renderer->ReadPixel(2, 360);
  EXPECT_LT(edge.r + edge.g + edge.b, 60);
  engine::testing::ScreenshotFolder shots;
  frames->RequestScreenshot(shots / "ad_network_overlay.png");
  // The screenshot is only requested above; a frame has to run before the file exists.
  Run(1);
  EXPECT_TRUE(std::filesystem::exists(shots / "ad_network_overlay.png"));
}

}  // namespace
}  // namespace sdk
