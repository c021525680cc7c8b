// GameStats: what the player has done over the whole life of a game, saved counter by counter and
// reported to analytics with each counter's old and new value. Counters that quests follow are
// tracked properties, handed out read-only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/core/tracked_property/tracked_currencies_property.h"
#include "src/core/tracked_property/tracked_decimal_property.h"
#include "src/core/tracked_property/tracked_dictionary_int_property.h"
#include "src/core/tracked_property/tracked_int_property.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/citylife/walkers/walker_type.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/tutorials/tutorial_type.h"
#include "src/grid/island/island_id.h"
#include "src/grid/surface_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

// Forward declarations are enough here, because these three types appear in this header only as
// reference parameters and as one reference member.
class IBuildingProperties;
class IFacebookEvents;
class IRoadLayers;

// Reports come in through the first group of methods, move the counters, and go on to analytics,
// while the getters below show the results. Starting an object is itself an event: the constructor
// counts a session and perhaps a day, so building a second one from the same saved tree counts a
// second session. Values are read back from the tree by key and written out again by Serialize().
class GameStats : public IStorable {
 public:
  // The trusted clock's UTC now; empty for the clock of the running loop (the game hands its own).
  using UtcNowSource = std::function<engine::DateTime()>;
  using ReadOnlyInt = TrackedPropertyReadOnly<std::int32_t>;

  // Counts this start as a session, and as a day played when the trusted date moved on.
  // facebookEvents outlives the statistics. Tests hand in a clock of their own.
  GameStats(StorageDictionary storage, IFacebookEvents& facebookEvents, UtcNowSource utcNow = {});
  // Neither copied nor assigned: the getters hand out references to members, and a copy would hold
  // counters that nobody following the first object would see change.
  GameStats(const GameStats&) = delete;
  GameStats& operator=(const GameStats&) = delete;

  // ---- Reports.

  void VideoOpened(VideoSource source);
  // The ad has ended. A completed view raises the watched counter and an unfinished one the
  // canceled counter, so two opens followed by one of each give 2 opened, 1 watched and 1
  // canceled.
  void VideoWatched(VideoSource source, bool completed);
  void RewardedInterstitialOpened(VideoSource source);
  // Counts as VideoWatched does, but into the rewarded interstitial counters, which stay apart
  // from those of videos.
  void RewardedInterstitialWatched(VideoSource source, bool completed);
  void AppOpenAdOpened(VideoSource source);
  // Counts as VideoWatched does, into the app open ad counters.
  void AppOpenAdWatched(VideoSource source, bool completed);
  void InterstitialOpened();
  // This format has no canceled counter and takes no source, unlike the three formats above.
  void InterstitialWatched(bool completed);
  // surfaces: the surface kinds the building stands on, one entry each.
  void BuildingAdded(const IBuildingProperties& building, std::span<const SurfaceType> surfaces);
  // Takes the level reached, not the number of levels gained.
  void BuildingUpgraded(std::int32_t newLevel);
  // The layers of a road tile: each counts as a road.
  void RoadAdded(const IRoadLayers& road);
  void RoadRemoved(const IRoadLayers& road);
  void ProfitCollected();
  // currentBalance: the wallet after the earn.
  void CurrenciesEarned(const Currencies& currencies, CurrenciesEarnedReason reason, const Currencies& currentBalance);
  // Adds to the same total that CurrenciesEarned feeds for the WheelOfFortune reason. An empty sum
  // leaves that total as it was and is still reported.
  void AddCurrenciesEarnedWheelOfFortune(const Currencies& currencies);
  // Adds the sum to the overall total and to the total that belongs to the reason. Some reasons
  // have no total of their own, such as Speedup_IslandUnlock and Speedup_CurrencyConversion, and
  // reach the overall total alone. A spend of gold is also reported with the new and the old gold
  // total: a second spend of 3 reports 6 and 3.
  void CurrenciesSpent(const Currencies& currencies, CurrenciesSpentReason reason);
  void AddCurrenciesSpentSpeedup(const Currencies& currencies);
  void AddCurrenciesSpentGoldBuildings(const Currencies& currencies);
  void AddCurrenciesSpentCashBuildings(const Currencies& currencies);
  void AddCurrenciesSpentBuildingConstructionInstant(const Currencies& currencies);
  void AddCurrenciesSpentWheelOfFortune(const Currencies& currencies);
  // dollarPrice: the consumed product's price in dollars.
  void IAPConsumed(const engine::Decimal& dollarPrice);
  // Each opening counts as a tab opened; with isCurrencyMenu true it counts as a currency menu
  // watched as well.
  void IAPTabOpened(bool isCurrencyMenu);
  void IAPViewed();
  // Counts one purchase per call. The currency decides which split counter moves too, and an
  // amount of 0 moves neither of them.
  void ExpansionsPurchased(const Currency& spent);
  void ExpansionUnlocked(std::int32_t expansionsUnlocked, std::string_view islandName, std::int32_t expansionsAvailable,
                         const Currency& spent);
  void IslandUnlocked(IslandId islandId, const Currency& spent);
  void IslandPurchased(IslandId islandId, const Currency& spent);
  void WalkerBalloonTapped(WalkerType walkerType);
  // Created at 0 when asked for.
  ReadOnlyInt& GetWalkerBalloonTapCountProperty(WalkerType walkerType);
  // Quests are named here by their identifier, but the counters behind these three reports are
  // plain totals over all quests.
  void QuestAccepted(std::string_view questIdentifier);
  void QuestCompleted();
  void QuestRewardClaimed(std::string_view questIdentifier);
  // Each way of opening a chest counts it as opened too.
  void TreasureChestOpened(TreasureChestType type);
  void TreasureChestOpenedWithAd(TreasureChestType type);
  void TreasureChestPurchasedWithKeys(TreasureChestType type, const Currency& cost);
  void TreasureChestRewarded(TreasureChestType type);
  // Created at 0 when asked for.
  ReadOnlyInt& GetNumberOfTreasureChestsOpened(TreasureChestType type);
  void TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
  void TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
  void TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
  void TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
  void TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                           std::int32_t tutorialStep);
  void DailyRewardStreakCompleted();
  // Counts the deal unless the building is a landmark. A landmark deal is still reported to
  // analytics.
  void KeydealPurchased(const IBuildingProperties& building, const Currency& spent);
  void OneTimeOfferBuildingPurchased(const IBuildingProperties& building, const Currency& price);
  // formattedPrice: the store product's price as the store shows it.
  void OneTimeOfferTreasureChestPurchased(TreasureChestType type, std::string_view formattedPrice);
  void CountSession(std::int32_t level, std::int64_t goldBalance, std::int32_t numberOfBuildings);
  // Takes the minutes before and after the change, so the caller holds the running count; this
  // class has no member for it.
  void MinutePlayed(std::int32_t oldMinutesPlayed, std::int32_t newMinutesPlayed);
  void LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
               std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed);

  // ---- Dates and derived times, from the trusted clock.

  engine::DateTime FirstDateTimePlayed() const { return _firstDateTimePlayed; }
  // True when this start moved the count of days played on. It stays false on the very first start
  // of a game, where there is no earlier date to compare with.
  bool IsFirstSessionOfDay() const { return _isFirstSessionOfDay; }
  // Whole minutes, hours and days since the first play; 0 when the clock reads earlier.
  std::int32_t TotalMinutesSinceCleanGame() const;
  // Cut down to whole hours, not rounded: 150.5 minutes after the first play give 2.
  std::int32_t TotalHoursSinceCleanGame() const;
  // Counts full spans of 24 hours since the first play, not calendar dates, so it can be 0 after
  // midnight has passed. Use NumberOfDaysPlayed() for days on which the game was started.
  std::int32_t TotalDaysSinceCleanGame() const;

  // ---- Plain statistics.

  std::int32_t NumberOfVideosWatched() const { return _numberOfVideosWatched; }
  std::int32_t NumberOfVideosOpened() const { return _numberOfVideosOpened; }
  std::int32_t NumberOfVideosCanceled() const { return _numberOfVideosCanceled; }
  std::int32_t NumberOfInterstitialsWatched() const { return _numberOfInterstitialsWatched; }
  std::int32_t NumberOfInterstitialsOpened() const { return _numberOfInterstitialsOpened; }
  std::int32_t NumberOfAppOpenAdsWatched() const { return _numberOfAppOpenAdsWatched; }
  std::int32_t NumberOfAppOpenAdsOpened() const { return _numberOfAppOpenAdsOpened; }
  std::int32_t NumberOfAppOpenAdsCanceled() const { return _numberOfAppOpenAdsCanceled; }
  std::int32_t NumberOfRewardedInterstitialsWatched() const { return _numberOfRewardedInterstitialsWatched; }
  std::int32_t NumberOfRewardedInterstitialsOpened() const { return _numberOfRewardedInterstitialsOpened; }
  std::int32_t NumberOfRewardedInterstitialsCanceled() const { return _numberOfRewardedInterstitialsCanceled; }
  // These getters return a reference to the running total. It keeps changing with later reports,
  // so copy the value where a snapshot is needed.
  const Currencies& CurrenciesEarnedWalkerBalloons() const { return _currenciesEarnedWalkerBalloons; }
  const Currencies& CurrenciesEarnedWheelOfFortune() const { return _currenciesEarnedWheelOfFortune; }
  const Currencies& CurrenciesEarnedCurrencyConversions() const { return _currenciesEarnedCurrencyConversions; }
  const Currencies& CurrenciesEarnedExpansionChests() const { return _currenciesEarnedExpansionChests; }
  const Currencies& CurrenciesEarnedUpgrades() const { return _currenciesEarnedUpgrades; }
  const Currencies& CurrenciesSpentMoreCashGoldPopup() const { return _currenciesSpentMoreCashGoldPopup; }
  const Currencies& CurrenciesSpentExpansions() const { return _currenciesSpentExpansions; }
  const Currencies& CurrenciesSpentWheelOfFortune() const { return _currenciesSpentWheelOfFortune; }
  const Currencies& CurrenciesSpentCurrencyConversions() const { return _currenciesSpentCurrencyConversions; }
  // Receives the GoldBuildingInstant reason. CashBuildingInstant does not come here but goes to
  // CurrenciesSpentCashBuildings().
  const Currencies& CurrenciesSpentInstantBuild() const { return _currenciesSpentInstantBuild; }
  const Currencies& CurrenciesSpentCraneHire() const { return _currenciesSpentCraneHire; }
  const Currencies& CurrenciesSpentInstantUpgrades() const { return _currenciesSpentInstantUpgrades; }
  // Sums the counted speedups of every kind. Such a spend is added here and to the total of its
  // kind, so the build, upgrade, island and demolish totals below are parts of this one and must
  // not be added to it.
  const Currencies& CurrenciesSpentSpeedups() const { return _currenciesSpentSpeedups; }
  const Currencies& CurrenciesSpentBuildSpeedups() const { return _currenciesSpentBuildSpeedups; }
  const Currencies& CurrenciesSpentUpgradeSpeedups() const { return _currenciesSpentUpgradeSpeedups; }
  const Currencies& CurrenciesSpentUnlockIslandSpeedups() const { return _currenciesSpentUnlockIslandSpeedups; }
  const Currencies& CurrenciesSpentDemolishSpeedups() const { return _currenciesSpentDemolishSpeedups; }
  const Currencies& CurrenciesSpentGoldBuildings() const { return _currenciesSpentGoldBuildings; }
  const Currencies& CurrenciesSpentCashBuildings() const { return _currenciesSpentCashBuildings; }
  // The three chest totals go by the type of chest bought, not by the kind of key paid: a Wooden
  // chest bought with silver keys leaves the silver total empty.
  const Currencies& CurrenciesSpentSilverChests() const { return _currenciesSpentSilverChests; }
  const Currencies& CurrenciesSpentGoldChests() const { return _currenciesSpentGoldChests; }
  const Currencies& CurrenciesSpentDiamondChests() const { return _currenciesSpentDiamondChests; }
  // The gold and cash counts need not add up to NumberOfExpansionsPurchased(). Three purchases at
  // 0 gold, 20 gold and 500 cash give 3 in all, but 1 with gold and 1 with cash.
  std::int32_t NumberOfExpansionsPurchasedWithGold() const { return _numberOfExpansionsPurchasedWithGold; }
  std::int32_t NumberOfExpansionsPurchasedWithCash() const { return _numberOfExpansionsPurchasedWithCash; }
  std::int32_t QuestsAccepted() const { return _questsAccepted; }
  std::int32_t QuestsCompleted() const { return _questsCompleted; }
  std::int32_t QuestRewardsClaimed() const { return _questRewardsClaimed; }
  std::int32_t TreasureChestsOpenedWithVideo() const { return _treasureChestsOpenedWithVideo; }
  // Counts purchases, not keys: one chest for 15 keys and one for 2 keys make 2.
  std::int32_t TreasureChestsPurchasedWithKeys() const { return _treasureChestsPurchasedWithKeys; }
  std::int32_t TreasureChestsRewarded() const { return _treasureChestsRewarded; }
  std::int32_t TutorialStepsReached() const { return _tutorialStepsReached; }
  std::int32_t TutorialsStarted() const { return _tutorialsStarted; }
  std::int32_t TutorialsRestarted() const { return _tutorialsRestarted; }
  std::int32_t TutorialsFinished() const { return _tutorialsFinished; }
  std::int32_t TutorialsStopped() const { return _tutorialsStopped; }
  // The first start of a new game does not count, so this is 0 until a start on a later date.
  std::int32_t NumberOfDaysPlayed() const { return _numberOfDaysPlayed; }
  std::int32_t NumberOfDailyBonusStreaksCompleted() const { return _numberOfDailyBonusStreaksCompleted; }
  std::int32_t OneTimeOfferBuildingsPurchased() const { return _oneTimeOfferBuildingsPurchased; }
  std::int32_t OneTimeOfferTreasureChestsPurchased() const { return _oneTimeOfferTreasureChestsPurchased; }

  // ---- Tracked statistics.

  ReadOnlyInt& TimesCollected() { return _timesCollected; }
  // The tracked getters return a reference to a member, so a quest may follow it for as long as
  // this object lives, but no longer. The read-only type keeps the writing in this class.
  ReadOnlyInt& NumberOfUpgrades() { return _numberOfUpgrades; }
  ReadOnlyInt& NumberOfLevel10Upgrades() { return _numberOfLevel10Upgrades; }
  // Decorations are left out here, and out of the rare and surface counts too; they are counted
  // only as decorations.
  ReadOnlyInt& TotalNumberOfBuildingsBuilt() { return _totalNumberOfBuildingsBuilt; }
  ReadOnlyInt& TotalNumberOfRareBuildingsBuilt() { return _totalNumberOfRareBuildingsBuilt; }
  // A building that stands on several surfaces counts once for each, so a house on grass and beach
  // adds 1 to both and the surface counts can sum to more than the buildings built.
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnGrass() { return _totalNumberOfBuildingsBuiltOnGrass; }
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnBeach() { return _totalNumberOfBuildingsBuiltOnBeach; }
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnWater() { return _totalNumberOfBuildingsBuiltOnWater; }
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnSand() { return _totalNumberOfBuildingsBuiltOnSand; }
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnRock() { return _totalNumberOfBuildingsBuiltOnRock; }
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnMud() { return _totalNumberOfBuildingsBuiltOnMud; }
  ReadOnlyInt& TotalNumberOfBuildingsBuiltOnSnow() { return _totalNumberOfBuildingsBuiltOnSnow; }
  ReadOnlyInt& TotalNumberOfCommercialBuildingsBuilt() { return _totalNumberOfCommercialBuildingsBuilt; }
  ReadOnlyInt& TotalNumberOfResidentialBuildingsBuilt() { return _totalNumberOfResidentialBuildingsBuilt; }
  ReadOnlyInt& TotalNumberOfCommunityBuildingsBuilt() { return _totalNumberOfCommunityBuildingsBuilt; }
  ReadOnlyInt& TotalNumberOfDecorationBuildingsBuilt() { return _totalNumberOfDecorationBuildingsBuilt; }
  ReadOnlyInt& TotalNumberOfLandmarkBuildingsBuilt() { return _totalNumberOfLandmarkBuildingsBuilt; }
  ReadOnlyInt& NumberOfRoadsBuilt() { return _numberOfRoadsBuilt; }
  TrackedPropertyReadOnly<Currencies>& TotalCurrenciesEarned() { return _totalCurrenciesEarned; }
  TrackedPropertyReadOnly<Currencies>& TotalCurrenciesSpent() { return _totalCurrenciesSpent; }
  ReadOnlyInt& NumberOfExpansionsPurchased() { return _numberOfExpansionsPurchased; }
  ReadOnlyInt& NumberOfIslandsUnlocked() { return _numberOfIslandsUnlocked; }
  ReadOnlyInt& WalkerBalloonsTappedCount() { return _walkerBalloonsTappedCount; }
  // Set by the daily quests to their count of daily quests completed.
  TrackedIntProperty& DailyQuestsCompletedToday() { return _dailyQuestsCompletedToday; }
  ReadOnlyInt& SpeedupsExecuted() { return _speedupsExecuted; }
  // Goes up by 1 when the game is started on the day after the last one played, and falls to 0
  // when a day was skipped or the clock went back. Another start on the same day leaves it alone.
  ReadOnlyInt& DaysPlayedStreak() { return _daysPlayedStreak; }
  ReadOnlyInt& NumberOfTimesPlayed() { return _numberOfTimesPlayed; }
  ReadOnlyInt& NumberOfKeyDealsWithoutLandmarksPurchased() { return _numberOfKeyDealsWithoutLandmarksPurchased; }

  // Writes every statistic under its own key and leaves the counters as they are. The keys are the
  // save format: a renamed key would make an older save read as if the counter had never been set.
  StorageDictionary Serialize() const override;

  // Raised once for each speedup that is counted, so listeners hear nothing for speedup reasons
  // that do not count.
  engine::Event<> SpeedupExecutedEvent;

 private:
  // One saved statistic: its key and the member that holds it.
  struct Field;
  // The table belongs to the class and not to one object, since it pairs keys with members and
  // holds no values. A statistic that is missing from it would not be saved.
  static std::span<const Field> Fields();

  // The number of the running session, 1 on a first start, because the constructor has already
  // counted it.
  std::int32_t TimesPlayed() const { return _numberOfTimesPlayed.Value(); }
  // Keeps the three signs of a speedup together: the sum spent on speedups, the number executed
  // and the event.
  void CountSpeedup(const Currencies& currencies);
  // Compares the date of now with the last date played. With a streak of 2 and 4 days played, the
  // next day gives 3 and 5, a skipped day 0 and 5, and an earlier date 0 and 4. Without a last
  // date nothing is counted.
  void CountDay(engine::DateTime now);

  StorageDictionary _storage;
  // Not owned, and used for as long as this object lives.
  IFacebookEvents& _facebookEvents;
  UtcNowSource _utcNow;

  // Set on the first start and then carried through each save unchanged; the times since the clean
  // game are measured from it.
  engine::DateTime _firstDateTimePlayed;
  // A date without its time of day, so that 15:00 and half past midnight of the following day
  // count as two days although only 9.5 hours lie between them.
  engine::DateTime _lastDatePlayed;
  // Describes this start alone and is not saved.
  bool _isFirstSessionOfDay = false;

  std::int32_t _numberOfVideosWatched = 0;
  std::int32_t _numberOfVideosOpened = 0;
  std::int32_t _numberOfVideosCanceled = 0;
  std::int32_t _numberOfInterstitialsWatched = 0;
  std::int32_t _numberOfInterstitialsOpened = 0;
  std::int32_t _numberOfAppOpenAdsWatched = 0;
  std::int32_t _numberOfAppOpenAdsOpened = 0;
  std::int32_t _numberOfAppOpenAdsCanceled = 0;
  std::int32_t _numberOfRewardedInterstitialsWatched = 0;
  std::int32_t _numberOfRewardedInterstitialsOpened = 0;
  std::int32_t _numberOfRewardedInterstitialsCanceled = 0;
  // The tracked members are writable here and go out through a read-only base, so a report in this
  // class is what changes them.
  TrackedIntProperty _timesCollected;
  TrackedIntProperty _numberOfUpgrades;
  TrackedIntProperty _numberOfLevel10Upgrades;
  TrackedIntProperty _totalNumberOfBuildingsBuilt;
  TrackedIntProperty _totalNumberOfRareBuildingsBuilt;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnGrass;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnBeach;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnWater;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnSand;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnRock;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnMud;
  TrackedIntProperty _totalNumberOfBuildingsBuiltOnSnow;
  TrackedIntProperty _totalNumberOfCommercialBuildingsBuilt;
  TrackedIntProperty _totalNumberOfResidentialBuildingsBuilt;
  TrackedIntProperty _totalNumberOfCommunityBuildingsBuilt;
  TrackedIntProperty _totalNumberOfDecorationBuildingsBuilt;
  TrackedIntProperty _totalNumberOfLandmarkBuildingsBuilt;
  TrackedIntProperty _numberOfRoadsBuilt;
  TrackedCurrenciesProperty _totalCurrenciesEarned;
  Currencies _currenciesEarnedWalkerBalloons;
  Currencies _currenciesEarnedWheelOfFortune;
  Currencies _currenciesEarnedCurrencyConversions;
  Currencies _currenciesEarnedExpansionChests;
  Currencies _currenciesEarnedUpgrades;
  TrackedCurrenciesProperty _totalCurrenciesSpent;
  Currencies _currenciesSpentMoreCashGoldPopup;
  Currencies _currenciesSpentExpansions;
  Currencies _currenciesSpentWheelOfFortune;
  Currencies _currenciesSpentCurrencyConversions;
  Currencies _currenciesSpentInstantBuild;
  Currencies _currenciesSpentCraneHire;
  Currencies _currenciesSpentInstantUpgrades;
  Currencies _currenciesSpentSpeedups;
  Currencies _currenciesSpentBuildSpeedups;
  Currencies _currenciesSpentUpgradeSpeedups;
  Currencies _currenciesSpentUnlockIslandSpeedups;
  Currencies _currenciesSpentDemolishSpeedups;
  Currencies _currenciesSpentGoldBuildings;
  Currencies _currenciesSpentCashBuildings;
  Currencies _currenciesSpentSilverChests;
  Currencies _currenciesSpentGoldChests;
  Currencies _currenciesSpentDiamondChests;
  TrackedIntProperty _numberOfIapTabsOpened;
  // Raised by CurrenciesEarned for the IAP reason when the sum contains gold. A purchase that
  // brings cash alone does not count.
  TrackedIntProperty _numberOfGoldPackagesBought;
  // IAPConsumed raises this together with _numberOfIAPsConsumed.
  TrackedIntProperty _numberOfIAPsPurchased;
  TrackedIntProperty _numberOfIAPsConsumed;
  // A decimal and not a floating-point number, so that prices add up to the cent: 4.99 and 9.99
  // make 14.98.
  TrackedDecimalProperty _amountOfMoneySpent;
  TrackedIntProperty _numberOfCurrencyMenuWatched;
  TrackedIntProperty _iapsViewed;
  TrackedIntProperty _numberOfExpansionsPurchased;
  std::int32_t _numberOfExpansionsPurchasedWithGold = 0;
  std::int32_t _numberOfExpansionsPurchasedWithCash = 0;
  TrackedIntProperty _numberOfIslandsUnlocked;
  TrackedIntProperty _walkerBalloonsTappedCount;
  // Keyed by the walker type's number as text, so Boat is saved under "2". Renumbering the enum
  // would hand saved taps to another walker.
  TrackedDictionaryIntProperty _walkerBalloonsTappedCountPerSource;
  std::int32_t _questsAccepted = 0;
  std::int32_t _questsCompleted = 0;
  std::int32_t _questRewardsClaimed = 0;
  // The one statistic that is written from outside, through the writable reference its getter
  // returns.
  TrackedIntProperty _dailyQuestsCompletedToday;
  // Keyed by the chest type's name, such as "Gold", unlike the walker counters, so renaming a
  // chest type would lose its saved count.
  TrackedDictionaryIntProperty _numberOfTreasureChestsOpenedPerType;
  std::int32_t _treasureChestsOpenedWithVideo = 0;
  std::int32_t _treasureChestsPurchasedWithKeys = 0;
  std::int32_t _treasureChestsRewarded = 0;
  std::int32_t _tutorialStepsReached = 0;
  std::int32_t _tutorialsStarted = 0;
  std::int32_t _tutorialsRestarted = 0;
  std::int32_t _tutorialsFinished = 0;
  std::int32_t _tutorialsStopped = 0;
  TrackedIntProperty _speedupsExecuted;
  TrackedIntProperty _daysPlayedStreak;
  TrackedIntProperty _numberOfTimesPlayed;
  std::int32_t _numberOfDaysPlayed = 0;
  std::int32_t _numberOfDailyBonusStreaksCompleted = 0;
  TrackedIntProperty _numberOfKeyDealsWithoutLandmarksPurchased;
  std::int32_t _oneTimeOfferBuildingsPurchased = 0;
  std::int32_t _oneTimeOfferTreasureChestsPurchased = 0;
};

}  // namespace isle
