/*
 * The tests build a small game around a process: a clock moved by hand, a real wallet with a
 * recording popup manager, and a local video SDK whose outcome the test chooses. Gold and videos
 * are followed from the request to the late callback, with the process ended, cancelled, sped up
 * or destroyed in between. Most cases use the crane process; a small subclass adds the full
 * speed-up by video, which the crane refuses. The rest covers the price buckets, the rule for
 * halving, and what a save keeps.
 */
#include "src/buildings/upspeedable_process/upspeedable_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/testing/game_clock.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"
#include "src/core/feature_flags/gold_cost_buckets.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/popups/testing/recording_popup_manager.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using Settings = CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings;

// A process that also offers the full speed-up by video, as a conversion can.
class VideoProcess final : public UpspeedableProcess {
 public:
  VideoProcess(const isle::Timing& timing, double duration, BaseVideoAdsManager& ads, Balance& balance,
               const UpspeedableProcessSettings& settings)
      : UpspeedableProcess(timing, duration, DeltaTimeType::Game, ads, balance, settings) {}
  // With currency refused, a speed-up of this process can come only from a video or for free.
  bool CanSpeedUpWithCurrency() const override { return false; }
  bool CanSpeedupWithVideo() const override { return true; }
  bool CanHalfTimeWithVideo() const override { return false; }

  // The kinds of speed-up in the order they were applied, so a test can see both the kind and that
  // the hook ran once.
  std::vector<SpeedupType> speedups;

 protected:
  void OnSpeedup(SpeedupType type) override { speedups.push_back(type); }
};

// Everything a process refers to lives here, so a Game must be declared before its processes and
// outlive them. The settings point at members of the same object, which is why it must not be
// copied or moved once built.
struct Game {
  Game() {
    settings.GoldCostBuckets = &buckets;
    settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingConstruction;
    settings.SpeedupVideoSource = VideoSource::Speedup_BuildingConstruction;
    settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingConstruction;
    settings.CanHalfTimeWithVideo = &canHalfTime;
  }

  std::unique_ptr<CraneUpspeedableProcess> Process(double duration) {
    return std::make_unique<CraneUpspeedableProcess>(clock.timing(), duration, DeltaTimeType::Game, ads, balance,
                                                     settings, CraneType::Permanent);
  }
  void GiveGold(std::int64_t amount) { balance.EarnCurrencies(Currency(CurrencyType::Gold, amount), {}); }
  std::int64_t Gold() const { return balance.GetValue(CurrencyType::Gold); }
  // Gives the last request of the last queued sequence, or null when nothing is queued or the
  // request is of another type.
  std::shared_ptr<NotEnoughCurrencyPopupRequest> LastPopup() const {
    if (popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(popups.QueuedSequences().back().back());
  }
  // The player buys what is missing in the popup, which then retries the purchase.
  void BuyMissingGoldInPopup(std::int64_t bought) {
    // The gold must arrive before the callback, which retries the purchase at once and needs the
    // full price in the wallet.
    GiveGold(bought);
    LastPopup()->PurchasedExtraCallback()();
  }

  // Members are built in this order and destroyed in reverse, so what the balance, the buckets and
  // the ads manager refer to has to stand above them.
  testing::GameClock clock;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook};
  testing::RecordingPopupManager popups;
  Balance balance{StorageDictionary(), 1'000'000, popups, stats};
  MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  // Up to 1 minute 1 gold, up to 5 minutes 3, up to an hour 10.
  GoldCostBuckets buckets{{{1, 1}, {5, 3}, {60, 10}}, multipliers};
  // Shared with the ads manager, so a test can script and finish the videos that the manager
  // shows.
  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads{videos};
  PersistentProperty<bool> canHalfTime{true};
  Settings settings;
};

TEST(UpspeedableProcess, TheGoldPriceIsTheBucketOfTheTimeLeft) {
  Game game;
  struct Case {
    double duration;
    std::int64_t gold;
  };
  // A bucket includes its upper bound: 60 seconds still cost 1 gold, 61 cost 3. A day lies beyond
  // the last bucket and takes that bucket's price, 10.
  for (const Case& c : std::vector<Case>{{30, 1}, {60, 1}, {61, 3}, {300, 3}, {3000, 10}, {86400, 10}}) {
    SCOPED_TRACE(c.duration);
    EXPECT_EQ(game.Process(c.duration)->UpspeedCost(), Currency(CurrencyType::Gold, c.gold));
  }
}

TEST(UpspeedableProcess, APaidSpeedupChargesTheBucketsPriceOnce) {
  Game game;
  game.GiveGold(20);
  auto process = game.Process(200);
  game.clock.Play(50);
  process->PaidSpeedup();
  // 150 of the 200 seconds are left, which is 2.5 minutes and falls in the bucket up to 5 minutes:
  // 20 - 3 = 17.
  EXPECT_EQ(game.Gold(), 17);
  EXPECT_TRUE(process->SpedUp());
  EXPECT_TRUE(process->IsFinished());
  EXPECT_FALSE(process->CanSpeedup());
  EXPECT_DOUBLE_EQ(process->EndTime(), 50);
  EXPECT_EQ(game.balance.GetTotalSpent(CurrencyType::Gold), 3);
  // Both calls stop at CanSpeedup, since the process is already marked and has no time left.
  process->PaidSpeedup();
  process->FreeSpeedup();
  EXPECT_EQ(game.Gold(), 17);
}

TEST(UpspeedableProcess, APurchaseCompletedLateChecksTheProcessAgain) {
  struct Case {
    std::string name;
    std::function<void(Game&, std::unique_ptr<CraneUpspeedableProcess>&)> whilePopupIsOpen;
    bool spedUpByGold;
  };
  const std::vector<Case> cases = {
      {"still running", [](Game&, auto&) {}, true},
      {"ended meanwhile", [](Game& game, auto&) { game.clock.Play(300); }, false},
      {"sped up for free meanwhile", [](Game&, auto& process) { process->FreeSpeedup(); }, false},
      {"cancelled meanwhile", [](Game&, auto& process) { process->Cancel(); }, false},
      {"gone meanwhile", [](Game&, auto& process) { process.reset(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    // One gold against a price of 3 makes the wallet queue its popup instead of charging, which
    // opens the gap in which each case acts.
    game.GiveGold(1);
    auto process = game.Process(200);
    process->PaidSpeedup();
    ASSERT_NE(game.LastPopup(), nullptr);
    EXPECT_EQ(game.LastPopup()->Currency(), Currency(CurrencyType::Gold, 3));
    EXPECT_EQ(game.Gold(), 1);
    EXPECT_FALSE(process->SpedUp());

    c.whilePopupIsOpen(game, process);
    // The wallet now holds exactly 3. Either the retry spends all of it, or the condition given
    // with the purchase refuses and the bought gold stays with the player.
    game.BuyMissingGoldInPopup(2);
    EXPECT_EQ(game.Gold(), c.spedUpByGold ? 0 : 3);
    EXPECT_EQ(game.balance.GetTotalSpent(CurrencyType::Gold), c.spedUpByGold ? 3 : 0);
    // The pointer is null in the case where the process is gone, so it may be followed only here.
    // The mark alone would not prove a purchase either, as the free speed-up sets it too.
    if (c.spedUpByGold) {
      EXPECT_TRUE(process->SpedUp() && process->IsFinished());
    }
  }
}

TEST(UpspeedableProcess, FreeSpeedupOnlyWhileItCanBeSpedUp) {
  struct Case {
    std::string name;
    std::function<void(Game&, CraneUpspeedableProcess&)> before;
    bool spedUp;
  };
  const std::vector<Case> cases = {
      {"running", [](Game&, auto&) {}, true},
      {"finished", [](Game& game, auto&) { game.clock.Play(200); }, false},
      {"cancelled, time left", [](Game&, auto& process) { process.Cancel(); }, false},
      {"already sped up", [](Game&, auto& process) { process.FreeSpeedup(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    auto process = game.Process(100);
    c.before(game, *process);
    // Taken after the case has acted, so that the clock's next 10 seconds show whether a refused
    // speed-up still moved the end.
    const double end = process->EndTime();
    game.clock.Play(10);
    process->FreeSpeedup();
    EXPECT_EQ(process->SpedUp(), c.spedUp);
    // A running process does get a new end, the reading 10. For one already sped up at 0, a second
    // speed-up would wrongly push the end from 0 to 10.
    if (c.name != "running") {
      EXPECT_DOUBLE_EQ(process->EndTime(), end);
    }
  }
}

TEST(UpspeedableProcess, ASpeedupOfAPausedProcessEndsAtTheFrozenReading) {
  Game game;
  auto process = game.Process(100);
  game.clock.Play(10);
  process->Pause();
  game.clock.Play(30);
  process->FreeSpeedup();
  EXPECT_DOUBLE_EQ(process->EndTime(), 10);
  // The speed-up leaves the process paused with its end at 10. Resuming at 40 moves the end by the
  // 30 paused seconds, to 40, so nothing is left and no time comes back.
  process->Resume();
  EXPECT_TRUE(process->IsFinished());
  EXPECT_DOUBLE_EQ(process->TimeLeft(), 0);
}

TEST(UpspeedableProcess, VideoSpeedups) {
  Game game;
  {
    LogCapture log;
    auto process = game.Process(100);
    // The crane process does not offer the full speed-up by video, so the request fails before the
    // SDK is asked and no placement is recorded.
    EXPECT_FALSE(process->VideoSpeedup());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Cannot speedup with video: CanSpeedup: True, CanSpeedupWithVideo: False"));
    EXPECT_TRUE(game.videos->ShownPlacements().empty());
  }

  VideoProcess watched(game.clock.timing(), 100, game.ads, game.balance, game.settings);
  ASSERT_TRUE(watched.VideoSpeedup());
  EXPECT_EQ(game.videos->ShownPlacements(), std::vector<std::string>{"Speedup_BuildingConstruction"});
  EXPECT_FALSE(watched.SpedUp());  // not before the video closes
  watched.Cancel();                // a video that closes late still applies, and clears the cancel
  game.videos->FinishShowing();
  EXPECT_TRUE(watched.SpedUp());
  EXPECT_FALSE(watched.Cancelled());
  EXPECT_EQ(watched.speedups, std::vector<UpspeedableProcess::SpeedupType>{UpspeedableProcess::SpeedupType::Video});

  VideoProcess skipped(game.clock.timing(), 100, game.ads, game.balance, game.settings);
  // A skipped video still starts, so the request returns true, and its callback then reports it as
  // not watched.
  game.videos->ScriptOutcome(sdk::RewardedVideoOutcome::Skipped);
  ASSERT_TRUE(skipped.VideoSpeedup());
  game.videos->FinishShowing();
  EXPECT_FALSE(skipped.SpedUp());

  LogCapture log;
  // Without a ready video the failure comes from the ads manager, after the process's own checks
  // have passed: the request returns false and the logged error is the manager's.
  game.videos->SetReady(false);
  VideoProcess unavailable(game.clock.timing(), 100, game.ads, game.balance, game.settings);
  EXPECT_FALSE(unavailable.VideoSpeedup());
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[VideoAds2Manager] Failed to show ad for VideoSource 'Speedup_BuildingConstruction'"));
  EXPECT_FALSE(unavailable.SpedUp());

  // The process is gone before its video closes.
  game.videos->SetReady(true);
  auto gone = std::make_unique<VideoProcess>(game.clock.timing(), 100, game.ads, game.balance, game.settings);
  ASSERT_TRUE(gone->VideoSpeedup());
  gone.reset();
  // The video itself still finishes. Its callback is bound to the lifetime of the destroyed
  // process and must not reach it.
  EXPECT_TRUE(game.videos->FinishShowing());
}

TEST(UpspeedableProcess, TheHalvingRule) {
  struct Case {
    std::string name;
    double timeLeft;
    std::optional<bool> canHalfTime;
    std::optional<std::int32_t> maximumHalvings;
    std::optional<double> minimumDuration;
    std::int32_t timesHalved;
    bool allowed;
  };
  // The time left must be over a minute: 60 is refused, 61 allowed. A larger minimum raises that
  // bar, so 100 seconds fail against 120. An absent limit allows any count, but an absent switch
  // counts as off.
  const std::vector<Case> cases = {
      {"exactly a minute", 60, true, {}, {}, 0, false},
      {"just over a minute", 61, true, {}, {}, 0, true},
      {"setting off", 600, false, {}, {}, 0, false},
      {"setting absent", 600, {}, {}, {}, 0, false},
      {"below the limit", 600, true, 2, {}, 1, true},
      {"at the limit", 600, true, 2, {}, 2, false},
      {"no limit", 600, true, {}, {}, 500, true},
      {"minimum above the time left", 100, true, {}, 120, 0, false},
      {"minimum below a minute", 61, true, {}, 30, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    // Declared before the process, because the settings carry only pointers to them. An empty
    // optional becomes a null pointer, which is how a case says that the setting does not exist.
    std::optional<PersistentProperty<bool>> canHalfTime;
    std::optional<PersistentProperty<std::int32_t>> maximum;
    std::optional<PersistentProperty<double>> minimum;
    if (c.canHalfTime) canHalfTime.emplace(*c.canHalfTime);
    if (c.maximumHalvings) maximum.emplace(*c.maximumHalvings);
    if (c.minimumDuration) minimum.emplace(*c.minimumDuration);
    game.settings.CanHalfTimeWithVideo = canHalfTime ? &*canHalfTime : nullptr;
    game.settings.MaximumHalvingTimes = maximum ? &*maximum : nullptr;
    game.settings.MinimumDurationSeconds = minimum ? &*minimum : nullptr;
    // A save written by hand is the short way to a process with a given halving count. The clock
    // still stands at 0, so the stored end is also the time left.
    StorageDictionary saved;
    saved.Set("StartTime", 0.0);
    saved.Set("EndTime", c.timeLeft);
    saved.Set("TimesHalvedUp", c.timesHalved);
    CraneUpspeedableProcess process(saved, game.clock.timing(), game.ads, game.balance, game.settings);
    EXPECT_EQ(process.CanHalfTimeWithVideo(), c.allowed);
  }
}

TEST(UpspeedableProcess, HalvingByVideo) {
  Game game;
  PersistentProperty<std::int32_t> maximum(2);
  game.settings.MaximumHalvingTimes = &maximum;
  auto process = game.Process(61);
  int changes = 0;
  process->TimingChangedEvent.Add([&] { ++changes; });

  // 61 seconds are just enough for the first halving, which leaves 30.5. That is under a minute,
  // so the next request is refused although one more halving is allowed.
  ASSERT_TRUE(process->VideoHalfTime());
  EXPECT_EQ(game.videos->ShownPlacements(), std::vector<std::string>{"HalfTime_BuildingConstruction"});
  game.videos->FinishShowing();
  EXPECT_DOUBLE_EQ(process->TimeLeft(), 30.5);
  EXPECT_EQ(process->TimesHalved(), 1);
  EXPECT_FALSE(process->SpedUp());
  // The end moves through SetEndTime, which raises no event, so a listener on TimingChangedEvent
  // does not hear of a halving.
  EXPECT_EQ(changes, 0);

  // Too little left now; a setting changed by the server is seen at once.
  LogCapture log;
  EXPECT_FALSE(process->VideoHalfTime());
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Cannot half time with video: CanSpeedup: True, CanHalfTimeWithVideo: False"));
  // The new duration lifts the time left over a minute again without resetting the count, so the
  // next halving, from 1000 to 500, is the second and last.
  process->OverrideDuration(1000);
  // The settings hold a pointer to this property, so the process follows the change without being
  // rebuilt.
  game.canHalfTime.Value = false;
  EXPECT_FALSE(process->CanHalfTimeWithVideo());
  game.canHalfTime.Value = true;
  ASSERT_TRUE(process->VideoHalfTime());
  game.videos->FinishShowing();
  EXPECT_DOUBLE_EQ(process->TimeLeft(), 500);

  // The count survives a save and the limit holds after it.
  CraneUpspeedableProcess restored(process->Serialize(), game.clock.timing(), game.ads, game.balance, game.settings);
  EXPECT_EQ(restored.TimesHalved(), 2);
  // 500 seconds are left and the switch is on, so only the restored count of 2 against the maximum
  // of 2 can refuse.
  EXPECT_FALSE(restored.CanHalfTimeWithVideo());

  // A half-time whose video closes after the end changes nothing but the count.
  auto late = game.Process(100);
  ASSERT_TRUE(late->VideoHalfTime());
  game.clock.Play(150);
  game.videos->FinishShowing();
  // The clock reads 150, so the time left is -50 and the halving takes off nothing; the end stays
  // at 100 instead of moving later.
  EXPECT_DOUBLE_EQ(late->EndTime(), 100);
  EXPECT_EQ(late->TimesHalved(), 1);
}

TEST(CraneUpspeedableProcess, SavedKeysAndAMissingBranch) {
  Game game;
  auto process = game.Process(120);
  process->FreeSpeedup();
  const StorageDictionary saved = process->Serialize();
  std::vector<std::string> keys;
  for (const auto& entry : saved.InternalDictionary()) keys.emplace_back(entry.first);
  // The order shows the chain of Serialize calls: the timer's six keys, then the two of the
  // speed-up, then the crane's own.
  EXPECT_EQ(keys, (std::vector<std::string>{"StartTime", "EndTime", "PauseTime", "Paused", "Cancelled",
                                            "DeltaTimeType", "SpedUp", "TimesHalvedUp", "CraneType"}));
  const CraneUpspeedableProcess restored(saved, game.clock.timing(), game.ads, game.balance, game.settings);
  EXPECT_EQ(restored.CraneType(), CraneType::Permanent);
  EXPECT_TRUE(restored.SpedUp());
  // Refused for two reasons: the restored mark, and an end equal to the reading at which the
  // process was sped up.
  EXPECT_FALSE(restored.CanSpeedup());

  // An owner whose save lacks the process's branch reads an empty one: a process of a hired crane
  // that is finished at once.
  CraneUpspeedableProcess missing(StorageDictionary(), game.clock.timing(), game.ads, game.balance,
                                        game.settings);
  EXPECT_EQ(missing.CraneType(), CraneType::Hired);
  EXPECT_TRUE(missing.IsFinished());
  EXPECT_FALSE(missing.keepWaiting());
  EXPECT_FALSE(missing.CanSpeedup());
  EXPECT_EQ(missing.DeltaTimeType(), DeltaTimeType::Game);
}

}  // namespace
}  // namespace isle
