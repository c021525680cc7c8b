// The game's analytics events. Those below the device reports are recorded (RecordedAnalytics) until
// the event catalogue sends them to the analytics services; the device reports go to the platform
// analytics when it is available.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class DeviceInfo;
enum class NotificationPermissionRequestSource : std::int32_t;

class Analytics {
 public:
  static void DeviceUUID(std::string_view id);
  static void UUID(std::string_view id);
  static void AdvertisersID(std::string_view id);
  static void VendorID(std::string_view id);
  static void DeviceInfo(const isle::DeviceInfo& info);
  static void SendAndroidInstallReferrerEvent(std::string_view referrer);
  // Milliseconds of play in the foreground since the last report.
  static void Engagement(std::int64_t milliseconds);

  static void Session(std::int32_t delta, std::int32_t absValue);
  static void DayPlayed();
  static void DaysPlayedStreak(std::int32_t streak);
  static void SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance,
                           std::int32_t buildingCount, std::int32_t expansionsBought);
  static void MinutePlayed(std::int32_t oldMinutesPlayed, std::int32_t newMinutesPlayed,
                           std::int32_t totalHoursSinceCleanGame, std::int32_t sessionCount);
  static void LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
                      std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed,
                      std::int32_t sessionCount);

  static void EarnVirtualCurrency(const Currency& currency, CurrenciesEarnedReason earnedReason,
                                  std::int64_t currentTotal);
  static void SpendVirtualCurrency(const Currency& currency, CurrenciesSpentReason spentReason);
  static void GoldSpent(std::int64_t newValue, std::int64_t oldValue, std::int32_t sessionCount);
  static void Speedup(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue, std::int32_t sessionCount,
                      bool containsGold);
  static void WheelOfFortuneEarned(std::string_view currency, std::int64_t amount);
  static void WheelOfFortuneSpent(std::string_view currency, std::int64_t amount);
  static void CurrencyMenuWatched(std::int32_t totalMinutesSinceCleanGame, std::int32_t totalDaysSinceCleanGame,
                                  std::int32_t numberOfTimesPlayed, std::int32_t oldValue, std::int32_t newValue);

  static void FirstExpansionBought(std::int32_t session);
  static void ExpansionBoughtWithGold(std::int32_t expansion, std::int32_t delta, std::int32_t absValue);
  static void ExpansionBoughtWithCash(std::int32_t delta, std::int32_t absValue);
  static void ExpansionUnlocked(std::int32_t totalExpansionsUnlocked, std::string_view islandId,
                                std::int32_t totalExpansionsAvailable, std::string_view currencyType,
                                std::int64_t currencyAmount);

  static void IslandUnlocked(std::int32_t totalUnlocked, std::string_view islandId, std::int32_t totalIslands,
                             std::string_view currencyType, std::int64_t currencyValue);
  static void IslandPurchased(std::string_view islandId, const Currency& cost, std::int32_t islandsUnlocked,
                              std::int32_t hoursPlayed);

  static void QuestAccepted(std::string_view questName, std::int32_t delta, std::int32_t absValue);
  static void QuestRewardClaimed(std::string_view questName, std::int32_t delta, std::int32_t absValue);
  static void DailyBonusStreakCompleted(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
  static void KeyDealPurchased(std::string_view buildingName, const Currency& cost);
  static void OneTimeOfferBuildingPurchased(std::string_view buildingName, const Currency& cost, std::int32_t delta,
                                            std::int32_t absValue);
  static void OneTimeOfferTreasureChestPurchased(std::string_view chestType, std::string_view cost, std::int32_t delta,
                                                 std::int32_t absValue);

  static void SettingsMusicChanged(bool on);
  static void SettingsSFXChanged(bool on);
  // Also the "notifications" user property.
  static void SettingsNotificationsChanged(bool on);
  static void NotificationPermissionRequested(bool allowed, NotificationPermissionRequestSource requestSource);
  static void SettingsLanguageChanged(std::string_view identifier);
  static void SocialAuthenticationChanged(bool enabled);
};

}  // namespace isle
