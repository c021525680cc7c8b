/*
 * Keeps the player's lifetime counters and currency totals, loads them from a storage dictionary
 * on construction and writes them back through Serialize. One table of keys and member pointers
 * drives both directions, so a statistic is saved under the key it was loaded from. Game code
 * reports what happened through the public methods; these typically raise a counter first and then
 * pass the step and the new total to analytics, with some news also going to Adjust and Facebook.
 * Construction also counts as a play session and settles the day streak, which is why it must load
 * the saved values before it counts anything.
 */
#include "src/core/game_stats/game_stats.h"

#include <cmath>
#include <limits>
#include <variant>

#include "src/adsanalytics/analytics/ad_analytics_events.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/iap_analytics_events.h"
#include "src/adsanalytics/analytics/treasure_chest_analytics.h"
#include "src/adsanalytics/analytics/tutorial_analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/attribution/adjust_manager.h"
#include "src/adsanalytics/facebook/i_facebook_events.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/community_building_properties.h"
#include "src/buildings/properties/decoration_building_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/buildings/properties/residential_building_properties.h"
#include "src/citylife/roads/road_layers.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

// One saved statistic: its storage key and the member that holds it. The variant lists the six
// member types a statistic may have, and the visitors in the constructor and in Serialize branch
// on exactly these. A seventh type needs a branch in both, because their last else treats whatever
// is left as a dictionary.
struct GameStats::Field {
  std::string_view Key;
  std::variant<std::int32_t GameStats::*, TrackedIntProperty GameStats::*, Currencies GameStats::*,
               TrackedCurrenciesProperty GameStats::*, TrackedDecimalProperty GameStats::*,
               TrackedDictionaryIntProperty GameStats::*>
      Member;
};

namespace {
// The two dates stay out of the Fields table because they need defaults of their own: the first
// date falls back to the current time, the last one to the first date.
constexpr std::string_view kFirstDateTimePlayedKey = "FirstDateTimePlayed";
constexpr std::string_view kLastDatePlayedKey = "LastDatePlayed";

// Whole units of a span taken as a 32-bit float; negative, overflowing and non-finite results give 0.
std::int32_t WholeUnits(float units) {
  // The bound is 2 to the power of 31, which a float holds exactly; the largest 32-bit integer,
  // 2147483647, has no exact float and would round up to it. Converting a float outside the
  // integer's range is undefined behaviour, so such values have to be caught before the cast. 59.9
  // gives 59, -0.5 gives 0.
  if (!std::isfinite(units) || units < 0 || units >= 2147483648.0f) return 0;
  return static_cast<std::int32_t>(std::floor(units));
}
// Saved counters may sit at the limit already.
void Increment(std::int32_t& counter) { counter = detail::SaturatingIncrement(counter, 1); }
}  // namespace

// The table is a static local, built on the first call and shared by all instances, so the
// returned span stays valid. It holds member pointers rather than values, and the caller applies
// them to its own object.
std::span<const GameStats::Field> GameStats::Fields() {
  using G = GameStats;
  // The keys are the save format, spelling and capitals included ("NumberOfIapTabsopened",
  // "NumberOfExpansionsPurchasedWithgold"). If a key is changed, an existing save no longer finds
  // its value and a plain counter starts again at 0. A new statistic needs a row here, or it is
  // neither loaded nor saved, and its key must be unique, because two rows with one key would
  // overwrite each other in Serialize. The order of the rows carries no meaning.
  static const Field kFields[] = {
      {"GoldVideosWatched", &G::_numberOfVideosWatched},
      {"NumberOfVideosOpened", &G::_numberOfVideosOpened},
      {"NumberOfVideosCanceled", &G::_numberOfVideosCanceled},
      {"InterstitialsWatched", &G::_numberOfInterstitialsWatched},
      {"NumberOfInterstitialsOpened", &G::_numberOfInterstitialsOpened},
      {"AppOpenAdsWatched", &G::_numberOfAppOpenAdsWatched},
      {"AppOpenAdsOpened", &G::_numberOfAppOpenAdsOpened},
      {"AppOpenAdsCanceled", &G::_numberOfAppOpenAdsCanceled},
      {"RewardedInterstitialsWatched", &G::_numberOfRewardedInterstitialsWatched},
      {"NumberOfRewardedInterstitialsOpened", &G::_numberOfRewardedInterstitialsOpened},
      {"NumberOfRewardedInterstitialsCanceled", &G::_numberOfRewardedInterstitialsCanceled},
      {"TimesCollected", &G::_timesCollected},
      {"NumberOfUpgrades", &G::_numberOfUpgrades},
      {"NumberOfLevel10Upgrades", &G::_numberOfLevel10Upgrades},
      {"GlobalBuildingsBuilt", &G::_totalNumberOfBuildingsBuilt},
      {"NumberOfGoldBuildingsBuilt", &G::_totalNumberOfRareBuildingsBuilt},
      {"NumberOfBuildingsBuiltOnGrass", &G::_totalNumberOfBuildingsBuiltOnGrass},
      {"NumberOfBuildingsBuiltOnBeach", &G::_totalNumberOfBuildingsBuiltOnBeach},
      {"NumberOfBuildingsBuiltOnWater", &G::_totalNumberOfBuildingsBuiltOnWater},
      {"NumberOfBuildingsBuiltOnSand", &G::_totalNumberOfBuildingsBuiltOnSand},
      {"NumberOfBuildingsBuiltOnRock", &G::_totalNumberOfBuildingsBuiltOnRock},
      {"NumberOfBuildingsBuiltOnMud", &G::_totalNumberOfBuildingsBuiltOnMud},
      {"NumberOfBuildingsBuiltOnSnow", &G::_totalNumberOfBuildingsBuiltOnSnow},
      {"NumberOfCommercialBuildingsBuilt", &G::_totalNumberOfCommercialBuildingsBuilt},
      {"NumberOfResidentialBuildingsBuilt", &G::_totalNumberOfResidentialBuildingsBuilt},
      {"NumberOfCommunityBuildingsBuilt", &G::_totalNumberOfCommunityBuildingsBuilt},
      {"NumberOfDecorationBuildingsBuilt", &G::_totalNumberOfDecorationBuildingsBuilt},
      {"NumberOfLandmarkBuildingsBuilt", &G::_totalNumberOfLandmarkBuildingsBuilt},
      {"NumberOfRoadsBuilt", &G::_numberOfRoadsBuilt},
      {"CurrenciesEarned", &G::_totalCurrenciesEarned},
      {"CurrenciesEarnedWalkerBalloons", &G::_currenciesEarnedWalkerBalloons},
      {"CurrenciesEarnedWheelOfFortune", &G::_currenciesEarnedWheelOfFortune},
      {"CurrenciesEarnedCurrencyConversions", &G::_currenciesEarnedCurrencyConversions},
      {"CurrenciesEarnedExpansionChests", &G::_currenciesEarnedExpansionChests},
      {"CurrenciesEarnedUpgrades", &G::_currenciesEarnedUpgrades},
      {"CurrenciesSpent", &G::_totalCurrenciesSpent},
      {"CurrenciesSpentMoreCashGoldPopup", &G::_currenciesSpentMoreCashGoldPopup},
      {"CurrenciesSpentExpansions", &G::_currenciesSpentExpansions},
      {"CurrenciesSpentWheelOfFortune", &G::_currenciesSpentWheelOfFortune},
      {"CurrenciesSpentCurrencyConversions", &G::_currenciesSpentCurrencyConversions},
      {"CurrenciesSpentInstantBuild", &G::_currenciesSpentInstantBuild},
      {"CurrenciesSpentCraneHire", &G::_currenciesSpentCraneHire},
      {"CurrenciesSpentInstantUpgrades", &G::_currenciesSpentInstantUpgrades},
      {"CurrenciesSpentSpeedups", &G::_currenciesSpentSpeedups},
      {"CurrenciesSpentBuildSpeedups", &G::_currenciesSpentBuildSpeedups},
      {"CurrenciesSpentUpgradeSpeedups", &G::_currenciesSpentUpgradeSpeedups},
      {"CurrenciesSpentUnlockIslandSpeedups", &G::_currenciesSpentUnlockIslandSpeedups},
      {"CurrenciesSpentDemolishSpeedups", &G::_currenciesSpentDemolishSpeedups},
      {"CurrenciesSpentGoldBuildings", &G::_currenciesSpentGoldBuildings},
      {"CurrenciesSpentCashBuildings", &G::_currenciesSpentCashBuildings},
      {"CurrenciesSpentSilverChests", &G::_currenciesSpentSilverChests},
      {"CurrenciesSpentGoldChests", &G::_currenciesSpentGoldChests},
      {"CurrenciesSpentDiamondChests", &G::_currenciesSpentDiamondChests},
      {"NumberOfIapTabsopened", &G::_numberOfIapTabsOpened},
      {"NumberOfGoldPackagesBought", &G::_numberOfGoldPackagesBought},
      {"NumberOfIAPsPurchased", &G::_numberOfIAPsPurchased},
      {"NumberOfIAPsConsumed", &G::_numberOfIAPsConsumed},
      {"AmountOfMoneySpent", &G::_amountOfMoneySpent},
      {"NumberOfCurrencyMenuWatched", &G::_numberOfCurrencyMenuWatched},
      {"IAPsViewed", &G::_iapsViewed},
      {"NumberOfExpansionsPurchased", &G::_numberOfExpansionsPurchased},
      {"NumberOfExpansionsPurchasedWithgold", &G::_numberOfExpansionsPurchasedWithGold},
      {"NumberOfExpansionsPurchasedWithCash", &G::_numberOfExpansionsPurchasedWithCash},
      {"NumberOfIslandsUnlocked", &G::_numberOfIslandsUnlocked},
      {"WalkerBalloonsTappedCount", &G::_walkerBalloonsTappedCount},
      {"WalkerBalloonsTappedCountPerSource", &G::_walkerBalloonsTappedCountPerSource},
      {"QuestsAccepted", &G::_questsAccepted},
      {"QuestsCompleted", &G::_questsCompleted},
      {"QuestRewardsClaimed", &G::_questRewardsClaimed},
      {"DailyQuestsCompletedToday", &G::_dailyQuestsCompletedToday},
      {"NumberOfTreasureChestsOpenedPerType", &G::_numberOfTreasureChestsOpenedPerType},
      {"TreasureChestsOpenedWithVideo", &G::_treasureChestsOpenedWithVideo},
      {"TreasureChestsPurchasedWithKeys", &G::_treasureChestsPurchasedWithKeys},
      {"TreasureChestsRewarded", &G::_treasureChestsRewarded},
      {"TutorialStepsReached", &G::_tutorialStepsReached},
      {"TutorialsStarted", &G::_tutorialsStarted},
      {"TutorialsRestarted", &G::_tutorialsRestarted},
      {"TutorialsFinished", &G::_tutorialsFinished},
      {"TutorialsStopped", &G::_tutorialsStopped},
      {"SpeedupsExecuted", &G::_speedupsExecuted},
      {"DaysPlayedStreak", &G::_daysPlayedStreak},
      {"NumberOfTimesPlayed", &G::_numberOfTimesPlayed},
      {"NumberOfDaysPlayed", &G::_numberOfDaysPlayed},
      {"NumberOfDailyBonusStreaksCompleted", &G::_numberOfDailyBonusStreaksCompleted},
      {"NumberOfKeyDealsWithoutLandmarksPurchased", &G::_numberOfKeyDealsWithoutLandmarksPurchased},
      {"OneTimeOfferBuildingsPurchased", &G::_oneTimeOfferBuildingsPurchased},
      {"OneTimeOfferTreasureChestsPurchased", &G::_oneTimeOfferTreasureChestsPurchased},
  };
  return kFields;
}

// Takes over the saved dictionary and keeps it, since CountDay reads the last date from it and
// Serialize builds on it. The Facebook interface is passed by reference and used by later calls.
// An empty utcNow selects the anti-cheat clock; passing a source of one's own makes the dates
// controllable.
GameStats::GameStats(StorageDictionary storage, IFacebookEvents& facebookEvents, UtcNowSource utcNow)
    : _storage(std::move(storage)),
      _facebookEvents(facebookEvents),
      _utcNow(utcNow ? std::move(utcNow) : UtcNowSource(&AntiCheatDateTime::RunUtcNow)) {
  // The clock is read once, so that on a first launch the stored first date and the day count
  // below rest on the same instant.
  const engine::DateTime now = _utcNow();
  _firstDateTimePlayed = _storage.GetDateTime(kFirstDateTimePlayedKey, now);
  for (const Field& field : Fields()) {
    const std::string_view key = field.Key;
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(this->*member)>;
          // The reference lets the tracked properties be updated in place, while plain counters
          // and currencies are simply assigned.
          T& target = this->*member;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            // A key absent from the save gives 0, so a new game and a statistic added later start
            // the same way.
            target = _storage.Get<std::int32_t>(key, 0);
          } else if constexpr (std::is_same_v<T, TrackedIntProperty>) {
            target.UpdateValue(_storage.Get<std::int32_t>(key, 0));
          } else if constexpr (std::is_same_v<T, Currencies>) {
            target = GetCurrencies(_storage, key);
          } else if constexpr (std::is_same_v<T, TrackedCurrenciesProperty>) {
            target.UpdateValue(GetCurrencies(_storage, key));
          } else if constexpr (std::is_same_v<T, TrackedDecimalProperty>) {
            target.UpdateValue(_storage.Get<engine::Decimal>(key, engine::Decimal::Zero));
          } else {
            // The whole dictionary property is replaced here, not updated. Doing this after
            // construction would pull the entries away from under references given out by
            // GetWalkerBalloonTapCountProperty and GetNumberOfTreasureChestsOpened.
            target = TrackedDictionaryIntProperty(_storage.GetDictionary<std::int32_t>(key));
          }
        },
        field.Member);
  }

  // This must follow the loading loop, which would otherwise overwrite the new count with the
  // saved one. A save with 4 sessions gives 5 here.
  _numberOfTimesPlayed.Increment(1);
  Analytics::Session(1, TimesPlayed());
  CountDay(now);
}

// Compares today's date with the last saved one and updates the days played and the streak. Last
// played Monday and started on Tuesday gives 1 day: both counters rise. A second start on Tuesday
// gives 0 and changes neither. Started on Thursday after Tuesday gives 2: the days played rise by
// one and the streak falls to 0.
void GameStats::CountDay(engine::DateTime now) {
  // Read from the loaded dictionary, not from _lastDatePlayed, which is only set further down.
  // Without a saved date the first date played stands in, and that one still carries its time of
  // day.
  const engine::DateTime lastDatePlayed = _storage.GetDateTime(kLastDatePlayedKey, _firstDateTimePlayed);
  const engine::DateTime today = now.Date();
  // Integer division cuts towards zero. On a first launch at 15:00, midnight minus 15:00 is -15
  // hours, which gives 0 and not -1, so a new player's first day touches neither the streak nor
  // the day counter.
  const std::int64_t days = (today - lastDatePlayed).Ticks() / engine::TimeSpan::kTicksPerDay;
  // Holds midnight, without the time of day, so the next comparison between two saved dates yields
  // whole days. It is set in every case, even when the date has moved backwards.
  _lastDatePlayed = today;
  if (days >= 1) {
    _isFirstSessionOfDay = true;
    Increment(_numberOfDaysPlayed);
    Analytics::DayPlayed();
    if (days == 1) {
      _daysPlayedStreak.Increment(1);
      Analytics::DaysPlayedStreak(_daysPlayedStreak.Value());
    } else {
      // A gap resets the streak to 0, not 1: the day of return does not count, and the next day in
      // a row brings it to 1.
      _daysPlayedStreak.UpdateValue(0);
    }
  } else if (days < 0) {
    // The date now lies at least a full day before the saved one, as after the clock was set back.
    // The streak is lost, but no day is counted as played.
    _daysPlayedStreak.UpdateValue(0);
  }
}

// Measures from the first date played to now, rounded down to whole minutes. A clock that stands
// before the first date gives a negative span and so 0.
std::int32_t GameStats::TotalMinutesSinceCleanGame() const {
  return WholeUnits(static_cast<float>((_utcNow() - _firstDateTimePlayed).TotalMinutes()));
}

// Same method as for the minutes: 90 minutes after the first start gives 1.
std::int32_t GameStats::TotalHoursSinceCleanGame() const {
  return WholeUnits(static_cast<float>((_utcNow() - _firstDateTimePlayed).TotalHours()));
}

// Counts full 24-hour periods since the exact first start, not calendar days as CountDay does.
// First played on Monday at 20:00, this still gives 0 on Tuesday at 08:00, and 1 from 20:00 on.
// Whole ticks are divided here, without the detour through float, and negative results become 0.
std::int32_t GameStats::TotalDaysSinceCleanGame() const {
  const std::int64_t days = (_utcNow() - _firstDateTimePlayed).Ticks() / engine::TimeSpan::kTicksPerDay;
  return static_cast<std::int32_t>(std::max<std::int64_t>(days, 0));
}

// The counter is raised before the report, so analytics gets the step of 1 and a total that
// already includes this video. The other ad methods keep the same order.
void GameStats::VideoOpened(VideoSource source) {
  Increment(_numberOfVideosOpened);
  AdAnalyticsEvents::VideoOpened(1, _numberOfVideosOpened, source);
}

// Called when a video ends, in addition to VideoOpened at its start. An ending counts either as
// watched or as canceled, never as both, so 10 opened videos may end as 7 watched and 3 canceled.
void GameStats::VideoWatched(VideoSource source, bool completed) {
  if (completed) {
    Increment(_numberOfVideosWatched);
    AdAnalyticsEvents::VideoWatched(1, _numberOfVideosWatched, source);
  } else {
    Increment(_numberOfVideosCanceled);
    AdAnalyticsEvents::VideoCanceled(1, _numberOfVideosCanceled, source);
  }
}

void GameStats::RewardedInterstitialOpened(VideoSource source) {
  Increment(_numberOfRewardedInterstitialsOpened);
  AdAnalyticsEvents::RewardedInterstitialOpened(1, _numberOfRewardedInterstitialsOpened, source);
}

void GameStats::RewardedInterstitialWatched(VideoSource source, bool completed) {
  if (completed) {
    Increment(_numberOfRewardedInterstitialsWatched);
    AdAnalyticsEvents::RewardedInterstitialWatched(1, _numberOfRewardedInterstitialsWatched, source);
  } else {
    Increment(_numberOfRewardedInterstitialsCanceled);
    AdAnalyticsEvents::RewardedInterstitialCanceled(1, _numberOfRewardedInterstitialsCanceled, source);
  }
}

void GameStats::AppOpenAdOpened(VideoSource source) {
  Increment(_numberOfAppOpenAdsOpened);
  AdAnalyticsEvents::AppOpenAdOpened(1, _numberOfAppOpenAdsOpened, source);
}

void GameStats::AppOpenAdWatched(VideoSource source, bool completed) {
  if (completed) {
    Increment(_numberOfAppOpenAdsWatched);
    AdAnalyticsEvents::AppOpenAdWatched(1, _numberOfAppOpenAdsWatched, source);
  } else {
    Increment(_numberOfAppOpenAdsCanceled);
    AdAnalyticsEvents::AppOpenAdCanceled(1, _numberOfAppOpenAdsCanceled, source);
  }
}

void GameStats::InterstitialOpened() {
  Increment(_numberOfInterstitialsOpened);
  AdAnalyticsEvents::InterstitialOpened(1, _numberOfInterstitialsOpened);
}

void GameStats::InterstitialWatched(bool completed) {
  // An interstitial that was not completed leaves no trace here: unlike the other ad kinds, this
  // one has no counter for canceled views.
  if (!completed) return;
  // Taken before the increment because the report wants both totals. At the 32-bit limit the
  // counter stays put, and old and new are then equal.
  const std::int32_t old = _numberOfInterstitialsWatched;
  Increment(_numberOfInterstitialsWatched);
  AdAnalyticsEvents::InterstitialWatched(1, _numberOfInterstitialsWatched, old);
}

// Counts a new building by kind, rarity and surface. The kind comes from the first properties
// class that matches, so the order of the casts would matter if one of these classes derived from
// another. A building that matches none still goes through the counts below.
void GameStats::BuildingAdded(const IBuildingProperties& building, std::span<const SurfaceType> surfaces) {
  if (dynamic_cast<const CommercialBuildingProperties*>(&building) != nullptr) {
    _totalNumberOfCommercialBuildingsBuilt.Increment(1);
  } else if (dynamic_cast<const ResidentialBuildingProperties*>(&building) != nullptr) {
    _totalNumberOfResidentialBuildingsBuilt.Increment(1);
  } else if (dynamic_cast<const CommunityBuildingProperties*>(&building) != nullptr) {
    _totalNumberOfCommunityBuildingsBuilt.Increment(1);
  } else if (dynamic_cast<const LandmarkBuildingProperties*>(&building) != nullptr) {
    _totalNumberOfLandmarkBuildingsBuilt.Increment(1);
  } else if (dynamic_cast<const DecorationBuildingProperties*>(&building) != nullptr) {
    _totalNumberOfDecorationBuildingsBuilt.Increment(1);
  }
  // Decorations stop here: they appear in their own kind's counter but not among the rare
  // buildings, the overall total or the surfaces. This check goes by the building type value, not
  // by the class tested above.
  if (building.BuildingType() == BuildingType::Decoration) return;
  if (building.BuildingRarity() == BuildingRarity::Rare) _totalNumberOfRareBuildingsBuilt.Increment(1);
  _totalNumberOfBuildingsBuilt.Increment(1);
  // One count for each entry in the list. A building on grass and beach adds 1 to both surfaces
  // but only 1 to the overall total, so the surface counters can add up to more than that total. A
  // surface listed twice counts twice, and one without a case is skipped.
  for (SurfaceType surface : surfaces) {
    switch (surface) {
      case SurfaceType::Grass:
        _totalNumberOfBuildingsBuiltOnGrass.Increment(1);
        break;
      case SurfaceType::Beach:
        _totalNumberOfBuildingsBuiltOnBeach.Increment(1);
        break;
      case SurfaceType::Water:
        _totalNumberOfBuildingsBuiltOnWater.Increment(1);
        break;
      case SurfaceType::Sand:
        _totalNumberOfBuildingsBuiltOnSand.Increment(1);
        break;
      case SurfaceType::Rock:
        _totalNumberOfBuildingsBuiltOnRock.Increment(1);
        break;
      case SurfaceType::Mud:
        _totalNumberOfBuildingsBuiltOnMud.Increment(1);
        break;
      case SurfaceType::Snow:
        _totalNumberOfBuildingsBuiltOnSnow.Increment(1);
        break;
      default:
        break;
    }
  }
}

void GameStats::BuildingUpgraded(std::int32_t newLevel) {
  _numberOfUpgrades.Increment(1);
  // Only the step that arrives exactly at level 10 counts; an upgrade to 9 or 11 raises just the
  // general counter.
  if (newLevel == 10) _numberOfLevel10Upgrades.Increment(1);
}

// Counts layers, not road pieces: a road with two layers adds 2, one without layers adds nothing.
void GameStats::RoadAdded(const IRoadLayers& road) {
  _numberOfRoadsBuilt.Increment(static_cast<std::int32_t>(road.Layers().size()));
}

// Takes back what RoadAdded added, which makes the counter a net figure and not a lifetime total.
// The two cancel out only if the road still has the layers it was added with, so call this before
// its layers are cleared.
void GameStats::RoadRemoved(const IRoadLayers& road) {
  _numberOfRoadsBuilt.Increment(-static_cast<std::int32_t>(road.Layers().size()));
}

void GameStats::ProfitCollected() { _timesCollected.Increment(1); }

// Reports each currency with its balance, adds the amounts to the overall total and then to the
// total of the reason, if it has one. The balance is passed on as the caller gives it; nothing is
// added to it here.
void GameStats::CurrenciesEarned(const Currencies& currencies, CurrenciesEarnedReason reason,
                                 const Currencies& currentBalance) {
  for (size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    Analytics::EarnVirtualCurrency(currency, reason, currentBalance.GetValue(currency.Name()));
  }
  _totalCurrenciesEarned.Increment(currencies);
  switch (reason) {
    case CurrenciesEarnedReason::CurrencyConversion:
      _currenciesEarnedCurrencyConversions = _currenciesEarnedCurrencyConversions + currencies;
      break;
    case CurrenciesEarnedReason::WalkerBalloon:
      _currenciesEarnedWalkerBalloons = _currenciesEarnedWalkerBalloons + currencies;
      break;
    case CurrenciesEarnedReason::BuildingUpgrade:
      _currenciesEarnedUpgrades = _currenciesEarnedUpgrades + currencies;
      break;
    case CurrenciesEarnedReason::ExpansionChest:
      _currenciesEarnedExpansionChests = _currenciesEarnedExpansionChests + currencies;
      break;
    case CurrenciesEarnedReason::WheelOfFortune:
      AddCurrenciesEarnedWheelOfFortune(currencies);
      break;
    case CurrenciesEarnedReason::IAP:
      // A purchase that contains gold counts as one gold package, whatever the amount. Purchased
      // currencies have no total of their own and show only in the overall one.
      if (currencies.Contains(CurrencyType::Gold)) _numberOfGoldPackagesBought.Increment(1);
      break;
    default:
      break;
  }
}

// Also reached through CurrenciesEarned with the WheelOfFortune reason, so calling both for one
// spin would count its prize twice in the wheel's total.
void GameStats::AddCurrenciesEarnedWheelOfFortune(const Currencies& currencies) {
  // A spin that won nothing is still reported, under the name "empty" with amount 0. The loop
  // below would send nothing for it.
  if (currencies.KeyCount() == 0) {
    Analytics::WheelOfFortuneEarned("empty", 0);
    return;
  }
  _currenciesEarnedWheelOfFortune = _currenciesEarnedWheelOfFortune + currencies;
  for (size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    Analytics::WheelOfFortuneEarned(currency.Name(), currency.Value());
  }
}

// Reports each currency to analytics and Facebook, adds the amounts to the overall total and then
// to the totals of the reason. One reason may feed several totals, so the totals by reason overlap
// and must not be summed to get the overall one.
void GameStats::CurrenciesSpent(const Currencies& currencies, CurrenciesSpentReason reason) {
  for (size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    Analytics::SpendVirtualCurrency(currency, reason);
    _facebookEvents.SpentCredits(currency.Name(), currency.Value());
  }
  // Must be read before the total rises, as the gold report needs both values: with 100 gold spent
  // so far, spending 30 more reports 130 and 100.
  const std::int64_t oldGoldSpent = _totalCurrenciesSpent.Value().GetValue(CurrencyType::Gold);
  _totalCurrenciesSpent.Increment(currencies);
  if (currencies.Contains(CurrencyType::Gold)) {
    Analytics::GoldSpent(_totalCurrenciesSpent.Value().GetValue(CurrencyType::Gold), oldGoldSpent, TimesPlayed());
  }
  // Adds the whole set of currencies to one of the plain totals; the captured reference is used
  // only within this call.
  const auto add = [&currencies](Currencies& total) { total = total + currencies; };
  switch (reason) {
    case CurrenciesSpentReason::Speedup_BuildingConstruction:
      add(_currenciesSpentBuildSpeedups);
      // CountSpeedup adds the same amount to the total of all speedups, so a construction speedup
      // for 5 gold shows as 5 in the construction total and as 5 in the common one.
      CountSpeedup(currencies);
      break;
    case CurrenciesSpentReason::Speedup_BuildingUpgrade:
      add(_currenciesSpentUpgradeSpeedups);
      CountSpeedup(currencies);
      break;
    case CurrenciesSpentReason::Speedup_BuildingDemolish:
      add(_currenciesSpentDemolishSpeedups);
      CountSpeedup(currencies);
      break;
    case CurrenciesSpentReason::SpeedupUnlockIsland:
      add(_currenciesSpentUnlockIslandSpeedups);
      CountSpeedup(currencies);
      break;
    case CurrenciesSpentReason::GoldBuilding:
      add(_currenciesSpentGoldBuildings);
      break;
    case CurrenciesSpentReason::GoldBuildingInstant:
      // An instant build is both a building bought and a construction skipped, so the full amount
      // goes into both totals.
      add(_currenciesSpentGoldBuildings);
      add(_currenciesSpentInstantBuild);
      break;
    case CurrenciesSpentReason::CashBuilding:
      add(_currenciesSpentCashBuildings);
      break;
    case CurrenciesSpentReason::CashBuildingInstant:
      add(_currenciesSpentCashBuildings);
      add(_currenciesSpentInstantBuild);
      break;
    case CurrenciesSpentReason::Expansion:
      add(_currenciesSpentExpansions);
      break;
    case CurrenciesSpentReason::CashExchange:
      add(_currenciesSpentMoreCashGoldPopup);
      break;
    case CurrenciesSpentReason::CraneHire:
      add(_currenciesSpentCraneHire);
      break;
    case CurrenciesSpentReason::BuildingUpgradeInstant:
      add(_currenciesSpentInstantUpgrades);
      break;
    case CurrenciesSpentReason::CurrencyConversion:
      add(_currenciesSpentCurrencyConversions);
      break;
    case CurrenciesSpentReason::WheelOfFortune:
      AddCurrenciesSpentWheelOfFortune(currencies);
      break;
    default:
      break;
  }
}

// Counts a speedup without touching the overall spending or the total of a certain kind of
// speedup. The speedup reasons of CurrenciesSpent already count it, so use one way or the other
// for the same speedup.
void GameStats::AddCurrenciesSpentSpeedup(const Currencies& currencies) { CountSpeedup(currencies); }

// The shared step behind all speedups: raises the count, adds the cost to the common total and
// reports whether gold was among the currencies.
void GameStats::CountSpeedup(const Currencies& currencies) {
  const std::int32_t old = _speedupsExecuted.Value();
  _speedupsExecuted.Increment(1);
  _currenciesSpentSpeedups = _currenciesSpentSpeedups + currencies;
  Analytics::Speedup(1, _speedupsExecuted.Value(), old, TimesPlayed(), currencies.Contains(CurrencyType::Gold));
  // Fired last, so that handlers find the count and the spending already updated.
  SpeedupExecutedEvent.Fire();
}

// Changes this one total only; the overall spending and the spending reports belong to
// CurrenciesSpent. The same holds for the next two methods.
void GameStats::AddCurrenciesSpentGoldBuildings(const Currencies& currencies) {
  _currenciesSpentGoldBuildings = _currenciesSpentGoldBuildings + currencies;
}

void GameStats::AddCurrenciesSpentCashBuildings(const Currencies& currencies) {
  _currenciesSpentCashBuildings = _currenciesSpentCashBuildings + currencies;
}

void GameStats::AddCurrenciesSpentBuildingConstructionInstant(const Currencies& currencies) {
  _currenciesSpentInstantBuild = _currenciesSpentInstantBuild + currencies;
}

// Serves CurrenciesSpent for the WheelOfFortune reason. An empty set adds and reports nothing,
// unlike on the earning side, where an empty prize is reported.
void GameStats::AddCurrenciesSpentWheelOfFortune(const Currencies& currencies) {
  _currenciesSpentWheelOfFortune = _currenciesSpentWheelOfFortune + currencies;
  for (size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    Analytics::WheelOfFortuneSpent(currency.Name(), currency.Value());
  }
}

// One call raises three statistics: purchases consumed, money spent and purchases made. The old
// values are taken before each increment because the reports carry both: with 4.99 spent so far, a
// price of 0.99 reports 5.98 and 4.99.
void GameStats::IAPConsumed(const engine::Decimal& dollarPrice) {
  _numberOfIAPsConsumed.Increment(1);
  UserProperties::SetIAPConsumedCountUserProperty(_numberOfIAPsConsumed.Value());
  const engine::Decimal oldMoney = _amountOfMoneySpent.Value();
  _amountOfMoneySpent.Increment(dollarPrice);
  IAPAnalyticsEvents::MoneySpent(_amountOfMoneySpent.Value(), oldMoney);
  const std::int32_t oldPurchases = _numberOfIAPsPurchased.Value();
  _numberOfIAPsPurchased.Increment(1);
  IAPAnalyticsEvents::IAPConsumed(_numberOfIAPsPurchased.Value(), oldPurchases, TimesPlayed());
  AdjustManager::SendUnverifiedIAPEvent(dollarPrice);
}

// Every call counts as an opened tab; the currency menu counts in its own statistic on top of
// that, and its report adds the time since the first start.
void GameStats::IAPTabOpened(bool isCurrencyMenu) {
  const std::int32_t oldTabs = _numberOfIapTabsOpened.Value();
  _numberOfIapTabsOpened.Increment(1);
  IAPAnalyticsEvents::IAPTabOpened(_numberOfIapTabsOpened.Value(), oldTabs);
  if (!isCurrencyMenu) return;
  const std::int32_t oldMenus = _numberOfCurrencyMenuWatched.Value();
  _numberOfCurrencyMenuWatched.Increment(1);
  Analytics::CurrencyMenuWatched(TotalMinutesSinceCleanGame(), TotalDaysSinceCleanGame(), TimesPlayed(), oldMenus,
                                 _numberOfCurrencyMenuWatched.Value());
}

void GameStats::IAPViewed() { _iapsViewed.Increment(1); }

// Counts an expansion, then splits it by the currency paid. A price of 0 or less raises the
// overall count but neither the gold nor the cash one, so these two can add up to less than the
// overall count.
void GameStats::ExpansionsPurchased(const Currency& spent) {
  _numberOfExpansionsPurchased.Increment(1);
  // Tested before the price is looked at, so a free first expansion is reported as the first one
  // too.
  if (_numberOfExpansionsPurchased.Value() == 1) Analytics::FirstExpansionBought(TimesPlayed());
  if (spent.Value() <= 0) return;
  if (spent.IsMatchingName(CurrencyType::Gold)) {
    Increment(_numberOfExpansionsPurchasedWithGold);
    Analytics::ExpansionBoughtWithGold(_numberOfExpansionsPurchased.Value(), 1, _numberOfExpansionsPurchasedWithGold);
  } else if (spent.IsMatchingName(CurrencyType::Cash)) {
    Increment(_numberOfExpansionsPurchasedWithCash);
    Analytics::ExpansionBoughtWithCash(1, _numberOfExpansionsPurchasedWithCash);
  }
}

// Only reports; the counters for expansions change in ExpansionsPurchased.
void GameStats::ExpansionUnlocked(std::int32_t expansionsUnlocked, std::string_view islandName,
                                  std::int32_t expansionsAvailable, const Currency& spent) {
  Analytics::ExpansionUnlocked(expansionsUnlocked, islandName, expansionsAvailable, spent.Name(), spent.Value());
}

void GameStats::IslandUnlocked(IslandId islandId, const Currency& spent) {
  _numberOfIslandsUnlocked.Increment(1);
  // The number reported is one above the counter: the first unlock stores 1 and reports 2. The
  // addition saturates, so a counter at the 32-bit limit does not overflow.
  Analytics::IslandUnlocked(detail::SaturatingIncrement(_numberOfIslandsUnlocked.Value(), 1), ToString(islandId),
                            IslandEnumExtensions::RegularIslandCount, spent.Name(), spent.Value());
}

// Reports without counting. The number of unlocked islands is read as it stands, so it depends on
// whether IslandUnlocked has run before for this island.
void GameStats::IslandPurchased(IslandId islandId, const Currency& spent) {
  Analytics::IslandPurchased(ToString(islandId), spent, _numberOfIslandsUnlocked.Value(), TotalHoursSinceCleanGame());
}

// Raises the count of the walker's source and the overall count together. The source's key is also
// the key within the saved dictionary, so changing it would cut a source off from its saved count.
void GameStats::WalkerBalloonTapped(WalkerType walkerType) {
  _walkerBalloonsTappedCountPerSource.GetValue(EnumExtensions::ToGameStatsKey(walkerType)).Increment(1);
  _walkerBalloonsTappedCount.Increment(1);
}

// Uses the same key as WalkerBalloonTapped, so the property returned is the one that later taps
// raise. It belongs to this object and must not be used after it.
GameStats::ReadOnlyInt& GameStats::GetWalkerBalloonTapCountProperty(WalkerType walkerType) {
  return _walkerBalloonsTappedCountPerSource.GetValue(EnumExtensions::ToGameStatsKey(walkerType));
}

void GameStats::QuestAccepted(std::string_view questIdentifier) {
  Increment(_questsAccepted);
  Analytics::QuestAccepted(questIdentifier, 1, _questsAccepted);
}

void GameStats::QuestCompleted() { Increment(_questsCompleted); }

void GameStats::QuestRewardClaimed(std::string_view questIdentifier) {
  Increment(_questRewardsClaimed);
  Analytics::QuestRewardClaimed(questIdentifier, 1, _questRewardsClaimed);
}

// Counts a chest by the name of its type. The methods for chests opened with an ad, bought with
// keys or given as a reward call this themselves, so a caller must not add a call of its own for
// the same chest.
void GameStats::TreasureChestOpened(TreasureChestType type) {
  _numberOfTreasureChestsOpenedPerType.GetValue(NameOf(type)).Increment(1);
}

void GameStats::TreasureChestOpenedWithAd(TreasureChestType type) {
  TreasureChestOpened(type);
  Increment(_treasureChestsOpenedWithVideo);
  TreasureChestAnalytics::TreasureChestOpenedWithAd(type, 1, _treasureChestsOpenedWithVideo);
}

// Counts the opening, adds the cost to the total of the chest's type and reports the purchase. The
// overall spending is not raised here; that is left to CurrenciesSpent.
void GameStats::TreasureChestPurchasedWithKeys(TreasureChestType type, const Currency& cost) {
  TreasureChestOpened(type);
  const auto add = [&cost](Currencies& total) { total = total + cost; };
  switch (type) {
    case TreasureChestType::Silver:
      add(_currenciesSpentSilverChests);
      break;
    case TreasureChestType::Gold:
      add(_currenciesSpentGoldChests);
      break;
    case TreasureChestType::Diamond:
      add(_currenciesSpentDiamondChests);
      break;
    // Chest types without a spending total are still counted and reported; only their cost is not
    // added up.
    default:
      break;
  }
  Increment(_treasureChestsPurchasedWithKeys);
  TreasureChestAnalytics::TreasureChestPurchasedWithKeys(type, cost.Name(), cost.Value(), 1,
                                                         _treasureChestsPurchasedWithKeys);
}

void GameStats::TreasureChestRewarded(TreasureChestType type) {
  TreasureChestOpened(type);
  Increment(_treasureChestsRewarded);
  TreasureChestAnalytics::TreasureChestRewarded(type, 1, _treasureChestsRewarded);
}

GameStats::ReadOnlyInt& GameStats::GetNumberOfTreasureChestsOpened(TreasureChestType type) {
  return _numberOfTreasureChestsOpenedPerType.GetValue(NameOf(type));
}

// The counter covers tutorials of every type together; type, sequence and number go only into the
// report. The other tutorial methods work the same way.
void GameStats::TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber) {
  Increment(_tutorialsStarted);
  TutorialAnalytics::TutorialStarted(type, sequenceType, tutorialNumber, 1, _tutorialsStarted);
}

void GameStats::TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber) {
  Increment(_tutorialsRestarted);
  TutorialAnalytics::TutorialRestarted(type, sequenceType, tutorialNumber, 1, _tutorialsRestarted);
}

void GameStats::TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber) {
  Increment(_tutorialsFinished);
  TutorialAnalytics::TutorialFinished(type, sequenceType, tutorialNumber, 1, _tutorialsFinished);
}

void GameStats::TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber) {
  Increment(_tutorialsStopped);
  TutorialAnalytics::TutorialStopped(type, sequenceType, tutorialNumber, 1, _tutorialsStopped);
}

void GameStats::TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                    std::int32_t tutorialStep) {
  Increment(_tutorialStepsReached);
  TutorialAnalytics::TutorialStepReached(type, sequenceType, tutorialNumber, tutorialStep, 1, _tutorialStepsReached);
}

void GameStats::DailyRewardStreakCompleted() {
  const std::int32_t old = _numberOfDailyBonusStreaksCompleted;
  Increment(_numberOfDailyBonusStreaksCompleted);
  Analytics::DailyBonusStreakCompleted(1, _numberOfDailyBonusStreaksCompleted, old);
}

void GameStats::KeydealPurchased(const IBuildingProperties& building, const Currency& spent) {
  // Deals for landmarks are left out of the counter but reported like the others.
  if (dynamic_cast<const LandmarkBuildingProperties*>(&building) == nullptr) {
    _numberOfKeyDealsWithoutLandmarksPurchased.Increment(1);
  }
  Analytics::KeyDealPurchased(building.BaseKey(), spent);
}

void GameStats::OneTimeOfferBuildingPurchased(const IBuildingProperties& building, const Currency& price) {
  Increment(_oneTimeOfferBuildingsPurchased);
  Analytics::OneTimeOfferBuildingPurchased(building.BaseKey(), price, 1, _oneTimeOfferBuildingsPurchased);
}

void GameStats::OneTimeOfferTreasureChestPurchased(TreasureChestType type, std::string_view formattedPrice) {
  Increment(_oneTimeOfferTreasureChestsPurchased);
  Analytics::OneTimeOfferTreasureChestPurchased(NameOf(type), formattedPrice, 1, _oneTimeOfferTreasureChestsPurchased);
}

// Sends a snapshot and changes nothing, despite its name; the session itself was counted in the
// constructor.
void GameStats::CountSession(std::int32_t level, std::int64_t goldBalance, std::int32_t numberOfBuildings) {
  Analytics::SessionStats(TimesPlayed(), level, goldBalance, numberOfBuildings, _numberOfExpansionsPurchased.Value());
}

// The minutes played are kept by the caller, who passes the value before and after; nothing is
// stored here.
void GameStats::MinutePlayed(std::int32_t oldMinutesPlayed, std::int32_t newMinutesPlayed) {
  Analytics::MinutePlayed(oldMinutesPlayed, newMinutesPlayed, TotalHoursSinceCleanGame(), TimesPlayed());
}

// Stores nothing and passes the news to three receivers. Analytics gets the full picture of the
// city, Adjust and Facebook only the new level.
void GameStats::LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
                        std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed) {
  Analytics::LevelUp(oldLevel, newLevel, globalPopulation, globalHappiness, globalJobs, totalMinutesPlayed,
                     TimesPlayed());
  AdjustManager::SendLevelUpEvent(newLevel);
  _facebookEvents.LevelUp(newLevel);
}

// Returns the complete save and leaves this object unchanged, so it may be called as often as
// needed. The last date is written as set at construction, which means that playing past midnight
// does not move it.
StorageDictionary GameStats::Serialize() const {
  // Starting from a copy of the loaded dictionary carries over entries that have no row in the
  // table; an empty one would drop them from the save.
  StorageDictionary storage = _storage;
  storage.SetDateTime(kFirstDateTimePlayedKey, _firstDateTimePlayed);
  storage.SetDateTime(kLastDatePlayedKey, _lastDatePlayed);
  for (const Field& field : Fields()) {
    const std::string_view key = field.Key;
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(this->*member)>;
          // In this const method the member is seen as const, so T above has to be stripped of
          // const as well as of the reference. Otherwise no type comparison would match and each
          // member would end up in the dictionary branch. The branches must write the form that
          // the constructor reads.
          const T& source = this->*member;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            storage.Set(key, source);
          } else if constexpr (std::is_same_v<T, TrackedIntProperty> || std::is_same_v<T, TrackedDecimalProperty>) {
            storage.Set(key, source.Value());
          } else if constexpr (std::is_same_v<T, Currencies>) {
            storage.Set(key, source);
          } else if constexpr (std::is_same_v<T, TrackedCurrenciesProperty>) {
            storage.Set(key, source.Value());
          } else {
            storage.SetDictionary(key, source.ToDictionary());
          }
        },
        field.Member);
  }
  return storage;
}

}  // namespace isle
