/*
 * Tests the wheel of fortune against a real wallet, level system and popup queue, with a fake
 * clock and local ad SDKs in place of the outside world. Each test builds its balance data, makes
 * a wheel from it, spins, collects and compares the wallet before and after. A collection may pay
 * at once or only queue a doubling offer, so the tests finish it by calling the collect callback
 * of the queued popup request. Restarts are played by serializing one wheel and building another
 * from the result.
 */
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/buildings/testing/fixed_live_ops.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/testing/level_world.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_popup_request.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_properties.h"

namespace isle {
namespace {

using Values = WheelOfFortuneProperties::Values;

// Baseline data that the tests adjust. The eight amounts all differ, so a paid sum shows which
// partitions were paid. There are no currency settings and no scaling switch, so rewards come out
// exactly as listed at every level.
Values EightCash() {
  Values values;
  values.NormalPrice = Currency::CashCurrency(10);
  values.PremiumPrice = Currency::GoldCurrency(3);
  values.DoubleRewardMultiplier = engine::Decimal(2);
  values.DoubleRewardCooldownSeconds = 600;
  values.ExtraSpinCooldownSeconds = 300;
  values.FreeSpinCooldownSeconds = 3600;
  values.Streaks = {{{Currency::CashCurrency(1), Currency::CashCurrency(2), Currency::CashCurrency(3),
                      Currency::CashCurrency(4), Currency::CashCurrency(5), Currency::CashCurrency(6),
                      Currency::CashCurrency(7), Currency::CashCurrency(8)}}};
  return values;
}

// Level L needs 100 * L experience.
std::string TenLevels() {
  std::string table;
  for (int level = 0; level <= 10; ++level) table += testing::LevelEntry(level, 100LL * level, "empty");
  return table;
}

// Members are initialized in the order they are declared, and later ones are built from earlier
// ones: the unlock manager needs the level, the flags need the loaded properties and the ad
// managers need their SDKs. Keep that order when adding a dependency.
class WheelOfFortuneTest : public ::testing::Test {
 protected:
  WheelOfFortuneTest() {
    // Make passes no random provider, so the wheels draw from the shared generator. The fixed seed
    // makes every run repeat the same spins.
    engine::Random::InitState(42);
    clock.Start();
    // Plenty for the longest test, whose 8000 spins at 10 cash cost 80000.
    world.balance.EarnCurrencies(Currency::CashCurrency(1000000), CurrenciesEarnedReason::Unknown);
    world.balance.EarnCurrencies(Currency::GoldCurrency(100), CurrenciesEarnedReason::Unknown);
    videos->SetReady(true);
    interstitials->SetReady(true);
  }

  // The wheel keeps a reference to the properties, so they must outlive it; the tests declare them
  // first. An empty storage gives a new wheel, a serialized one continues a saved game.
  std::unique_ptr<WheelOfFortune> Make(const WheelOfFortuneProperties& properties,
                                       StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<WheelOfFortune>(std::move(storage), properties,
                                            WheelOfFortune::Dependencies{
                                                .Balance = world.balance,
                                                .XPLevel = *xpLevel,
                                                .UnlockableFeatureManager = unlocks,
                                                .FeatureFlags = flags,
                                                .LiveOpsEventQueryManager = liveOps,
                                                .VideoAdsManager = videoAds,
                                                .RoutineRunner = world.runner,
                                                .RewardedInterstitialManager = interstitialAds,
                                                .PopupManager = world.popups,
                                                .GameplayFeaturesManager = &features,
                                                .Clock = clock.clock(),
                                            });
  }

  template <class T>
  std::shared_ptr<T> Last() const {
    // Searches from the newest sequence back and looks only at the first request of each. Requests
    // stay queued after their collect callback has run, so the result may be an offer that is
    // already settled.
    const auto& sequences = world.popups.QueuedSequences();
    for (auto it = sequences.rbegin(); it != sequences.rend(); ++it) {
      if (auto typed = std::dynamic_pointer_cast<T>(it->front())) return typed;
    }
    return nullptr;
  }
  template <class T>
  int Count() const {
    int count = 0;
    // Counts settled requests as well, which lets a test read the number as offers made so far.
    for (const auto& sequence : world.popups.QueuedSequences()) count += std::dynamic_pointer_cast<T>(sequence.front()) != nullptr;
    return count;
  }
  std::int64_t Cash() const { return world.balance.GetValue(CurrencyType::Cash); }

  // Spins and collects without the double-reward offer; the prize paid.
  std::int64_t SpinAndCollect(WheelOfFortune& wheel) {
    wheel.NormalSpin();
    EXPECT_NE(wheel.PendingReward(), nullptr);
    // Read after the spin, so the price is left out of the returned amount.
    const std::int64_t before = Cash();
    wheel.CollectReward(nullptr);
    // An offer left from an earlier spin is still found here. Only a prize that is still pending
    // shows that this collection is waiting for an answer, so both conditions are needed.
    if (auto offer = Last<CollectVideoMultipliedRewardPopupRequest>(); offer && wheel.PendingReward() != nullptr) {
      offer->OnCollect()();
    }
    return Cash() - before;
  }

  testing::FakeTrustedClock clock;
  testing::LevelWorld world{TenLevels()};
  std::unique_ptr<XPLevel> xpLevel = world.MakeXPLevel();
  XPLevelUnlockableFeatureManager unlocks{*xpLevel};
  std::unique_ptr<LoadedProperties> shipped = std::make_unique<LoadedProperties>(
      PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr));
  FeatureFlagProperties flags{*shipped->root};
  testing::FixedLiveOps liveOps;
  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  std::shared_ptr<sdk::LocalRewardedVideoSdk> interstitials = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds3Manager videoAds{videos};
  RewardedInterstitialAdsManager interstitialAds{interstitials};
  GameplayFeaturesManager features{GameplayFeaturesProperties()};
};

TEST_F(WheelOfFortuneTest, TheShippedBalanceDataReadsAndBrokenDataIsRefusedByName) {
  const WheelOfFortuneProperties properties(*shipped->root, MultiplierProperties(*shipped->root));
  EXPECT_GE(properties.Streaks().size(), 2u);
  EXPECT_TRUE(properties.NormalPrice().IsValid());
  // The lookup goes by name: a currency with settings is found, and one without them yields null
  // instead of an error.
  ASSERT_NE(properties.GetCurrencyData("Cash"), nullptr);
  EXPECT_EQ(properties.GetCurrencyData("Diamonds"), nullptr);

  const std::string main =
      "wheelOfFortune.normalPrice = Token,1\nwheelOfFortune.premiumPrice = Gold,5\n"
      "wheelOfFortune.useExponentialFunction = false\nwheelOfFortune.useLogarithmicFunction = false\n"
      "wheelOfFortune.doubleRewardCooldownSeconds = 1\nwheelOfFortune.doubleRewardMultiplier = 2\n"
      "wheelOfFortune.extraSpinCooldownSeconds = 1\nwheelOfFortune.freeSpinCooldownSeconds = 1\n"
      "wheelOfFortune.unlockLevel = 3\nmultipliers.XP = 1.5\n";
  struct Case {
    std::string text;
    std::string error;  // empty: loads
  };
  // Each broken text fails at a different step: no streak at all, an empty list, an amount that is
  // not a number, and a streak without its list. The last three must name the key, so that the
  // faulty entry can be found in a large file.
  const std::vector<Case> cases = {
      {main + "s1.type = wheelOfFortuneStreak\ns1.rewards = [XP,10|Gold,1]\n", ""},
      {main, "no streak"},
      {main + "s1.type = wheelOfFortuneStreak\ns1.rewards = []\n", "s1.rewards"},
      {main + "s1.type = wheelOfFortuneStreak\ns1.rewards = [Gold,x]\n", "s1.rewards"},
      {main + "s1.type = wheelOfFortuneStreak\n", "s1.rewards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto root = PropertiesFileParser::ParsePropertyFileFormat(c.text, nullptr);
    const MultiplierProperties multipliers(*root);
    if (c.error.empty()) {
      const WheelOfFortuneProperties loaded(*root, multipliers);
      // Experience follows the balance data's multiplier, rounded up; gold does not.
      EXPECT_EQ(loaded.Streaks()[0].Rewards, (std::vector<Currency>{Currency::XPCurrency(15), Currency::GoldCurrency(1)}));
      continue;
    }
    try {
      const WheelOfFortuneProperties loaded(*root, multipliers);
      // Reaching this line means that broken data was accepted; without it the case would pass
      // silently.
      ADD_FAILURE() << "loaded";
    } catch (const PropertiesException& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
  // Only the first price is present, so the constructor has to throw on one of the keys it reads
  // after it.
  const std::string missing = "wheelOfFortune.normalPrice = Token,1\n";
  auto root = PropertiesFileParser::ParsePropertyFileFormat(missing, nullptr);
  EXPECT_THROW(WheelOfFortuneProperties(*root, MultiplierProperties(*root)), PropertiesException);
}

TEST_F(WheelOfFortuneTest, OverManySeededSpinsEveryPartitionWinsEquallyOftenAndEachPrizeIsPaidOnce) {
  Values values = EightCash();
  // About 31,700 years, far longer than any span the test clock covers.
  values.DoubleRewardCooldownSeconds = 1e12;  // no doubling offer: each prize is paid as won
  const WheelOfFortuneProperties properties(values);
  auto wheel = Make(properties);
  // The offer may be made once, before the first collection through it.
  constexpr int kSpins = 8000;
  std::map<std::int32_t, int> wins;
  std::int64_t expected = 0;
  std::int64_t paid = 0;
  std::int64_t spent = 0;
  for (int i = 0; i < kSpins; ++i) {
    // Measured around the spin alone, so that spending and winnings are summed separately and
    // cannot hide each other's errors.
    const std::int64_t before = Cash();
    wheel->NormalSpin();
    spent += before - Cash();
    ASSERT_NE(wheel->PendingReward(), nullptr);
    const std::int32_t index = wheel->PendingReward()->Index();
    ++wins[index];
    // Must be read before collecting, because that refills the wheel and the index would then
    // point into a new list.
    expected += wheel->CurrentRewards().Rewards[static_cast<std::size_t>(index)].Value();
    const std::int64_t beforeCollect = Cash();
    wheel->CollectReward(nullptr);
    if (auto offer = Last<CollectVideoMultipliedRewardPopupRequest>(); offer && wheel->PendingReward() != nullptr) {
      offer->OnCollect()();
    }
    // This call lies inside the measured span, so a second payment would make the paid sum exceed
    // the expected one.
    wheel->CollectReward(nullptr);  // nothing pending: pays nothing
    paid += Cash() - beforeCollect;
  }
  EXPECT_EQ(spent, kSpins * 10);
  EXPECT_EQ(paid, expected);
  // The map holds only partitions that won at least once. One that never won would be absent from
  // the sum below, so the count has to be checked first.
  ASSERT_EQ(wins.size(), 8u);
  // Chi-square with 7 degrees of freedom: above 24.3 happens once in a thousand fair runs.
  double chiSquare = 0;
  // 8000 spins over 8 partitions give 1000 wins each. A partition with 1100 wins would add 100 *
  // 100 / 1000 = 10 to the sum.
  const double fair = kSpins / 8.0;
  for (const auto& [index, count] : wins) chiSquare += (count - fair) * (count - fair) / fair;
  EXPECT_LT(chiSquare, 24.3);
}

TEST_F(WheelOfFortuneTest, APendingPrizeSurvivesARestartBlocksEverySpinAndIsPaidExactlyOnce) {
  const WheelOfFortuneProperties properties(EightCash());
  StorageDictionary saved;
  std::int32_t index = -1;
  Currency prize = Currency::Invalid;
  {
    auto wheel = Make(properties);
    wheel->NormalSpin();
    ASSERT_NE(wheel->PendingReward(), nullptr);
    index = wheel->PendingReward()->Index();
    prize = wheel->PendingReward()->VideoReward().Currency();
    // Taken while the prize is pending and before the wheel is destroyed, as if the game had been
    // closed between the spin and the collection.
    saved = wheel->Serialize();
  }  // the game ends mid-spin
  EXPECT_TRUE(saved.Contains(WheelOfFortune::PendingRewardKey));

  auto wheel = Make(properties, saved);
  ASSERT_NE(wheel->PendingReward(), nullptr);
  EXPECT_EQ(wheel->PendingReward()->Index(), index);
  // The saved list and the saved prize are separate entries, so this checks that the index still
  // leads to the partition that was won.
  EXPECT_EQ(wheel->CurrentRewards().Rewards[static_cast<std::size_t>(index)], prize);

  const std::int64_t cash = Cash();
  const std::int64_t gold = world.balance.GetValue(CurrencyType::Gold);
  wheel->NormalSpin();
  wheel->PremiumSpin();
  {
    // Captures the log around the free spin only, so the message cannot come from the two paid
    // spins before it.
    engine::testing::LogCapture log;
    EXPECT_FALSE(wheel->TryFreeSpin());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot free spin, as there are pending rewards!"));
  }
  EXPECT_EQ(Cash(), cash);
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Gold), gold);
  // The refusal has to come before the video starts, or the player would watch an ad for nothing.
  EXPECT_TRUE(videos->ShownPlacements().empty());

  // The doubling offer asks first; collecting twice through it pays once.
  wheel->CollectReward(nullptr);
  auto offer = Last<CollectVideoMultipliedRewardPopupRequest>();
  ASSERT_NE(offer, nullptr);
  // Opening the offer pays nothing yet; the prize stays pending until the offer is answered.
  EXPECT_EQ(Cash(), cash);
  offer->OnCollect()();
  // The callback can be called again after the prize is gone, and so can CollectReward below.
  // Three calls in all must raise the cash by one prize.
  offer->OnCollect()();
  wheel->CollectReward(nullptr);
  EXPECT_EQ(Cash(), cash + prize.Value());
  EXPECT_EQ(wheel->PendingReward(), nullptr);
  // The key has to be gone from the save, otherwise the next start would restore a prize that was
  // already paid.
  EXPECT_FALSE(wheel->Serialize().Contains(WheelOfFortune::PendingRewardKey));
}

TEST_F(WheelOfFortuneTest, ThePrizeIsRoundedUpWhenMultipliedAndTheOfferWaitsForItsCooldown) {
  Values values = EightCash();
  values.Streaks = {{{Currency::CashCurrency(7)}}};
  values.DoubleRewardMultiplier = engine::Decimal::Parse("1.5");
  const WheelOfFortuneProperties properties(values);
  auto wheel = Make(properties);
  std::vector<int> flying;
  world.balance.BalanceChangedEvent.Add([&](const Currencies&, const Currencies& after, const FlyingCurrenciesData& data) {
    if (after.GetValue(CurrencyType::Cash) > 0) flying.push_back(data.AmountOfFlyingCurrencies);
  });

  wheel->NormalSpin();
  ASSERT_NE(wheel->PendingReward(), nullptr);
  // 7 * 1.5 = 10.5, which becomes 11.
  EXPECT_EQ(wheel->PendingReward()->VideoReward().MultipliedCurrency(), Currency::CashCurrency(11));
  EXPECT_EQ(wheel->PendingReward()->VideoReward().DividedCurrency(), Currency::CashCurrency(7));
  // A video watched through the offer pays the multiplied prize.
  wheel->CollectReward(nullptr);
  ASSERT_EQ(Count<CollectVideoMultipliedRewardPopupRequest>(), 1);
  // Starts the video; the prize counts as multiplied only once the SDK reports the showing as
  // finished, which the next line brings about.
  ASSERT_TRUE(wheel->PendingReward()->VideoReward().MultiplyWithVideo());
  videos->FinishShowing();
  const std::int64_t before = Cash();
  Last<CollectVideoMultipliedRewardPopupRequest>()->OnCollect()();
  EXPECT_EQ(Cash() - before, 11);
  // The full 600 seconds remain because the fake clock moves only when the test plays time.
  EXPECT_DOUBLE_EQ(wheel->DoubleRewardCooldownSeconds(), 600);

  // Within the cool-down the prize is paid at once; after it the offer is made again.
  EXPECT_EQ(SpinAndCollect(*wheel), 7);
  // Still 1: the settled offer remains in the queue and no new one has joined it.
  EXPECT_EQ(Count<CollectVideoMultipliedRewardPopupRequest>(), 1);
  // One second more than the cool-down of 600.
  clock.Play(601);
  wheel->NormalSpin();
  wheel->CollectReward(nullptr);
  EXPECT_EQ(Count<CollectVideoMultipliedRewardPopupRequest>(), 2);

  // Without the feature flag the offer is never made.
  Last<CollectVideoMultipliedRewardPopupRequest>()->OnCollect()();
  // Lets the cool-down run out again, so that only the flag can be the reason for the missing
  // offer.
  clock.Play(601);
  const_cast<PersistentProperty<bool>&>(flags.WheelOfFortuneDoubleRewardsWithVideoEnabled()).Value = false;
  EXPECT_EQ(SpinAndCollect(*wheel), 7);
  EXPECT_EQ(Count<CollectVideoMultipliedRewardPopupRequest>(), 2);
}

TEST_F(WheelOfFortuneTest, ExperienceDuringAnExtraExperienceEventIsMultipliedAndFliesThatManyIcons) {
  Values values = EightCash();
  values.Streaks = {{{Currency::XPCurrency(5)}}};
  values.DoubleRewardCooldownSeconds = 1e12;
  const WheelOfFortuneProperties properties(values);
  auto wheel = Make(properties);
  // Set after the wheel was built, so the test also shows that the event is looked up later and
  // not fixed at construction.
  liveOps.xpMultiplier = engine::Decimal(2);
  std::vector<int> flying;
  std::vector<engine::Decimal> multipliers;
  world.balance.BalanceChangedEvent.Add([&](const Currencies& before, const Currencies& after, const FlyingCurrenciesData& data) {
    // Skips the change caused by paying the spin's price in cash, so only experience payments are
    // recorded.
    if (after.GetValue(CurrencyType::XP) != before.GetValue(CurrencyType::XP)) {
      flying.push_back(data.AmountOfFlyingCurrencies);
      multipliers.push_back(data.Multiplier);
    }
  });
  const std::int64_t xp = world.balance.GetValue(CurrencyType::XP);
  wheel->NormalSpin();
  wheel->CollectReward(nullptr);
  // The prize of 5 times the event's multiplier of 2.
  EXPECT_EQ(world.balance.GetValue(CurrencyType::XP) - xp, 10);
  // A single entry also shows that the experience arrives in one payment, not as a base amount
  // plus a bonus.
  EXPECT_EQ(flying, std::vector<int>{2});
  EXPECT_EQ(multipliers, std::vector<engine::Decimal>{engine::Decimal(2)});
}

TEST_F(WheelOfFortuneTest, NewWheelsAreShuffledAndScaledByLevelWithOffsetAndCap) {
  struct Case {
    const char* name;
    bool exponential;
    bool logarithmic;
    // Filled in the order currency, scale, cap, offset, power; a cap of 0 means none.
    WheelOfFortuneCurrencyProperties gold;
    std::int32_t level;
    // The value of a reward of 100 gold. The figures agree with 100 * (1 + ln 3) = 209.9, giving
    // 210, and with 100 * 2 * e^(0.1 * 10) + 5 = 548.7, giving 549. Without a scale, 100 + 7 = 107
    // is cut to the cap of 104. With both switches off, neither offset nor cap applies, so 100
    // stays.
    std::int64_t expected;
  };
  // In rising levels: the player only climbs.
  const std::vector<Case> cases = {
      {"logarithmic at level 1", false, true, {"Gold", engine::Decimal(1), 0, 0, {}}, 1, 100},
      {"logarithmic", false, true, {"Gold", engine::Decimal(1), 0, 0, engine::Decimal::Zero}, 3, 210},
      {"exponential", true, false, {"Gold", engine::Decimal(2), 0, 5, engine::Decimal::Parse("0.1")}, 10, 549},
      {"exponential wins over logarithmic", true, true,
       {"Gold", engine::Decimal(2), 0, 5, engine::Decimal::Parse("0.1")}, 10, 549},
      {"capped", true, false, {"Gold", engine::Decimal(2), 300, 5, engine::Decimal::Parse("0.1")}, 10, 300},
      {"no scale: offset and cap only", true, false, {"Gold", engine::Decimal::Zero, 104, 7, {}}, 10, 104},
      {"no scaling switch", false, false, {"Gold", engine::Decimal(2), 10, 5, {}}, 10, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Values values = EightCash();
    values.UseExponential = c.exponential;
    values.UseLogarithmic = c.logarithmic;
    values.Currencies = {c.gold};
    values.Streaks = {{{Currency::GoldCurrency(100), Currency::CashCurrency(1), Currency::CashCurrency(2),
                        Currency::CashCurrency(3)}}};
    const WheelOfFortuneProperties properties(values);
    // Tops experience up to the level's threshold: going from level 3 to level 10 takes 1000 - 300
    // = 700. Cases at the same level need nothing more.
    const std::int64_t missing = 100LL * c.level - world.balance.GetValue(CurrencyType::XP);
    if (missing > 0) world.balance.EarnCurrencies(Currency::XPCurrency(missing), CurrenciesEarnedReason::Unknown);
    ASSERT_EQ(xpLevel->Level(), c.level);
    // Made after the level is reached, because a wheel without saved rewards is filled and scaled
    // while it is constructed.
    auto wheel = Make(properties);
    std::vector<Currency> rewards = wheel->CurrentRewards().Rewards;
    // Refilling shuffles the partitions, so the gold is looked up by currency and not by position.
    const auto gold = std::find_if(rewards.begin(), rewards.end(),
                                   [](const Currency& reward) { return reward.IsMatchingName(CurrencyType::Gold); });
    ASSERT_NE(gold, rewards.end());
    EXPECT_EQ(gold->Value(), c.expected);
    // Currencies without settings stay as they are.
    std::vector<std::int64_t> cash;
    for (const Currency& reward : rewards) {
      if (reward.IsMatchingName(CurrencyType::Cash)) cash.push_back(reward.Value());
    }
    // Sorted because the shuffled order is not fixed; only the amounts matter here.
    std::sort(cash.begin(), cash.end());
    EXPECT_EQ(cash, (std::vector<std::int64_t>{1, 2, 3}));
  }
}

TEST_F(WheelOfFortuneTest, ABrokenSaveGetsAFreshWheelAndKeepsItsPendingPrize) {
  const WheelOfFortuneProperties properties(EightCash());
  StorageDictionary saved;
  {
    auto wheel = Make(properties);
    wheel->NormalSpin();
    saved = wheel->Serialize();
  }
  // Reads the prize through a short-lived wheel restored from the intact save, before the save is
  // damaged below.
  const Currency prize = [&] {
    auto wheel = Make(properties, saved);
    return wheel->PendingReward()->VideoReward().Currency();
  }();
  // The wheel's list lost, and the prize pointing past its end.
  saved.Set(WheelOfFortune::CurrentRewardsKey, StorageDictionary());
  // Relies on GetStorageDict reaching the dictionary inside the save, not a detached copy. Valid
  // positions are 0 to 7, so 99 is out of range.
  saved.GetStorageDict(WheelOfFortune::PendingRewardKey).Set(WheelOfFortuneReward::IndexKey, std::int32_t{99});
  engine::testing::LogCapture log;
  auto wheel = Make(properties, saved);
  EXPECT_EQ(wheel->CurrentRewards().Rewards.size(), 8u);
  ASSERT_NE(wheel->PendingReward(), nullptr);
  // The index falls back to the first partition, which need not show the prize's currency or
  // amount any more.
  EXPECT_EQ(wheel->PendingReward()->Index(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside the wheel"));
  const std::int64_t cash = Cash();
  wheel->CollectReward(nullptr);
  if (auto offer = Last<CollectVideoMultipliedRewardPopupRequest>()) offer->OnCollect()();
  // The payment follows the currency saved with the prize, not whatever the fresh wheel has at
  // index 0.
  EXPECT_EQ(Cash(), cash + prize.Value());
}

TEST_F(WheelOfFortuneTest, APaymentFinishedLaterChargesNothingOnceAPrizeIsPending) {
  Values values = EightCash();
  values.NormalPrice = Currency::TokenCurrency(1);  // the wallet holds none
  const WheelOfFortuneProperties properties(values);
  auto wheel = Make(properties);
  wheel->NormalSpin();
  EXPECT_EQ(wheel->PendingReward(), nullptr);
  // The request for the missing token holds a callback that retries the purchase; the test keeps
  // it to call it late.
  auto missing = Last<NotEnoughCurrencyPopupRequest>();
  ASSERT_NE(missing, nullptr);
  // Paid in gold, which the wallet has, so a prize is now pending while the first payment is still
  // open.
  wheel->PremiumSpin();
  ASSERT_NE(wheel->PendingReward(), nullptr);
  const std::int32_t index = wheel->PendingReward()->Index();
  // The player got tokens meanwhile and the popup's retry comes back.
  world.balance.EarnCurrencies(Currency::TokenCurrency(1), CurrenciesEarnedReason::Unknown);
  // The callback is optional, so it is tested before the call. The retry could now afford the
  // token, yet it must neither take it nor replace the prize.
  if (missing->PurchasedExtraCallback()) missing->PurchasedExtraCallback()();
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Token), 1);
  EXPECT_EQ(wheel->PendingReward()->Index(), index);
}

}  // namespace
}  // namespace isle
