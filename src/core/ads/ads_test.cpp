/*
 * Drives the ad managers against a scripted local ad network, a hand-moved clock and a frame loop.
 * Build turns a balance text into properties and ads, then runs a few frames so that loading is
 * done when it returns. A test scripts an outcome, shows an ad, closes it with FinishShowing and
 * steps frames until callbacks, counters and timestamps have settled. Outcomes must be scripted
 * before the load or show that uses them. The network, consent requester and attribution sdk are
 * process-wide, so the fixture installs them and takes them out again.
 */
#include "src/core/ads/ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/time_span.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "sdk/attribution/attribution_sdk.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/adsanalytics/analytics/testing/analytics_destinations.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/ads/admob_manager.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/scene_loading/bootstrappers/first_bootstrapper.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using sdk::AdLoadOutcome;
using sdk::RewardedVideoOutcome;

// Every ad section, with the ad network's four kinds switched as asked.
std::string Balance(const std::string& enabled = "true", const std::string& videoLimits = "0,0,24,10") {
  std::string text;
  auto limits = [&](const std::string& key, const std::string& values) {
    int unlock = 0, hours = 0, max = 0;
    double timeout = 0;
    // The order is unlock seconds, least seconds between two ads, window hours and cap:
    // "0,60,24,10" offers ads from the start, 60 seconds apart, at most ten in 24 hours. A field
    // that does not parse keeps its zero, and a zero cap turns the kind off.
    std::sscanf(values.c_str(), "%d,%lf,%d,%d", &unlock, &timeout, &hours, &max);
    text += key + ".unlockSeconds = " + std::to_string(unlock) + "\n";
    text += key + ".timeoutSeconds = " + std::to_string(timeout) + "\n";
    text += key + ".timespanDurationHours = " + std::to_string(hours) + "\n";
    text += key + ".maxVideosPerTimespan = " + std::to_string(max) + "\n";
  };
  limits("videoAds1", videoLimits);
  limits("videoAds2", videoLimits);
  limits("videoAds3", videoLimits);
  limits("rewardedInterstitialAds", videoLimits);
  limits("rewardedInterstitialLevelUpAds", videoLimits);
  // Fixed whatever videoLimits says: a 60 second unlock, 600 seconds between ads and two ads per
  // 24 hours. The app-open test counts on these numbers.
  limits("appOpenAds", "60,600,24,2");
  text += "rewardedInterstitialAds.countdownSeconds = 5\nrewardedInterstitialLevelUpAds.countdownSeconds = 3\n";
  text +=
      "interstitialAds.ingameIntervalSeconds = 180\ninterstitialAds.ingameMinutesPlayed = 30\n"
      "interstitialAds.secondsToFirst = 10\ninterstitialAds.levelAmount = 3\ninterstitialAds.levelMinutesPlayed = 20\n"
      "interstitialAds.maxPerSession = 2\ninterstitialAds.cooldownAfterIapSeconds = 3600\n";
  for (const char* kind : {"admobVideos", "admobRewardedInterstitial", "admobAppOpenAds"}) {
    text += std::string(kind) + ".enabled = " + enabled + "\n" + kind + ".cacheSize = 1\n";
    text += std::string(kind) + ".playstoreAdId = unit/" + kind + "\n" + kind + ".iosAdId = ios/" + kind + "\n";
  }
  // Interstitials stay outside the loop because their unit differs between paying and other
  // players, so they need four ids instead of two.
  text += "admobInterstitials.enabled = " + enabled +
          "\nadmobInterstitials.cacheSize = 1\n"
          "admobInterstitials.playstorePayerAdId = unit/payer\nadmobInterstitials.playstoreNonPayerAdId = unit/other\n"
          "admobInterstitials.iosPayerAdId = ios/payer\nadmobInterstitials.iosNonPayerAdId = ios/other\n";
  return text;
}

// A consent answer that a test can flip. Writing the field tells nobody, so
// AdConsentManager::NotifyConsentChanged has to follow before a change is acted on.
class SwitchableConsent final : public AdConsentRequesterDummy {
 public:
  bool HasConsent() const override { return consent; }
  bool consent = true;
};

// Two kinds of time run side by side here: the manual clock decides unlock delays, intervals and
// windows, while the loop's steps drive routines such as the pool's retry. Moving one does not
// move the other.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    AdMobManager::ResetStateForTests();
    sdk::MobileAdsSdk::Set(network);
    sdk::AttributionSdk::Set(attribution);
    AdConsentManager::SetRequester(consent);
  }
  ~AdsTest() override {
    // The ads go first: the app-open trigger takes its handler off the installed network's event
    // when it is destroyed, so the network must still be in place.
    ads.reset();
    AdConsentManager::SetRequester(nullptr);
    sdk::MobileAdsSdk::Set(nullptr);
    sdk::AttributionSdk::Set(nullptr);
    AdMobManager::ResetStateForTests();
  }

  // Replaces the ads as a restart of the game would. The old ones go before the properties they
  // were built from, and passing a saved storage continues that save.
  void Build(const std::string& balance = Balance(), StorageDictionary storage = StorageDictionary()) {
    ads.reset();
    root = PropertiesFileParser::ParsePropertyFileFormat(balance, nullptr);
    properties = std::make_unique<AdsProperties>(*root);
    // The lambda reads payingUser at each call, so a test can change it after the ads are built.
    ads = std::make_unique<Ads>(std::move(storage), [this] { return payingUser; }, *properties, services);
    Frames(5);
  }
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) loop.Step(seconds);
  }
  // Moves the clock by the whole span but the loop by only two short frames, so limits expire
  // without a planned cache retry coming due.
  void Later(double seconds) {
    clock.now = clock.now.AddSeconds(seconds);
    Frames(2);
  }
  // Shows an ad of the manager and ends it with the outcome; what the caller heard, if anything.
  std::optional<bool> Watch(BaseAdsManager& manager, RewardedVideoOutcome outcome,
                            VideoSource source = VideoSource::Speedup_BuildingConstruction) {
    // Stays empty when the callback never runs, which keeps "not heard" apart from "heard false".
    std::optional<bool> heard;
    network->ScriptShow(outcome);
    manager.ShowAd([&heard](bool watched) { heard = watched; }, source);
    network->FinishShowing();
    Frames(3);
    return heard;
  }

  engine::Loop loop;
  std::shared_ptr<sdk::LocalMobileAdsSdk> network = std::make_shared<sdk::LocalMobileAdsSdk>();
  std::shared_ptr<sdk::RecordingAttributionSdk> attribution = std::make_shared<sdk::RecordingAttributionSdk>();
  std::shared_ptr<SwitchableConsent> consent = std::make_shared<SwitchableConsent>();
  testing::ManualClock clock;
  RoutineRunner runner{"GameRoutineRunner"};
  CriticalProcesses critical;
  testing::RecordingFacebookEvents facebook;
  std::unique_ptr<GameStats> stats = std::make_unique<GameStats>(StorageDictionary(), facebook, clock.Source());
  std::vector<bool> muted;
  // Default initializers run in declaration order, so this has to stay below the runner, critical
  // processes, stats and clock it takes. Ads keeps its own copy: a changed field reaches the
  // managers only with the next Build.
  AdsServices services{runner, critical, stats.get(), nullptr, clock.Source(), [this](bool m) { muted.push_back(m); }};
  bool payingUser = false;
  std::unique_ptr<PropertyDictionary> root;
  std::unique_ptr<AdsProperties> properties;
  std::unique_ptr<Ads> ads;
};

TEST_F(AdsTest, EveryFormatLoadsOnceTheNetworkStartedAndEachVideoOfferReadiesItsOwnManager) {
  Build();
  EXPECT_EQ(AdMobManager::State(), AdProviderState::Initialized);
  // One load per kind, as each cache size is 1: the single video unit readies all three video
  // managers. "unit/other" is the interstitial id for players who do not pay.
  EXPECT_THAT(network->LoadedAdUnits(), ::testing::UnorderedElementsAre("unit/admobVideos", "unit/admobRewardedInterstitial",
                                                                       "unit/admobAppOpenAds", "unit/other"));
  EXPECT_TRUE(ads->VideoAds1Manager().IsReady());
  EXPECT_TRUE(ads->VideoAds2Manager().IsReady());
  EXPECT_TRUE(ads->VideoAds3Manager().IsReady());
  EXPECT_TRUE(ads->RewardedInterstitialLevelUpManager().IsReady());
  EXPECT_EQ(ads->RewardedInterstitialLevelUpManager().CountdownSeconds(), 3);
  EXPECT_TRUE(ads->InterstitialAdsManager().IsReady());
  // The app-open ads wait out their unlock delay.
  EXPECT_FALSE(ads->AppOpenAdsManager().IsReady());
}

TEST_F(AdsTest, WithoutConsentNothingIsCachedOrRetriedAndConsentStartsCachingAtOnce) {
  consent->consent = false;
  Build();
  // Five steps of 200 seconds make 1000 seconds of loop time, far beyond the first retry delay of
  // 120, so a retry planned in spite of the missing consent would have shown up as a load.
  Frames(5, 200);
  EXPECT_TRUE(network->LoadedAdUnits().empty());
  EXPECT_FALSE(ads->AdProviderPool().IsRetryPlanned());
  EXPECT_FALSE(ads->VideoAds2Manager().IsReady());
  EXPECT_EQ(network->MediationConsent("applovin", "hasUserConsent"), false);
  EXPECT_EQ(network->MediationConsent("applovin", "doNotSell"), true);

  consent->consent = true;
  AdConsentManager::NotifyConsentChanged();
  Frames(3);
  EXPECT_EQ(network->LoadedAdUnits().size(), 4u);
  EXPECT_TRUE(ads->VideoAds2Manager().IsReady());
  EXPECT_EQ(network->MediationConsent("applovin", "hasUserConsent"), true);
  EXPECT_EQ(network->MediationConsent("applovin", "doNotSell"), false);
  EXPECT_EQ(network->MediationConsent("engineads", "gdpr.consent"), true);
}

TEST_F(AdsTest, FailedPassesWaitLongerEachTimeUntilAPassFillsEveryProvider) {
  // A pass asks for one ad of each of the four kinds, so twelve failures use up exactly three
  // passes. NoFill and Error alternate to show that both lengthen the wait.
  for (int i = 0; i < 4 * 3; ++i) network->ScriptLoad(i % 2 == 0 ? AdLoadOutcome::NoFill : AdLoadOutcome::Error);
  Build();
  for (const float expected : {120.0f, 130.0f, 140.0f}) {
    ASSERT_TRUE(ads->AdProviderPool().IsRetryPlanned());
    EXPECT_EQ(ads->AdProviderPool().RetryCacheDelay(), expected);
    const std::uint64_t loads = network->LoadsAsked();
    int waited = 0;
    // Counts one-second steps until the retry asks for a load. The bound of 300 ends the wait if
    // no retry comes, and the check below then fails instead of hanging.
    while (network->LoadsAsked() == loads && waited < 300) {
      loop.Step(1);
      ++waited;
    }
    EXPECT_NEAR(waited, expected, 1.5);
    Frames(3);
  }
  // The fourth pass loads every kind: the delay starts afresh.
  EXPECT_FALSE(ads->AdProviderPool().IsRetryPlanned());
  EXPECT_EQ(ads->AdProviderPool().RetryCacheDelay(), 0);
  EXPECT_TRUE(ads->VideoAds2Manager().IsReady());

  // This outcome is taken by the load that refills the cache after the show. The delay is 120
  // again, not 150, because the full pass before it had reset the growth.
  network->ScriptLoad(AdLoadOutcome::Error);
  EXPECT_EQ(Watch(ads->VideoAds2Manager(), RewardedVideoOutcome::Watched), true);
  EXPECT_EQ(ads->AdProviderPool().RetryCacheDelay(), 120);
}

TEST_F(AdsTest, EachOutcomeReachesTheCallerOnceAndEveryShowCountsTowardsTheLimits) {
  // Expected results of one show. The last three numbers are the stats' counters, and timestamps
  // is what the show adds towards the limits.
  struct Case {
    const char* name;
    std::optional<RewardedVideoOutcome> outcome;  // none: the manager is not ready
    bool started;
    bool heard;
    std::size_t timestamps;
    std::int32_t opened, watched, canceled;
  };
  // Skipped and failed ads look alike to the caller and the stats: heard as false, counted as
  // canceled, and still using up a timestamp. A refused show leaves no trace in either count but
  // is also heard as false.
  const Case cases[] = {
      {"watched", RewardedVideoOutcome::Watched, true, true, 1, 1, 1, 0},
      {"skipped", RewardedVideoOutcome::Skipped, true, false, 1, 1, 0, 1},
      {"failed", RewardedVideoOutcome::Failed, true, false, 1, 1, 0, 1},
      {"not ready", std::nullopt, false, false, 0, 0, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The managers hold a plain pointer to the stats, so they have to go before the stats are
    // replaced, and services needs the new pointer before Build copies it.
    ads.reset();
    stats = std::make_unique<GameStats>(StorageDictionary(), facebook, clock.Source());
    services.GameStats = stats.get();
    muted.clear();
    // Scripted ahead of Build, whose frames already do the loading. The case relies on the video
    // unit being the one that draws this NoFill.
    if (!test.outcome) network->ScriptLoad(AdLoadOutcome::NoFill);
    Build(Balance("true", "0,60,24,10"));
    VideoAds3Manager& manager = ads->VideoAds3Manager();
    int calls = 0;
    bool heard = false;
    if (test.outcome) network->ScriptShow(*test.outcome);
    engine::testing::LogCapture log;
    const bool started = manager.ShowAd(
        [&](bool watched) {
          ++calls;
          heard = watched;
        },
        VideoSource::DoubleWoodenChestReward);
    EXPECT_EQ(started, test.started);
    if (started) {
      EXPECT_EQ(calls, 0) << "heard before the ad closed";
      EXPECT_THAT(muted, ::testing::ElementsAre(true));
      EXPECT_FALSE(manager.IsReady()) << "ready while its own ad is on screen";
      network->FinishShowing();
      // Closing a second time must change nothing: the callback count stays at one and the sound
      // is not unmuted twice.
      network->FinishShowing();
      Frames(3);
      EXPECT_THAT(muted, ::testing::ElementsAre(true, false));
    } else {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                               "[VideoAds3Manager] Failed to show ad for VideoSource 'DoubleWoodenChestReward'"));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, test.heard);
    EXPECT_EQ(manager.WatchedVideoTimestamps().size(), test.timestamps);
    EXPECT_EQ(stats->NumberOfVideosOpened(), test.opened);
    EXPECT_EQ(stats->NumberOfVideosWatched(), test.watched);
    EXPECT_EQ(stats->NumberOfVideosCanceled(), test.canceled);
    if (test.started) {
      // The next ad is loaded at once, but the least time between two ads holds it back.
      EXPECT_FALSE(manager.IsReady());
      // The clock has not moved since the show, so the full 60 seconds are left. Moving it by 61
      // passes the interval.
      EXPECT_NEAR(manager.RemainingSecondsUntilNextVideo(), 60, 0.5);
      Later(61);
      EXPECT_TRUE(manager.IsReady());
    }
  }
}

TEST_F(AdsTest, TheUnlockDelayAndTheWindowCapHoldAdsBack) {
  Build(Balance("true", "300,0,24,3"));
  VideoAds2Manager& manager = ads->VideoAds2Manager();
  EXPECT_FALSE(manager.IsReady()) << "a new save offers ads before its unlock delay";
  EXPECT_NEAR(manager.RemainingUnlockSeconds(), 300, 0.01);
  // Exactly the delay and not a second more: the boundary itself already counts as unlocked.
  Later(300);
  ASSERT_TRUE(manager.IsReady());

  // The ads are shown at 0, 1 and 2 hours, and the clock ends at 3 hours. The first leaves the 24
  // hour window at hour 24, so 21 hours remain.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Watch(manager, RewardedVideoOutcome::Watched), true);
    Later(3600);
  }
  EXPECT_FALSE(manager.IsReady());
  EXPECT_NEAR(manager.RemainingVideoTimespanTimeoutSeconds(), 21 * 3600.0, 1);
  Later(21 * 3600);
  EXPECT_TRUE(manager.IsReady()) << "24 hours after the first of the three";
  // At hour 24 the ad of hour 0 drops out, leaving those of hours 1 and 2 plus this one. A skipped
  // ad counts like a watched one.
  EXPECT_EQ(Watch(manager, RewardedVideoOutcome::Skipped), false);
  EXPECT_EQ(manager.WatchedVideoTimestamps().size(), 3u) << "the ad older than the window is dropped";
}

TEST_F(AdsTest, ACapOfZeroTurnsTheKindOff) {
  Build(Balance("true", "0,0,24,0"));
  EXPECT_FALSE(ads->VideoAds1Manager().IsReady());
  // With a cap of zero no wait would ever help, so the answer is the largest double and not a time
  // that a countdown could reach.
  EXPECT_EQ(ads->VideoAds1Manager().RemainingSecondsUntilNextVideo(), std::numeric_limits<double>::max());
}

TEST_F(AdsTest, AnAdOnScreenMakesEveryOtherManagerUnreadyAndEachChangeRaisesItsEvent) {
  Build();
  int changes = 0;
  ads->VideoAds3Manager().AvailabilityChangedEvent.Add([&] { ++changes; });
  ASSERT_TRUE(ads->InterstitialAdsManager().ShowAd());
  // A frame runs before the count is read so that the change can be noticed. The event fires once
  // on becoming unready and once on becoming ready again, not once per frame.
  loop.Step(0.1);
  EXPECT_FALSE(ads->VideoAds3Manager().IsReady());
  EXPECT_FALSE(ads->VideoAds2Manager().IsReady());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(ads->VideoAds2Manager().ShowAd([](bool) {}, VideoSource::Speedup_BuildingUpgrade));
  network->FinishShowing();
  Frames(2);
  EXPECT_TRUE(ads->VideoAds3Manager().IsReady());
  EXPECT_EQ(changes, 2);
}

TEST_F(AdsTest, SavedTimestampsStayWithTheirManagerAndAFreshSaveStartsEveryUnlockNow) {
  // The unlock delay is zero here, yet its start time is still saved. That lets the next Build,
  // with a delay of 60, find 30 seconds already used up.
  Build(Balance("true", "0,600,24,10"));
  EXPECT_EQ(Watch(ads->VideoAds2Manager(), RewardedVideoOutcome::Watched), true);
  StorageDictionary saved = ads->Serialize();
  const engine::DateTime firstStart = clock.now;
  Later(30);
  Build(Balance("true", "60,600,24,10"), saved);
  EXPECT_EQ(ads->VideoAds2Manager().WatchedVideoTimestamps().size(), 1u);
  EXPECT_TRUE(ads->VideoAds3Manager().WatchedVideoTimestamps().empty());
  // The unlock delay began with the first start of the save, not with this one.
  EXPECT_NEAR(ads->VideoAds3Manager().RemainingUnlockSeconds(), 30, 0.01);
  // Now 60 seconds after the first start, so the unlock is over for both. Only the second manager
  // is still held, by the 600 seconds since its own ad.
  Later(30);
  EXPECT_TRUE(ads->VideoAds3Manager().IsReady()) << "a speed-up video delays a reward video";
  EXPECT_FALSE(ads->VideoAds2Manager().IsReady());

  Build(Balance(), StorageDictionary());
  StorageDictionary fresh = ads->Serialize();
  for (std::string_view key : {Ads::VideoAds1ManagerStorageKey, Ads::VideoAds2ManagerStorageKey,
                               Ads::VideoAds3ManagerStorageKey, Ads::RewardedInterstitialManagerStorageKey,
                               Ads::RewardedInterstitialLevelUpManagerStorageKey, Ads::AppOpenAdsManagerStorageKey}) {
    // The fallback is MinValue, so a branch without the key cannot pass for one that started now.
    const StorageDictionary branch = fresh.GetStorageDict(key);
    EXPECT_EQ(branch.GetDateTime(BaseAdsManager::UnlockStartTimeKey, engine::DateTime::MinValue), clock.now) << key;
  }
  EXPECT_NE(firstStart, clock.now);
}

TEST_F(AdsTest, InterstitialsStopAtTheSessionCapRefusalsIncludedAndWhileHeldOff) {
  Build();
  InterstitialAdsManager& interstitials = ads->InterstitialAdsManager();
  const int tutorial = 0;
  // Pushed twice and popped once: requests are kept per requester and not counted, so a single pop
  // lifts them. The integer only lends its address as the key.
  interstitials.PushDisableInterstitialsRequest(&tutorial);
  interstitials.PushDisableInterstitialsRequest(&tutorial);
  EXPECT_FALSE(interstitials.ShowAd());
  interstitials.PopDisableInterstitialsRequest(&tutorial);
  ASSERT_TRUE(interstitials.IsReady());

  // The failed show counts as opened but not as watched, and it uses up one of the session's two
  // places.
  network->ScriptShow(RewardedVideoOutcome::Failed);
  ASSERT_TRUE(interstitials.ShowAd());
  network->FinishShowing();
  Frames(3);
  EXPECT_EQ(stats->NumberOfInterstitialsOpened(), 1);
  EXPECT_EQ(stats->NumberOfInterstitialsWatched(), 0);
  // Hardly any time has passed since the first show, so ShowAd does not itself apply the 180
  // second ingame interval. With no outcome scripted, the local network reports the ad as watched.
  ASSERT_TRUE(interstitials.ShowAd());
  network->FinishShowing();
  Frames(3);
  EXPECT_EQ(stats->NumberOfInterstitialsWatched(), 1);
  EXPECT_EQ(interstitials.InterstitialsShownThisSession(), 2);
  EXPECT_FALSE(interstitials.IsReady()) << "past the session's cap";
  // The paying players' unit is loaded from the next pass on.
  payingUser = true;
  // The cache of one already holds an ad for players who do not pay. Without clearing it, the next
  // pass would have no interstitial to load.
  ads->AdProviderPool().ClearCache();
  ads->AdProviderPool().StartCaching();
  Frames(3);
  EXPECT_EQ(network->LoadedAdUnits().back(), "unit/payer");
}

TEST_F(AdsTest, AppOpenAdsShowOnlyOnAForegroundReturnWithinTheirLimits) {
  Build();
  AppOpenAdsManager& appOpen = ads->AppOpenAdsManager();
  network->AppStateChangedEvent.Fire(sdk::AppState::Foreground);
  Frames(2);
  EXPECT_FALSE(network->IsShowing()) << "shown before the unlock delay";
  Later(60);
  // The pause and resume are passed on to the trigger, which ignores them. This also shows that
  // the foreground return refused before the unlock is not made up for later.
  ads->ApplicationPaused(true);
  ads->ApplicationPaused(false);
  Frames(2);
  EXPECT_FALSE(network->IsShowing()) << "the engine's pause alone showed an ad";
  network->AppStateChangedEvent.Fire(sdk::AppState::Background);
  Frames(2);
  EXPECT_FALSE(network->IsShowing());
  network->ScriptShow(RewardedVideoOutcome::Failed);
  network->AppStateChangedEvent.Fire(sdk::AppState::Foreground);
  // The trigger goes through the routine runner, so the ad appears in a later frame and not inside
  // Fire.
  Frames(2);
  ASSERT_TRUE(network->IsShowing());
  network->FinishShowing();
  Frames(3);
  EXPECT_EQ(stats->NumberOfAppOpenAdsOpened(), 1);
  EXPECT_EQ(stats->NumberOfAppOpenAdsCanceled(), 1);
  // One of the two places in the window is still free, so it is the 600 second interval that
  // refuses this return.
  network->AppStateChangedEvent.Fire(sdk::AppState::Foreground);
  Frames(2);
  EXPECT_FALSE(network->IsShowing()) << "a failed ad still counts for the interval";
  EXPECT_EQ(appOpen.WatchedVideoTimestamps().size(), 1u);
}

TEST_F(AdsTest, APaidAdReportsItsRevenueAndImpressionAndReachesAttribution) {
  testing::AnalyticsDestinations destinations;
  Build();
  EXPECT_EQ(Watch(ads->VideoAds2Manager(), RewardedVideoOutcome::Watched, VideoSource::HalfTime_BuildingUpgrade), true);
  const std::vector<std::string> names = destinations.PlatformNames();
  // The loop below checks an event only if it meets one, so this line is what proves that both
  // were sent.
  EXPECT_THAT(names, ::testing::IsSupersetOf({"ad_revenue", "qv_ad_impression", "video_opened", "video_watched"}));
  for (const auto& event : destinations.platform->Events()) {
    if (event.name == "ad_revenue") {
      // The same amount at another scale: 0.012 times 1,000,000 is 12000, while the impression and
      // attribution carry 0.012 itself.
      EXPECT_THAT(event.parameters, ::testing::Contains(::testing::Pair("revenue", "12000")));
      EXPECT_THAT(event.parameters, ::testing::Contains(::testing::Pair("ad_type", "Video")));
      EXPECT_THAT(event.parameters, ::testing::Contains(::testing::Pair("video_source", "HalfTime_BuildingUpgrade")));
    }
    if (event.name == "qv_ad_impression") {
      EXPECT_THAT(event.parameters, ::testing::Contains(::testing::Pair("value", "0.012")));
      EXPECT_THAT(event.parameters, ::testing::Contains(::testing::Pair("ad_unit_name", "unit/admobVideos")));
    }
  }
  ASSERT_EQ(attribution->AdRevenues().size(), 1u);
  EXPECT_EQ(attribution->AdRevenues()[0], (sdk::AttributionAdRevenue{"admob_sdk", 0.012, "USD"}));
}

TEST_F(AdsTest, AnAdOnScreenIsTheCurrentScreenAndEachCallIntoTheNetworkLeavesABreadcrumbNamingTheAd) {
  struct Case {
    const char* name;
    // A function and not a reference, because Build replaces the ads in each case and the manager
    // has to be looked up afterwards.
    BaseAdsManager& (*manager)(Ads&);
    const char* screen;
    const char* providerType;
  };
  const Case cases[] = {
      {"video", [](Ads& a) -> BaseAdsManager& { return a.VideoAds1Manager(); }, "video_admob_LocalAdNetworkAdapter",
       "AdMobVideo"},
      {"rewarded interstitial", [](Ads& a) -> BaseAdsManager& { return a.RewardedInterstitialManager(); },
       "rewarded_interstitial_admob_LocalAdNetworkAdapter", "AdMobRewardedInterstitial"},
  };
  FirstBootstrapper::ForwardAdScreens();  // as the game's first scene does
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen stack and breadcrumbs are static and outlive the ads, so traces of the previous
    // case would otherwise mix with this one.
    ScreenView::ResetForTests();
    PluginBreadcrumbs::ClearForTests();
    Build();
    ScreenView::PushScreenView("building");
    BaseAdsManager& manager = c.manager(*ads);
    ASSERT_TRUE(manager.IsReady());
    network->ScriptShow(RewardedVideoOutcome::Watched);
    ASSERT_TRUE(manager.ShowAd([](bool) {}, VideoSource::Speedup_BuildingConstruction));
    EXPECT_EQ(ScreenView::CurrentScreen(), c.screen);
    network->FinishShowing();
    Frames(3);
    EXPECT_EQ(ScreenView::CurrentScreen(), "building");
    EXPECT_EQ(ScreenView::ScreenBreadcrumbTrail().back(), "building");

    // The trail keeps the last ten: the show and the release of this ad are among them.
    std::map<std::string, PluginBreadcrumb::Record> byName;
    // A later record replaces an earlier one of the same name, so the newest is compared.
    for (const PluginBreadcrumb::Record& record : PluginBreadcrumbs::GetBreadcrumbs()) byName[record.name] = record;
    const std::string type = c.providerType;
    for (const std::string& name : {"admob_show_ad_" + type, "admob_release_ad_" + type}) {
      ASSERT_EQ(byName.count(name), 1u) << name;
      const PluginBreadcrumb::Record& record = byName[name];
      EXPECT_GE(record.completionTime, 0) << name;
      EXPECT_EQ(record.metadata.at("uid").size(), 36u) << name;
      EXPECT_EQ(record.metadata.at("adapter_name"), "LocalAdNetworkAdapter") << name;
    }
    // The same uid in both records ties the release to the very ad that was shown.
    EXPECT_EQ(byName["admob_show_ad_" + type].metadata.at("uid"), byName["admob_release_ad_" + type].metadata.at("uid"));
  }
}

TEST_F(AdsTest, TheConfirmationShowsTheAdOnlyWhenThePlayerAgrees) {
  testing::RecordingPopupManager popups;
  // Set before Build, since Ads copies the services. A pointer set later would not reach the
  // managers.
  services.PopupManager = &popups;
  Build();
  VideoAds1Manager& manager = ads->VideoAds1Manager();
  int calls = 0;
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree);
    manager.ShowAdWithConfirmation([&calls](bool) { ++calls; }, VideoSource::HUDVideoButton,
                                   Localization::Key("watch_video"), "ui_sprites/Video");
    ASSERT_FALSE(popups.QueuedSequences().empty());
    // The popup just asked for is the last one of the last queued sequence, which matters in the
    // second round when the first request may still be queued.
    auto request = std::dynamic_pointer_cast<GenericPopupRequest>(popups.QueuedSequences().back().back());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->AnalyticsScreenName(), "watch_video_confirm");
    ASSERT_TRUE(request->LeftButton() && request->RightButton());
    if (agree) {
      request->LeftButton()->Action();
      EXPECT_TRUE(network->IsShowing());
      network->FinishShowing();
      Frames(2);
    } else if (request->RightButton()->Action) {
      request->RightButton()->Action();
    }
    // Declining calls nothing at all, unlike a refused ShowAd, which is heard as false. The count
    // runs across both rounds, so one call in total is expected.
    EXPECT_EQ(calls, agree ? 1 : 0);
    EXPECT_EQ(manager.WatchedVideoTimestamps().size(), agree ? 1u : 0u);
  }
}

TEST_F(AdsTest, AMissingKeyNamesItselfAndBuildsNothing) {
  std::string balance = Balance();
  // Cuts the text from this key to its end, so the interstitial section goes too. The test
  // therefore relies on the app-open id being missed first; "iosPayerAdId" would not match the
  // text looked for.
  balance.erase(balance.find("admobAppOpenAds.iosAdId"));
  root = PropertiesFileParser::ParsePropertyFileFormat(balance, nullptr);
  try {
    AdsProperties broken(*root);
    FAIL() << "built without a key";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("iosAdId"));
  }
}

// A game may start an ad by itself (a level-up's video counts down and plays) and a test that
// never closes it ends with the ad still on screen; the next test's ads must not queue behind it.
TEST(RecordedServicesTest, EachTestMeetsAnAdNetworkWithNoAdOnScreen) {
  {
    testing::RecordedServices earlier;
    std::shared_ptr<sdk::IFullScreenAd> ad;
    sdk::MobileAdsSdk::Get()->Load(sdk::FullScreenAdKind::RewardedInterstitial, "unit/left-open",
                                   [&ad](std::shared_ptr<sdk::IFullScreenAd> loaded, std::optional<sdk::AdError>) {
                                     ad = std::move(loaded);
                                   });
    // No frame has run since Load, so the local network must have answered within the call.
    ASSERT_NE(ad, nullptr);
    ad->Show({});
    ASSERT_TRUE(earlier.adNetwork->IsShowing());
  }
  testing::RecordedServices next;
  // Fetched through the sdk's global access, as the game does, to check the network that is really
  // installed.
  const auto network = std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(network, nullptr);
  EXPECT_FALSE(network->IsShowing());
  EXPECT_EQ(network->LoadsAsked(), 0u);
}

}  // namespace
}  // namespace isle
