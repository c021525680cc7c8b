// The game's analytics events. Every event goes to the platform analytics through the cloud-services
// wrapper (nothing while the services have not started) and then to the game's own analytics client.
// The named operations are also recorded (RecordedAnalytics), so tests can read what the game reported.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "src/adsanalytics/analytics/analytics_value.h"

#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class DeviceInfo;
enum class NotificationPermissionRequestSource : std::int32_t;
enum class SocialMediaType;

struct ConversionEvent {
  std::int64_t Threshold;
  std::string_view EventName;
};
using ConversionTable = std::span<const ConversionEvent>;

class Analytics {
 public:
  // The longest text value the platform analytics takes.
  static constexpr std::size_t MaxParameterValueLength = 100;

  static const ConversionTable ConversionEventSpeedup;
  static const ConversionTable ConversionEventExpansionPurchasedWithGold;
  static const ConversionTable ConversionEventSession1Level;
  static const ConversionTable ConversionEventSession2Level;
  static const ConversionTable ConversionEventSession1SpendGold;
  static const ConversionTable ConversionEventSession2SpendGold;
  static const ConversionTable ConversionEventSession1SessionLength;
  static const ConversionTable ConversionEventSession2SessionLength;
  static const ConversionTable ConversionEventSpendGold;
  static const ConversionTable ConversionEventLevelReached;
  static const ConversionTable ConversionEventDailyBonusStreakCompleted;
  static const ConversionTable ConversionEventSession1CurrencyMenuWatched;
  static const ConversionTable ConversionEventSession1Or2CurrencyMenuWatched;
  static const ConversionTable ConversionEventWeek1CurrencyMenuWatched;

  static void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters = {},
                       bool sendToFirebase = true, bool sendToQuenby = true);
  // One event without parameters for every threshold passed from old to new, in table order.
  static void LogEventsWhenPassingThreshold(ConversionTable table, std::int64_t oldValue, std::int64_t newValue);
  // The platform analytics' text of a value: "null", "true"/"false", numbers, or the text cut to
  // MaxParameterValueLength characters with a warning.
  static std::string CreateParameter(const AnalyticsValue& value);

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
  // In the first session: whether the remote configuration and the older game server's sync reached
  // their servers.
  static void LogFirstSessionDataSync(bool didFirebaseSync, bool didStatServerSync);
  static void SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance,
                           std::int32_t buildingCount, std::int32_t expansionsBought);
  static void MinutePlayed(std::int32_t oldMinutesPlayed, std::int32_t newMinutesPlayed,
                           std::int32_t totalHoursSinceCleanGame, std::int32_t sessionCount);
  static void LevelStats(std::int32_t level, std::int32_t population, std::int32_t happiness, std::int32_t jobs,
                         std::int64_t minutesPlayed);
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
  static void OneTimeOfferIAPIntentTreasureChest();

  static void SettingsMusicChanged(bool on);
  static void SettingsSFXChanged(bool on);
  // Also the "notifications" user property.
  static void SettingsNotificationsChanged(bool on);
  static void NotificationPermissionRequested(bool allowed, NotificationPermissionRequestSource requestSource);
  static void SettingsLanguageChanged(std::string_view identifier);
  static void SocialAuthenticationChanged(bool enabled);
  // Sign-ins: to the backend (method: the sign-in kind's name), and to the platforms' game services.
  static void VardelLogin(std::string_view method, std::string_view masterAccountId);
  static void GameCenterLogin(std::string_view id);
  static void GooglePlayGamesLogin(std::string_view id);

  // The server's A/B groups and the newsletter.
  static void MABGroupChanged(std::string_view changeType, std::string_view group);
  static void NewsLetterSubscribed(bool receivedReward, std::string_view email);
  // Platform services.
  static void DeepLinkRewardClaimed(std::string_view deepLinkId);
  static void RatingAction(std::string_view popupAction);
  static void Crashed();
  static void GiftCodeRedeemed();
  static void SocialMediaLinkOpened(SocialMediaType socialMediaType);
  static void SubscriptionStarted(std::string_view subscriptionIdentifier);
  static void SubscriptionEnded(std::string_view subscriptionIdentifier);
  // The player's choice in a cloud-save conflict ("local" or "remote"), that side's level and save time
  // (sent with its offset).
  static void CloudConflictAction(std::string_view action, std::int32_t level, const engine::DateTime& timeStamp);

  // Offers.
  static void PresentOffer(std::string_view id);
  static void CraneOfferStarted();
  static void CraneOfferIAPPurchased();
  // offer: the trader's offer as "price -> yield" in the currencies' text forms.
  static void LogViewingCurrenciesTraderDeal(bool couldAffordOfferImmediately, std::string_view offer);
  static void LogAcceptedCurrenciesTraderOffer(bool couldAffordOfferImmediately, std::string_view offer);
  static void LogOneTimeOfferBuildingView(std::string_view buildingName, std::int32_t playerLevel);
  static void LogOneTimeOfferTreasureChestView(std::string_view treasureChestType, std::int32_t playerLevel);
  static void HUDVideoButtonShown();
  static void HUDVideoButtonClicked();
  static void SpeedupDuringTutorial();
};

}  // namespace isle
