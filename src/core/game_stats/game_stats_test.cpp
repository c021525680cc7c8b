/*
 * Runs the statistics against a clock the tests move by hand, a facebook recorder and a global
 * analytics recorder. A test starts a GameStats, often from a prepared saved tree, sends it
 * reports, then checks the getters, the tree it serializes and the arguments that reached
 * analytics. Restarting from a serialized tree stands in for closing and reopening the game, which
 * is how days, streaks and saved keys are covered. Because the analytics recorder and the
 * attribution SDK are shared by all tests, they are cleared or put back around their use.
 */
#include "src/core/game_stats/game_stats.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/attribution/attribution_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/economy/currencies/currencies.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

using Args = std::vector<std::string>;

// Every plain and tracked integer statistic, as saved.
const char* const kIntegerKeys[] = {"GoldVideosWatched",
                                    "NumberOfVideosOpened",
                                    "NumberOfVideosCanceled",
                                    "InterstitialsWatched",
                                    "NumberOfInterstitialsOpened",
                                    "AppOpenAdsWatched",
                                    "AppOpenAdsOpened",
                                    "AppOpenAdsCanceled",
                                    "RewardedInterstitialsWatched",
                                    "NumberOfRewardedInterstitialsOpened",
                                    "NumberOfRewardedInterstitialsCanceled",
                                    "TimesCollected",
                                    "NumberOfUpgrades",
                                    "NumberOfLevel10Upgrades",
                                    "GlobalBuildingsBuilt",
                                    "NumberOfGoldBuildingsBuilt",
                                    "NumberOfBuildingsBuiltOnGrass",
                                    "NumberOfBuildingsBuiltOnBeach",
                                    "NumberOfBuildingsBuiltOnWater",
                                    "NumberOfBuildingsBuiltOnSand",
                                    "NumberOfBuildingsBuiltOnRock",
                                    "NumberOfBuildingsBuiltOnMud",
                                    "NumberOfBuildingsBuiltOnSnow",
                                    "NumberOfCommercialBuildingsBuilt",
                                    "NumberOfResidentialBuildingsBuilt",
                                    "NumberOfCommunityBuildingsBuilt",
                                    "NumberOfDecorationBuildingsBuilt",
                                    "NumberOfLandmarkBuildingsBuilt",
                                    "NumberOfRoadsBuilt",
                                    "NumberOfIapTabsopened",
                                    "NumberOfGoldPackagesBought",
                                    "NumberOfIAPsPurchased",
                                    "NumberOfIAPsConsumed",
                                    "NumberOfCurrencyMenuWatched",
                                    "IAPsViewed",
                                    "NumberOfExpansionsPurchased",
                                    "NumberOfExpansionsPurchasedWithgold",
                                    "NumberOfExpansionsPurchasedWithCash",
                                    "NumberOfIslandsUnlocked",
                                    "WalkerBalloonsTappedCount",
                                    "QuestsAccepted",
                                    "QuestsCompleted",
                                    "QuestRewardsClaimed",
                                    "DailyQuestsCompletedToday",
                                    "TreasureChestsOpenedWithVideo",
                                    "TreasureChestsPurchasedWithKeys",
                                    "TreasureChestsRewarded",
                                    "TutorialStepsReached",
                                    "TutorialsStarted",
                                    "TutorialsRestarted",
                                    "TutorialsFinished",
                                    "TutorialsStopped",
                                    "SpeedupsExecuted",
                                    "DaysPlayedStreak",
                                    "NumberOfTimesPlayed",
                                    "NumberOfDaysPlayed",
                                    "NumberOfDailyBonusStreaksCompleted",
                                    "NumberOfKeyDealsWithoutLandmarksPurchased",
                                    "OneTimeOfferBuildingsPurchased",
                                    "OneTimeOfferTreasureChestsPurchased"};

// Kept apart from the integer keys because these hold sums of several currencies and are written
// and compared in another form. The order does not matter to the game, but the round trip test
// numbers its values by it.
const char* const kCurrenciesKeys[] = {"CurrenciesEarned",
                                       "CurrenciesEarnedWalkerBalloons",
                                       "CurrenciesEarnedWheelOfFortune",
                                       "CurrenciesEarnedCurrencyConversions",
                                       "CurrenciesEarnedExpansionChests",
                                       "CurrenciesEarnedUpgrades",
                                       "CurrenciesSpent",
                                       "CurrenciesSpentMoreCashGoldPopup",
                                       "CurrenciesSpentExpansions",
                                       "CurrenciesSpentWheelOfFortune",
                                       "CurrenciesSpentCurrencyConversions",
                                       "CurrenciesSpentInstantBuild",
                                       "CurrenciesSpentCraneHire",
                                       "CurrenciesSpentInstantUpgrades",
                                       "CurrenciesSpentSpeedups",
                                       "CurrenciesSpentBuildSpeedups",
                                       "CurrenciesSpentUpgradeSpeedups",
                                       "CurrenciesSpentUnlockIslandSpeedups",
                                       "CurrenciesSpentDemolishSpeedups",
                                       "CurrenciesSpentGoldBuildings",
                                       "CurrenciesSpentCashBuildings",
                                       "CurrenciesSpentSilverChests",
                                       "CurrenciesSpentGoldChests",
                                       "CurrenciesSpentDiamondChests"};

// Both hold a counter per kind instead of a single number.
const char* const kCounterMapKeys[] = {"WalkerBalloonsTappedCountPerSource", "NumberOfTreasureChestsOpenedPerType"};

// The clock and the facebook recorder are members of the fixture, so they outlive the statistics a
// test body creates, which keep a reference to the recorder.
class GameStatsTest : public ::testing::Test {
 protected:
  // The recorder is global, so calls left by an earlier test would otherwise be counted in this
  // one.
  GameStatsTest() { RecordedAnalytics::Clear(); }

  // Without an argument this is a brand new game; with a serialized tree it is the next session of
  // an old one. Each call counts a session, also when only the saved result is wanted.
  std::unique_ptr<GameStats> Start(StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<GameStats>(std::move(storage), facebook, clock.Source());
  }

  // The statistics ask this clock each time, so changing now after Start() also affects an object
  // that is already running.
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
};

// A new game has no last date played. The session is counted, but there is no earlier day to move
// on from, so the day counters stay at 0.
TEST_F(GameStatsTest, AFirstStartCountsASessionButNoDay) {
  std::unique_ptr<GameStats> stats = Start();
  EXPECT_EQ(stats->NumberOfTimesPlayed().Value(), 1);
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.Session"),
            (std::vector<RecordedAnalyticsCall>{{"Analytics.Session", {"1", "1"}}}));
  EXPECT_FALSE(stats->IsFirstSessionOfDay());
  EXPECT_EQ(stats->NumberOfDaysPlayed(), 0);
  EXPECT_EQ(stats->FirstDateTimePlayed(), clock.now);
  // The first play keeps its time of day while the last date played is cut to the date, since days
  // are compared by date alone.
  const StorageDictionary saved = stats->Serialize();
  EXPECT_EQ(saved.GetDateTime("LastDatePlayed", engine::DateTime()), clock.now.Date());
}

// Each case starts the game twice: once to store the date of the first start, then again after
// moving the clock.
TEST_F(GameStatsTest, DaysPlayedFollowTheTrustedDate) {
  struct Case {
    const char* name;
    // Fractions shift the time of day: 0.3 is 7.2 hours and ends at 22:12 on the same date, while
    // 9.5 / 24 ends at 00:30 on the next one.
    double daysLater;  // from the first start at 15:00
    int streak, daysPlayed;
    bool firstOfDay;
  };
  // The start values are a streak of 2 and 4 days played. A skipped day still counts as a day
  // played but breaks the streak, and a clock that went back breaks the streak without counting a
  // day.
  const Case cases[] = {
      {"same day later", 0.3, 2, 4, false},
      {"next day just after midnight", 9.5 / 24, 3, 5, true},
      {"next day", 1, 3, 5, true},
      {"a day skipped", 2, 0, 5, true},
      {"the clock went back a day", -1, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, because the case before it moved the clock.
    clock.now = engine::DateTime(2024, 5, 1, 15, 0, 0, engine::DateTimeKind::Utc);
    StorageDictionary storage;
    storage.Set("DaysPlayedStreak", 2);
    storage.Set("NumberOfDaysPlayed", 4);
    // The prepared tree has no last date, so this start leaves the 2 and the 4 alone and only adds
    // the date and one session. The object is gone after this line; its saved tree is what goes
    // on.
    storage = Start(storage)->Serialize();
    // Drops the reports of the first start, so that the counts below belong to the second one.
    RecordedAnalytics::Clear();

    clock.now = clock.now.AddDays(c.daysLater);
    std::unique_ptr<GameStats> stats = Start(storage);
    EXPECT_EQ(stats->DaysPlayedStreak().Value(), c.streak);
    EXPECT_EQ(stats->NumberOfDaysPlayed(), c.daysPlayed);
    EXPECT_EQ(stats->IsFirstSessionOfDay(), c.firstOfDay);
    // The session count rises on every start, whatever the date did.
    EXPECT_EQ(stats->NumberOfTimesPlayed().Value(), 2);
    EXPECT_EQ(RecordedAnalytics::Calls("Analytics.DayPlayed").size(), c.firstOfDay ? 1u : 0u);
    // The streak is reported when it grows, here to 3, and not when it falls to 0 or stays the
    // same.
    EXPECT_EQ(RecordedAnalytics::Calls("Analytics.DaysPlayedStreak").size(), c.streak == 3 ? 1u : 0u);
  }
}

// Gives each statistic a value of its own, so that two keys mixed up or a key read into the wrong
// member would show as a wrong number.
TEST_F(GameStatsTest, ASavedTreeRoundTripsEveryKey) {
  StorageDictionary storage;
  const engine::DateTime first(2024, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc);
  storage.SetDateTime("FirstDateTimePlayed", first);
  // The last date is today, so the start counts no day and the streak and days played come back as
  // they were written.
  storage.SetDateTime("LastDatePlayed", clock.now.Date());
  std::int32_t value = 1;
  // The numbers run on from list to list: 1 to 60 for the integers, 61 to 84 for the currencies
  // and 85 to 88 for the counter maps.
  for (const char* key : kIntegerKeys) storage.Set(key, value++);
  for (const char* key : kCurrenciesKeys) {
    // The negative gold amount checks that the sign survives and that the two currencies are not
    // swapped.
    storage.Set(key, Currencies{Currency("Cash", value), Currency("Gold", -value)});
    ++value;
  }
  for (const char* key : kCounterMapKeys) {
    // One key looks like a number and one is a name, since the two maps use these two forms of
    // key.
    OrderedMap<std::string, std::int32_t> counters{{"3", value}, {"Silver", value + 1}};
    storage.SetDictionary(key, counters);
    value += 2;
  }
  storage.Set("AmountOfMoneySpent", engine::Decimal::Parse("12.34"));

  // Through the save file's text form, so that every value keeps its stored kind.
  const StorageDictionary saved = StringToDict(DictToString(Start(StringToDict(DictToString(storage)))->Serialize()));
  // The 3 are the first play, the last date played and the money spent, which makes 89 keys in
  // all. A new saved statistic changes this count, so its key has to be added to a list above.
  EXPECT_EQ(saved.InternalDictionary().Count(),
            std::size(kIntegerKeys) + std::size(kCurrenciesKeys) + std::size(kCounterMapKeys) + 3);
  EXPECT_EQ(saved.GetDateTime("FirstDateTimePlayed", engine::DateTime()), first);
  EXPECT_EQ(saved.Get<engine::Decimal>("AmountOfMoneySpent", engine::Decimal::Zero).ToString(), "12.34");
  value = 1;
  for (const char* key : kIntegerKeys) {
    // The start in between counted one session, so this counter alone comes back higher by 1: 55
    // was written and 56 is expected.
    const std::int32_t expected = std::string(key) == "NumberOfTimesPlayed" ? value + 1 : value;
    // The default of -1 was never written, so a missing key cannot pass for a saved value.
    EXPECT_EQ(saved.Get<std::int32_t>(key, -1), expected) << key;
    ++value;
  }
  for (const char* key : kCurrenciesKeys) {
    EXPECT_EQ(GetCurrencies(saved, key).ToString(),
              (Currencies{Currency("Cash", value), Currency("Gold", -value)}).ToString())
        << key;
    ++value;
  }
  // The tree read back is const, so the counter maps are read from a copy that may be changed.
  StorageDictionary readable = saved;
  for (const char* key : kCounterMapKeys) {
    const OrderedMap<std::string, std::int32_t> counters = readable.GetDictionary<std::int32_t>(key);
    ASSERT_EQ(counters.Count(), 2u) << key;
    // Checked by position as well as by value, so the entries must keep the order in which they
    // were written.
    EXPECT_EQ(counters.At(0).second, value) << key;
    EXPECT_EQ(counters.At(1).second, value + 1) << key;
    value += 2;
  }
}

// A small building catalogue: one building of each kind, a rare house among them.
struct Catalogue {
  // Builds the text of one building section. Type and rarity are the only things that differ
  // between the buildings, because the counts under test depend on them.
  static std::string Building(const std::string& key, const std::string& type, const std::string& rarity) {
    return testing::BuildingSection(key, type, {"blocksX = 1", "blocksY = 1", "rarity = " + rarity, "constructionXP = 5"});
  }

  // The sections are parsed first, and the properties are then built from the parsed tree. The
  // fixed tile sections come before the buildings in the text.
  Catalogue()
      : root(PropertiesFileParser::ParsePropertyFileFormat(
            testing::FixedTileSections() + Building("house", "residential", "Common") + Building("villa", "residential", "Rare") +
                Building("shop", "commercial", "Common") + Building("clinic", "community", "Common") +
                Building("tower", "landmark", "Common") + Building("fountain", "decoration", "Rare"),
            nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}

  // The key must be one of the six above, as the result is dereferenced at once.
  const IBuildingProperties& operator[](std::string_view key) const { return *list.GetBuildingProperties(key); }

  // Members are initialized in the order they are declared, whatever the constructor's list says.
  // The tree has to come first and the building list last, because the list is built from the
  // three others.
  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
};

// Six buildings are added, but the fountain is a decoration and moves no other counter, although
// it is rare and stands on grass and beach.
TEST_F(GameStatsTest, BuildingsCountByKindRarityAndSurface) {
  const Catalogue catalogue;
  std::unique_ptr<GameStats> stats = Start();
  const SurfaceType grassAndBeach[] = {SurfaceType::Grass, SurfaceType::Beach};
  // The second entry names no single surface and has no counter of its own, so the villa counts on
  // snow alone.
  const SurfaceType snow[] = {SurfaceType::Snow, SurfaceType::AnyTypeOfLand};
  stats->BuildingAdded(catalogue["house"], grassAndBeach);
  stats->BuildingAdded(catalogue["villa"], snow);
  // Without surfaces a building still counts by its kind and in the total.
  stats->BuildingAdded(catalogue["shop"], {});
  stats->BuildingAdded(catalogue["clinic"], {});
  stats->BuildingAdded(catalogue["tower"], {});
  stats->BuildingAdded(catalogue["fountain"], grassAndBeach);

  EXPECT_EQ(stats->TotalNumberOfResidentialBuildingsBuilt().Value(), 2);
  EXPECT_EQ(stats->TotalNumberOfCommercialBuildingsBuilt().Value(), 1);
  EXPECT_EQ(stats->TotalNumberOfCommunityBuildingsBuilt().Value(), 1);
  EXPECT_EQ(stats->TotalNumberOfLandmarkBuildingsBuilt().Value(), 1);
  EXPECT_EQ(stats->TotalNumberOfDecorationBuildingsBuilt().Value(), 1);
  // The decoration counts only as a decoration.
  EXPECT_EQ(stats->TotalNumberOfBuildingsBuilt().Value(), 5);
  // The villa. The fountain is rare too, and would make this 2 if decorations were let in.
  EXPECT_EQ(stats->TotalNumberOfRareBuildingsBuilt().Value(), 1);
  // The house alone; the fountain stands on the same surfaces and is left out.
  EXPECT_EQ(stats->TotalNumberOfBuildingsBuiltOnGrass().Value(), 1);
  EXPECT_EQ(stats->TotalNumberOfBuildingsBuiltOnBeach().Value(), 1);
  EXPECT_EQ(stats->TotalNumberOfBuildingsBuiltOnSnow().Value(), 1);

  // The tower is a landmark, so only the house deal is counted. The report of the tower deal is
  // checked below to show that landmarks reach analytics all the same.
  stats->KeydealPurchased(catalogue["tower"], Currency("GoldKey", 3));
  stats->KeydealPurchased(catalogue["house"], Currency("GoldKey", 2));
  EXPECT_EQ(stats->NumberOfKeyDealsWithoutLandmarksPurchased().Value(), 1);
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.KeyDealPurchased").front().Arguments, (Args{"tower", "GoldKey:3"}));
}

// Walks through the spending reasons in a table, each against fresh statistics, so that a sum
// which lands in the wrong total is not hidden by the case before.
TEST_F(GameStatsTest, SpendReasonsReachTheirTotals) {
  struct Case {
    CurrenciesSpentReason reason;
    // A pointer to the getter of the total this reason feeds, or null for a reason that has no
    // total of its own.
    const Currencies& (GameStats::*total)() const;
    // Whether the reason also raises the speedup count, the speedup sum and the event.
    bool countsSpeedup;
  };
  // The reason's name is no guide to its effect. SpeedupUnlockIsland counts as a speedup while
  // Speedup_IslandUnlock does not, and the instant purchase goes to the instant build total for a
  // gold building but to the cash building total for a cash building.
  const Case cases[] = {
      {CurrenciesSpentReason::Speedup_BuildingConstruction, &GameStats::CurrenciesSpentBuildSpeedups, true},
      {CurrenciesSpentReason::Speedup_BuildingUpgrade, &GameStats::CurrenciesSpentUpgradeSpeedups, true},
      {CurrenciesSpentReason::Speedup_BuildingDemolish, &GameStats::CurrenciesSpentDemolishSpeedups, true},
      {CurrenciesSpentReason::SpeedupUnlockIsland, &GameStats::CurrenciesSpentUnlockIslandSpeedups, true},
      {CurrenciesSpentReason::Speedup_IslandUnlock, nullptr, false},
      {CurrenciesSpentReason::Speedup_CurrencyConversion, nullptr, false},
      {CurrenciesSpentReason::GoldBuilding, &GameStats::CurrenciesSpentGoldBuildings, false},
      {CurrenciesSpentReason::GoldBuildingInstant, &GameStats::CurrenciesSpentInstantBuild, false},
      {CurrenciesSpentReason::CashBuildingInstant, &GameStats::CurrenciesSpentCashBuildings, false},
      {CurrenciesSpentReason::Expansion, &GameStats::CurrenciesSpentExpansions, false},
      {CurrenciesSpentReason::CashExchange, &GameStats::CurrenciesSpentMoreCashGoldPopup, false},
      {CurrenciesSpentReason::CraneHire, &GameStats::CurrenciesSpentCraneHire, false},
      {CurrenciesSpentReason::BuildingUpgradeInstant, &GameStats::CurrenciesSpentInstantUpgrades, false},
      {CurrenciesSpentReason::CurrencyConversion, &GameStats::CurrenciesSpentCurrencyConversions, false},
      {CurrenciesSpentReason::WheelOfFortune, &GameStats::CurrenciesSpentWheelOfFortune, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.reason));
    std::unique_ptr<GameStats> stats = Start();
    int speedupEvents = 0;
    stats->SpeedupExecutedEvent.Add([&] { ++speedupEvents; });
    // Removes the session report of the start, so that the recorder holds only what the spending
    // causes.
    RecordedAnalytics::Clear();
    const Currencies price{Currency("Gold", 3)};
    // The same spend is made twice, because one alone could not tell adding from overwriting:
    // adding gives 6, overwriting would leave 3.
    stats->CurrenciesSpent(price, c.reason);
    stats->CurrenciesSpent(price, c.reason);

    // Holds for every reason, also for the two without a total of their own.
    EXPECT_EQ(stats->TotalCurrenciesSpent().Value().GetValue("Gold"), 6);
    if (c.total != nullptr) {
      EXPECT_EQ(((*stats).*c.total)().GetValue("Gold"), 6);
    }
    EXPECT_EQ(stats->SpeedupsExecuted().Value(), c.countsSpeedup ? 2 : 0);
    EXPECT_EQ(speedupEvents, c.countsSpeedup ? 2 : 0);
    EXPECT_EQ(stats->CurrenciesSpentSpeedups().GetValue("Gold"), c.countsSpeedup ? 6 : 0);
    const std::vector<RecordedAnalyticsCall> goldSpent = RecordedAnalytics::Calls("Analytics.GoldSpent");
    // An assertion that stops the test, since the next line reads the second entry.
    ASSERT_EQ(goldSpent.size(), 2u);
    // The second report: gold spent is now 6 and was 3 before. The 1 is the session.
    EXPECT_EQ(goldSpent[1].Arguments, (Args{"6", "3", "1"}));
  }
}

TEST_F(GameStatsTest, EarningsPurchasesAndExpansions) {
  std::unique_ptr<GameStats> stats = Start();
  // This purchase brings cash only, so it does not count as a gold package. The balance of 150 is
  // what the wallet holds afterwards and is passed on in the report.
  stats->CurrenciesEarned({Currency("Cash", 100)}, CurrenciesEarnedReason::IAP, {Currency("Cash", 150)});
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.EarnVirtualCurrency").back().Arguments,
            (Args{"Cash:100", "IAP", "150"}));
  // Gold is in the sum, so this one counts as a gold package, even with cash beside it.
  stats->CurrenciesEarned({Currency("Gold", 10), Currency("Cash", 1)}, CurrenciesEarnedReason::IAP, {});
  stats->CurrenciesEarned({Currency("XP", 5)}, CurrenciesEarnedReason::BuildingUpgrade, {});
  stats->CurrenciesEarned({Currency("Cash", 5)}, CurrenciesEarnedReason::WheelOfFortune, {});
  // An empty sum must not change the wheel total of 5 cash, yet it is still reported, as "empty"
  // and "0".
  stats->AddCurrenciesEarnedWheelOfFortune({});
  stats->IAPTabOpened(true);
  stats->IAPTabOpened(false);
  const StorageDictionary saved = stats->Serialize();
  // One of the two purchases held gold.
  EXPECT_EQ(saved.Get<std::int32_t>("NumberOfGoldPackagesBought", -1), 1);
  // The key is spelled with a small "opened", and has to stay that way for saved games to be read.
  EXPECT_EQ(saved.Get<std::int32_t>("NumberOfIapTabsopened", -1), 2);
  EXPECT_EQ(saved.Get<std::int32_t>("NumberOfCurrencyMenuWatched", -1), 1);
  EXPECT_EQ(stats->CurrenciesEarnedUpgrades().ToString(), "{[XP, 5]}");
  EXPECT_EQ(stats->CurrenciesEarnedWheelOfFortune().ToString(), "{[Cash, 5]}");
  // Cash is 100 + 1 + 5, from two purchases and the wheel. The currencies stand in the order in
  // which they were first earned.
  EXPECT_EQ(stats->TotalCurrenciesEarned().Value().ToString(), "{[Cash, 106],[Gold, 10],[XP, 5]}");
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.WheelOfFortuneEarned").back().Arguments, (Args{"empty", "0"}));
  EXPECT_EQ(RecordedAnalytics::Calls("IAPAnalyticsEvents.IAPTabOpened").back().Arguments, (Args{"2", "1"}));

  // A free expansion counts as one purchased but not as one bought with gold, which is why three
  // purchases give 1 and 1 below.
  stats->ExpansionsPurchased(Currency("Gold", 0));
  stats->ExpansionsPurchased(Currency("Gold", 20));
  stats->ExpansionsPurchased(Currency("Cash", 500));
  EXPECT_EQ(stats->NumberOfExpansionsPurchased().Value(), 3);
  EXPECT_EQ(stats->NumberOfExpansionsPurchasedWithGold(), 1);
  EXPECT_EQ(stats->NumberOfExpansionsPurchasedWithCash(), 1);
  // The report of the first expansion is sent once and not repeated for the two that follow.
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.FirstExpansionBought").size(), 1u);
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.ExpansionBoughtWithGold").back().Arguments, (Args{"2", "1", "1"}));

  // The test keeps its own share of the recorder, so the events can still be read after the SDK
  // has been set back.
  auto attribution = std::make_shared<sdk::RecordingAttributionSdk>();
  sdk::AttributionSdk::Set(attribution);
  stats->LevelUp(4, 5, 120, 30, 80, 95);
  // Set back before anything is checked, because a failed assertion returns from the test at once
  // and would leave the recorder in place for the tests after it.
  sdk::AttributionSdk::Set(nullptr);
  ASSERT_EQ(attribution->Events().size(), 1u);
  // Attribution and facebook receive just the new level, while analytics gets the old one and the
  // state of the city as well.
  EXPECT_EQ(attribution->Events()[0].parameters, (std::vector<std::pair<std::string, std::string>>{{"level", "5"}}));
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.LevelUp").back().Arguments,
            (Args{"4", "5", "120", "30", "80", "95", "1"}));
  EXPECT_EQ(facebook.levelUps, std::vector<std::int32_t>{5});
}

// One object serves all three formats, so an ad counted for the wrong format would upset the
// numbers of another case. Plain interstitials are not in the table, as they take no source and
// have no canceled counter.
TEST_F(GameStatsTest, AdsAreCountedByFormatAndOutcome) {
  std::unique_ptr<GameStats> stats = Start();
  struct Case {
    std::function<void(GameStats&, bool)> watched;
    std::function<void(GameStats&)> opened;
    // The part of the report name that differs between the formats; the endings Opened, Watched
    // and Canceled are the same for each.
    std::string prefix;
    std::function<std::int32_t(const GameStats&)> opens, watches, cancels;
  };
  // The functions in the table hold this by reference, so it has to live as long as they do.
  const VideoSource source = VideoSource::LevelUp;
  const Case cases[] = {
      {[&](GameStats& g, bool c) { g.VideoWatched(source, c); }, [&](GameStats& g) { g.VideoOpened(source); }, "Video",
       &GameStats::NumberOfVideosOpened, &GameStats::NumberOfVideosWatched, &GameStats::NumberOfVideosCanceled},
      {[&](GameStats& g, bool c) { g.RewardedInterstitialWatched(source, c); },
       [&](GameStats& g) { g.RewardedInterstitialOpened(source); }, "RewardedInterstitial",
       &GameStats::NumberOfRewardedInterstitialsOpened, &GameStats::NumberOfRewardedInterstitialsWatched,
       &GameStats::NumberOfRewardedInterstitialsCanceled},
      {[&](GameStats& g, bool c) { g.AppOpenAdWatched(source, c); }, [&](GameStats& g) { g.AppOpenAdOpened(source); },
       "AppOpenAd", &GameStats::NumberOfAppOpenAdsOpened, &GameStats::NumberOfAppOpenAdsWatched,
       &GameStats::NumberOfAppOpenAdsCanceled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    c.opened(*stats);
    c.opened(*stats);
    c.watched(*stats, true);
    // Not completed, so it counts as canceled and must leave the watched counter at 1.
    c.watched(*stats, false);
    EXPECT_EQ(c.opens(*stats), 2);
    EXPECT_EQ(c.watches(*stats), 1);
    EXPECT_EQ(c.cancels(*stats), 1);
    // The last report is that of the second open. The second number is the count, 2, and the third
    // value is the source by name.
    EXPECT_EQ(RecordedAnalytics::Calls("AdAnalyticsEvents." + c.prefix + "Opened").back().Arguments,
              (Args{"1", "2", "LevelUp"}));
    EXPECT_EQ(RecordedAnalytics::Calls("AdAnalyticsEvents." + c.prefix + "Watched").back().Arguments,
              (Args{"1", "1", "LevelUp"}));
    EXPECT_EQ(RecordedAnalytics::Calls("AdAnalyticsEvents." + c.prefix + "Canceled").back().Arguments,
              (Args{"1", "1", "LevelUp"}));
  }
}

TEST_F(GameStatsTest, APurchaseConsumedAddsItsDollarsAndIsReportedToAttribution) {
  // The saved amount is not zero, so that the new total and the price of this purchase are
  // different numbers and cannot be confused.
  StorageDictionary storage;
  storage.Set("AmountOfMoneySpent", engine::Decimal::Parse("4.99"));
  std::unique_ptr<GameStats> stats = Start(storage);
  auto attribution = std::make_shared<sdk::RecordingAttributionSdk>();
  sdk::AttributionSdk::Set(attribution);
  stats->IAPConsumed(engine::Decimal::Parse("9.99"));
  sdk::AttributionSdk::Set(nullptr);
  // New total first, then the old one: 4.99 + 9.99 = 14.98.
  EXPECT_EQ(RecordedAnalytics::Calls("IAPAnalyticsEvents.MoneySpent").back().Arguments, (Args{"14.98", "4.99"}));
  // The count went from 0 to 1.
  EXPECT_EQ(RecordedAnalytics::Calls("IAPAnalyticsEvents.IAPConsumed").back().Arguments, (Args{"1", "0", "1"}));
  ASSERT_EQ(attribution->Events().size(), 1u);
  // Attribution is given the price of this purchase, 9.99, and not the total of 14.98.
  EXPECT_EQ(attribution->Events()[0].parameters,
            (std::vector<std::pair<std::string, std::string>>{{"currency", "USD"}, {"value", "9.99"}}));
  const StorageDictionary saved = stats->Serialize();
  // One consumed product raises both the consumed and the purchased counter.
  EXPECT_EQ(saved.Get<std::int32_t>("NumberOfIAPsConsumed", 0), 1);
  EXPECT_EQ(saved.Get<std::int32_t>("NumberOfIAPsPurchased", 0), 1);
}

TEST_F(GameStatsTest, BalloonsAndChestsAreCountedPerKind) {
  std::unique_ptr<GameStats> stats = Start();
  // Asked for before the first tap, which creates the counter at 0. The same reference must show
  // the later taps, also after the car's counter has joined the map.
  GameStats::ReadOnlyInt& boats = stats->GetWalkerBalloonTapCountProperty(WalkerType::Boat);
  EXPECT_EQ(boats.Value(), 0);
  stats->WalkerBalloonTapped(WalkerType::Boat);
  stats->WalkerBalloonTapped(WalkerType::Car);
  stats->WalkerBalloonTapped(WalkerType::Boat);
  EXPECT_EQ(boats.Value(), 2);
  EXPECT_EQ(stats->WalkerBalloonsTappedCount().Value(), 3);

  // Each of the four calls below opens one chest, whichever way it was obtained, so each type ends
  // at 2: one by ad and one by keys for Wooden, one by keys and one as a reward for Gold.
  stats->TreasureChestOpenedWithAd(TreasureChestType::Wooden);
  stats->TreasureChestPurchasedWithKeys(TreasureChestType::Gold, Currency::GoldKeyCurrency(15));
  stats->TreasureChestPurchasedWithKeys(TreasureChestType::Wooden, Currency::SilverKeyCurrency(2));
  stats->TreasureChestRewarded(TreasureChestType::Gold);
  EXPECT_EQ(stats->GetNumberOfTreasureChestsOpened(TreasureChestType::Wooden).Value(), 2);
  EXPECT_EQ(stats->GetNumberOfTreasureChestsOpened(TreasureChestType::Gold).Value(), 2);
  EXPECT_EQ(stats->TreasureChestsPurchasedWithKeys(), 2);
  // The 15 keys paid for the Gold chest. The silver total stays empty, because the other chest is
  // Wooden and the kind of key does not decide.
  EXPECT_EQ(stats->CurrenciesSpentGoldChests().ToString(), "{[GoldKey, 15]}");
  EXPECT_TRUE(stats->CurrenciesSpentSilverChests().IsEmpty());
  EXPECT_EQ(RecordedAnalytics::Calls("TreasureChestAnalytics.TreasureChestPurchasedWithKeys").front().Arguments,
            (Args{"Gold", "GoldKey", "15", "1", "1"}));

  const StorageDictionary saved = stats->Serialize();
  // A copy that may be changed, to read the counter maps from.
  StorageDictionary copy = saved;
  const auto perType = copy.GetDictionary<std::int32_t>("NumberOfTreasureChestsOpenedPerType");
  // Chests are saved under the name of their type.
  EXPECT_EQ(*perType.Find("Gold"), 2);
  const auto perSource = copy.GetDictionary<std::int32_t>("WalkerBalloonsTappedCountPerSource");
  // Walkers are saved under the number of their type, and the 2 expected as the value is the
  // boat's two taps.
  EXPECT_EQ(*perSource.Find("2"), 2);

  // The arguments are the tutorial's number, 2, and the step within it, 4; they come through in
  // the same order in the report.
  stats->TutorialStepReached(TutorialType::BuildRoad, TutorialSequenceType::InitialSequence, 2, 4);
  stats->TutorialFinished(TutorialType::BuildRoad, TutorialSequenceType::InitialSequence, 2);
  EXPECT_EQ(stats->TutorialsFinished(), 1);
  EXPECT_EQ(RecordedAnalytics::Calls("TutorialAnalytics.TutorialStepReached").back().Arguments,
            (Args{"BuildRoad", "InitialSequence", "2", "4", "1", "1"}));
  // The price is text as the store shows it and is reported untouched, so it is not added to the
  // money spent.
  stats->OneTimeOfferTreasureChestPurchased(TreasureChestType::Silver, "$4.99");
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.OneTimeOfferTreasureChestPurchased").back().Arguments,
            (Args{"Silver", "$4.99", "1", "1"}));
}

// The clock is moved while the object is running, so the times are worked out when asked for and
// not when the game starts.
TEST_F(GameStatsTest, TimesSinceTheFirstPlayNeverGoNegative) {
  std::unique_ptr<GameStats> stats = Start();
  // 150.5 minutes are 2.5 hours and about a tenth of a day. Each is cut down to the whole number
  // below it: 150, 2 and 0.
  clock.now = clock.now.AddMinutes(150.5);
  EXPECT_EQ(stats->TotalMinutesSinceCleanGame(), 150);
  EXPECT_EQ(stats->TotalHoursSinceCleanGame(), 2);
  EXPECT_EQ(stats->TotalDaysSinceCleanGame(), 0);
  // The clock now reads almost three days before the first play. The result is 0 and not a
  // negative number of minutes.
  clock.now = clock.now.AddDays(-3);
  EXPECT_EQ(stats->TotalMinutesSinceCleanGame(), 0);
  EXPECT_EQ(stats->TotalHoursSinceCleanGame(), 0);
  EXPECT_EQ(stats->TotalDaysSinceCleanGame(), 0);
}

}  // namespace
}  // namespace isle
