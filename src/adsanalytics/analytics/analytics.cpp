#include "src/adsanalytics/analytics/analytics.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/core/model/device/device_info.h"

namespace isle {

namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

void Log(std::string name, Parameters parameters) {
  auto sdk = sdk::AnalyticsSdk::Get();
  if (!sdk->IsAvailable()) return;
  sdk->LogEvent({std::move(name), std::move(parameters)});
}

void LogId(std::string name, std::string_view id) { Log(std::move(name), {{"value", std::string(id)}}); }

std::string Trimmed(std::string_view text) {
  const char* space = " \t\r\n\v\f";
  std::size_t begin = text.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(space);
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

void Analytics::DeviceUUID(std::string_view id) { LogId("device_uuid", id); }
void Analytics::UUID(std::string_view id) { LogId("uuid", id); }
void Analytics::AdvertisersID(std::string_view id) { LogId("advertisers_id", id); }
void Analytics::VendorID(std::string_view id) { LogId("vendor_id", id); }

void Analytics::DeviceInfo(const isle::DeviceInfo& info) {
  Log("device_info", {{"device_model", info.DeviceModel()},
                      {"device_type", sdk::ToString(info.GetDeviceType())},
                      {"graphics_device_id", std::to_string(info.GraphicsDeviceID())},
                      {"graphics_device_name", info.GraphicsDeviceName()},
                      {"graphics_memory_size", std::to_string(info.GraphicsMemorySize())},
                      {"processor_type", info.ProcessorType()},
                      {"system_memory_size", std::to_string(info.SystemMemorySize())},
                      {"screen_height", std::to_string(info.ScreenHeight())},
                      {"screen_width", std::to_string(info.ScreenWidth())}});
}

void Analytics::SendAndroidInstallReferrerEvent(std::string_view referrer) {
  Log("android_set_install_referrer", {{"value", Trimmed(referrer)}});
}

void Analytics::Engagement(std::int64_t milliseconds) {
  Log("qv_engagement", {{"value", std::to_string(milliseconds)}});
}

void Analytics::Session(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.Session", delta, absValue);
}

void Analytics::DayPlayed() { RecordedAnalytics::Record("Analytics.DayPlayed"); }

void Analytics::DaysPlayedStreak(std::int32_t streak) {
  RecordedAnalytics::Record("Analytics.DaysPlayedStreak", streak);
}

void Analytics::SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance,
                             std::int32_t buildingCount, std::int32_t expansionsBought) {
  RecordedAnalytics::Record("Analytics.SessionStats", sessionCount, level, goldBalance, buildingCount,
                            expansionsBought);
}

void Analytics::MinutePlayed(std::int32_t oldMinutesPlayed, std::int32_t newMinutesPlayed,
                             std::int32_t totalHoursSinceCleanGame, std::int32_t sessionCount) {
  RecordedAnalytics::Record("Analytics.MinutePlayed", oldMinutesPlayed, newMinutesPlayed, totalHoursSinceCleanGame,
                            sessionCount);
}

void Analytics::LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
                        std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed,
                        std::int32_t sessionCount) {
  RecordedAnalytics::Record("Analytics.LevelUp", oldLevel, newLevel, globalPopulation, globalHappiness, globalJobs,
                            totalMinutesPlayed, sessionCount);
}

void Analytics::EarnVirtualCurrency(const Currency& currency, CurrenciesEarnedReason earnedReason,
                                    std::int64_t currentTotal) {
  RecordedAnalytics::Record("Analytics.EarnVirtualCurrency", currency, earnedReason, currentTotal);
}

void Analytics::SpendVirtualCurrency(const Currency& currency, CurrenciesSpentReason spentReason) {
  RecordedAnalytics::Record("Analytics.SpendVirtualCurrency", currency, spentReason);
}

void Analytics::GoldSpent(std::int64_t newValue, std::int64_t oldValue, std::int32_t sessionCount) {
  RecordedAnalytics::Record("Analytics.GoldSpent", newValue, oldValue, sessionCount);
}

void Analytics::Speedup(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue, std::int32_t sessionCount,
                        bool containsGold) {
  RecordedAnalytics::Record("Analytics.Speedup", delta, absValue, oldValue, sessionCount, containsGold);
}

void Analytics::WheelOfFortuneEarned(std::string_view currency, std::int64_t amount) {
  RecordedAnalytics::Record("Analytics.WheelOfFortuneEarned", currency, amount);
}

void Analytics::WheelOfFortuneSpent(std::string_view currency, std::int64_t amount) {
  RecordedAnalytics::Record("Analytics.WheelOfFortuneSpent", currency, amount);
}

void Analytics::CurrencyMenuWatched(std::int32_t totalMinutesSinceCleanGame, std::int32_t totalDaysSinceCleanGame,
                                    std::int32_t numberOfTimesPlayed, std::int32_t oldValue, std::int32_t newValue) {
  RecordedAnalytics::Record("Analytics.CurrencyMenuWatched", totalMinutesSinceCleanGame, totalDaysSinceCleanGame,
                            numberOfTimesPlayed, oldValue, newValue);
}

void Analytics::FirstExpansionBought(std::int32_t session) {
  RecordedAnalytics::Record("Analytics.FirstExpansionBought", session);
}

void Analytics::ExpansionBoughtWithGold(std::int32_t expansion, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.ExpansionBoughtWithGold", expansion, delta, absValue);
}

void Analytics::ExpansionBoughtWithCash(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.ExpansionBoughtWithCash", delta, absValue);
}

void Analytics::ExpansionUnlocked(std::int32_t totalExpansionsUnlocked, std::string_view islandId,
                                  std::int32_t totalExpansionsAvailable, std::string_view currencyType,
                                  std::int64_t currencyAmount) {
  RecordedAnalytics::Record("Analytics.ExpansionUnlocked", totalExpansionsUnlocked, islandId, totalExpansionsAvailable,
                            currencyType, currencyAmount);
}

void Analytics::IslandUnlocked(std::int32_t totalUnlocked, std::string_view islandId, std::int32_t totalIslands,
                               std::string_view currencyType, std::int64_t currencyValue) {
  RecordedAnalytics::Record("Analytics.IslandUnlocked", totalUnlocked, islandId, totalIslands, currencyType,
                            currencyValue);
}

void Analytics::IslandPurchased(std::string_view islandId, const Currency& cost, std::int32_t islandsUnlocked,
                                std::int32_t hoursPlayed) {
  RecordedAnalytics::Record("Analytics.IslandPurchased", islandId, cost, islandsUnlocked, hoursPlayed);
}

void Analytics::QuestAccepted(std::string_view questName, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.QuestAccepted", questName, delta, absValue);
}

void Analytics::QuestRewardClaimed(std::string_view questName, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.QuestRewardClaimed", questName, delta, absValue);
}

void Analytics::DailyBonusStreakCompleted(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("Analytics.DailyBonusStreakCompleted", delta, absValue, oldValue);
}

void Analytics::KeyDealPurchased(std::string_view buildingName, const Currency& cost) {
  RecordedAnalytics::Record("Analytics.KeyDealPurchased", buildingName, cost);
}

void Analytics::OneTimeOfferBuildingPurchased(std::string_view buildingName, const Currency& cost, std::int32_t delta,
                                              std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.OneTimeOfferBuildingPurchased", buildingName, cost, delta, absValue);
}

void Analytics::OneTimeOfferTreasureChestPurchased(std::string_view chestType, std::string_view cost,
                                                   std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.OneTimeOfferTreasureChestPurchased", chestType, cost, delta, absValue);
}

void Analytics::SettingsMusicChanged(bool on) { RecordedAnalytics::Record("Analytics.SettingsMusicChanged", on); }

void Analytics::SettingsSFXChanged(bool on) { RecordedAnalytics::Record("Analytics.SettingsSFXChanged", on); }

void Analytics::SettingsNotificationsChanged(bool on) {
  RecordedAnalytics::Record("Analytics.SettingsNotificationsChanged", on);
  UserProperties::SetNotificationsEnabled(on);
}

void Analytics::NotificationPermissionRequested(bool allowed, NotificationPermissionRequestSource requestSource) {
  static constexpr std::string_view kSources[] = {"DailyReward", "WoodenChest", "CurrencyConversion"};
  const auto index = static_cast<std::size_t>(requestSource);
  RecordedAnalytics::Record("Analytics.NotificationPermissionRequested", allowed,
                            index < std::size(kSources) ? kSources[index] : std::string_view("Unknown"));
}

void Analytics::SettingsLanguageChanged(std::string_view identifier) {
  RecordedAnalytics::Record("Analytics.SettingsLanguageChanged", identifier);
}

void Analytics::SocialAuthenticationChanged(bool enabled) {
  RecordedAnalytics::Record("Analytics.SocialAuthenticationChanged", enabled);
}

}  // namespace isle
