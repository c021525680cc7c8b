/*
 * Builds the game's analytics events and delivers them to two backends. The event methods mostly
 * record their arguments in RecordedAnalytics, filter or reshape them, and end in LogEvent.
 * LogEvent passes the event to Firebase as text on the services thread, and to Quenby with its
 * typed values on the calling thread. LogEventsWhenPassingThreshold adds milestone events by
 * comparing an old and a new count with a table. No counters or session state are kept here, so
 * the caller supplies totals, old values and session numbers, and calling a method twice logs
 * twice.
 */
#include "src/adsanalytics/analytics/analytics.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/firebase/firebase_analytics.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/core/model/device/device_info.h"
#include "src/foundations/packages/social_media_links.h"

namespace isle {

namespace {

// In these tables the number is the threshold and the text is the full event name. The two are not
// linked by code, so changing a threshold means changing the number in the name as well.
constexpr ConversionEvent kSpeedup[] = {{1, "speedup_1"}, {5, "speedup_5"}, {10, "speedup_10"}, {20, "speedup_20"}};
constexpr ConversionEvent kExpansionPurchasedWithGold[] = {{1, "expansion_purchased_1"},
                                                           {5, "expansion_purchased_5"},
                                                           {10, "expansion_purchased_10"},
                                                           {20, "expansion_purchased_20"}};
// The session tables are chosen by session number in the methods below. From the third session on
// none of them is used.
constexpr ConversionEvent kSession1Level[] = {
    {10, "session_1_level_10"}, {15, "session_1_level_15"}, {20, "session_1_level_20"}};
constexpr ConversionEvent kSession2Level[] = {
    {10, "session_2_level_10"}, {15, "session_2_level_15"}, {20, "session_2_level_20"}};
constexpr ConversionEvent kSession1SpendGold[] = {
    {10, "session_1_spend_gold_10"}, {50, "session_1_spend_gold_50"}, {100, "session_1_spend_gold_100"}};
constexpr ConversionEvent kSession2SpendGold[] = {
    {10, "session_2_spend_gold_10"}, {50, "session_2_spend_gold_50"}, {100, "session_2_spend_gold_100"}};
constexpr ConversionEvent kSession1SessionLength[] = {{10, "session_1_session_length_10"},
                                                      {25, "session_1_session_length_25"},
                                                      {40, "session_1_session_length_40"}};
constexpr ConversionEvent kSession2SessionLength[] = {{10, "session_2_session_length_10"},
                                                      {25, "session_2_session_length_25"},
                                                      {40, "session_2_session_length_40"}};
// Applies in whichever session the gold is spent, next to the tables for sessions 1 and 2.
constexpr ConversionEvent kSpendGold[] = {{25, "spend_gold_25"},
                                          {100, "spend_gold_100"},
                                          {500, "spend_gold_500"},
                                          {1000, "spend_gold_1000"},
                                          {5000, "spend_gold_5000"}};
constexpr ConversionEvent kLevelReached[] = {
    {15, "level_reached_15"}, {25, "level_reached_25"}, {35, "level_reached_35"}};
constexpr ConversionEvent kDailyBonusStreakCompleted[] = {{1, "daily_bonus_streak_completed_1"}};
constexpr ConversionEvent kSession1CurrencyMenuWatched[] = {{5, "session_1_currency_menu_watched_5"}};
// Used in both of the first two sessions, so in session 1 it is checked alongside the table above
// it.
constexpr ConversionEvent kSession1Or2CurrencyMenuWatched[] = {{5, "session_1_or_2_currency_menu_watched_5"}};
constexpr ConversionEvent kWeek1CurrencyMenuWatched[] = {{10, "week_1_currency_menu_watched_10"}};

// Matched exactly, not as thresholds: session 6 sends its statistics, sessions 7 to 9 do not, and
// session 10 does again. Session 1 is not in the list.
constexpr std::array<std::int32_t, 8> kSessionStatEventSessionCounts = {2, 3, 4, 5, 6, 10, 15, 25};
// Must stay in ascending order, because MinutePlayed takes the first entry above the old minute
// count as the next mark.
constexpr std::array<std::int32_t, 5> kSessionLengthsInMinutes = {5, 10, 20, 25, 30};

// Gives a flag as text, so that Quenby, which receives the parameters without conversion, gets a
// string here and not a boolean.
std::string FlagText(bool value) { return value ? "true" : "false"; }

// Cuts ASCII white space from both ends and keeps what lies between: " en " becomes "en".
std::string Trimmed(std::string_view text) {
  const char* space = " \t\r\n\v\f";
  std::size_t begin = text.find_first_not_of(space);
  // Empty text or nothing but white space ends here. Without this return, substr would be given
  // npos as its start and throw.
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(space);
  // The end index is that of the last character kept, hence the extra one in the length.
  return std::string(text.substr(begin, end - begin + 1));
}

AnalyticsParameters DeltaAbsValue(std::int32_t delta, std::int32_t absValue) {
  return {{"delta", std::int64_t{delta}}, {"abs_value", std::int64_t{absValue}}};
}

// "MM/dd/yyyy HH:mm:ss +hh:mm": the moment with the offset it was taken in, as the invariant culture
// writes it.
std::string InvariantTextWithOffset(const engine::DateTime& time) {
  // Stays 0 for a UTC time, which is then written with +00:00.
  std::int64_t offsetMinutes = 0;
  if (time.Kind() != engine::DateTimeKind::Utc) {
    // Local time minus the same moment in UTC gives the offset: 14:30 against 12:30 is 120
    // minutes, written +02:00.
    offsetMinutes = (time - time.ToUniversalTime()).Ticks() / engine::TimeSpan::kTicksPerMinute;
  }
  // The sign is taken off before hours and minutes are split. An offset of -30 minutes divided by
  // 60 gives 0 hours, so the minus would be lost if it were left to the number.
  const char sign = offsetMinutes < 0 ? '-' : '+';
  const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  // The text takes 26 characters plus the terminator when the year has four digits, and snprintf
  // cuts off rather than write past the end.
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d %c%02d:%02d", time.Month(), time.Day(), time.Year(),
                time.Hour(), time.Minute(), time.Second(), sign, static_cast<int>(magnitude / 60),
                static_cast<int>(magnitude % 60));
  return text;
}

// For events whose one parameter is an id. It makes no record, so callers that want one make it
// themselves, as PresentOffer does.
void LogId(std::string_view name, std::string_view id) { Analytics::LogEvent(name, {{"id", std::string(id)}}); }

}  // namespace

const ConversionTable Analytics::ConversionEventSpeedup = kSpeedup;
const ConversionTable Analytics::ConversionEventExpansionPurchasedWithGold = kExpansionPurchasedWithGold;
const ConversionTable Analytics::ConversionEventSession1Level = kSession1Level;
const ConversionTable Analytics::ConversionEventSession2Level = kSession2Level;
const ConversionTable Analytics::ConversionEventSession1SpendGold = kSession1SpendGold;
const ConversionTable Analytics::ConversionEventSession2SpendGold = kSession2SpendGold;
const ConversionTable Analytics::ConversionEventSession1SessionLength = kSession1SessionLength;
const ConversionTable Analytics::ConversionEventSession2SessionLength = kSession2SessionLength;
const ConversionTable Analytics::ConversionEventSpendGold = kSpendGold;
const ConversionTable Analytics::ConversionEventLevelReached = kLevelReached;
const ConversionTable Analytics::ConversionEventDailyBonusStreakCompleted = kDailyBonusStreakCompleted;
const ConversionTable Analytics::ConversionEventSession1CurrencyMenuWatched = kSession1CurrencyMenuWatched;
const ConversionTable Analytics::ConversionEventSession1Or2CurrencyMenuWatched = kSession1Or2CurrencyMenuWatched;
const ConversionTable Analytics::ConversionEventWeek1CurrencyMenuWatched = kWeek1CurrencyMenuWatched;

// Turns a typed value into the text Firebase is given. The alternatives are tested one by one, and
// what remains at the end must be the string. An empty value becomes the word null and not an
// empty text.
std::string Analytics::CreateParameter(const AnalyticsValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return "null";
  if (const bool* flag = std::get_if<bool>(&value)) return FlagText(*flag);
  if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  if (const double* real = std::get_if<double>(&value)) {
    char text[32];
    // to_chars writes the shortest digits that read back as the same number and ignores the
    // locale, so the decimal mark is a point: 0.0125 stays "0.0125". It adds no terminator, which
    // is why the string is built from the two pointers.
    auto [end, error] = std::to_chars(text, text + sizeof text, *real);
    return error == std::errc() ? std::string(text, end) : std::string("0");
  }
  const std::string& text = std::get<std::string>(value);
  // The limit is held against Utf8Length and not the byte count, and the cut below uses the
  // matching prefix function. A value exactly at the limit passes unchanged.
  const std::size_t length = Utf8Length(text);
  if (length <= MaxParameterValueLength) return text;
  // The warning holds the whole value, since the cut loses its end. Only the Firebase copy is
  // shortened: Quenby gets the parameters as they came.
  engine::Log::Warning(engine::Format("Firebase event value is too long!\nLength: {0} > {1}\nValue: {2}", length,
                                      MaxParameterValueLength, text));
  return Utf8Prefix(text, MaxParameterValueLength);
}

// Single way out for the events of this class. The two backends are independent: if one is
// switched off by its flag or is not available, the other still gets the event.
void Analytics::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters, bool sendToFirebase,
                         bool sendToQuenby) {
  if (sendToFirebase) {
    // Name and parameters are captured by copy because the task may run after this call has
    // returned, when the caller's view and list may be gone.
    FirebaseManager::OnServicesThread([name = std::string(eventName), parameters] {
      // Asked inside the task, so it is the state at the time of sending that counts. If Firebase
      // is not available then, the event is dropped for it and not kept for later.
      if (!FirebaseManager::IsAvailable()) return;
      FirebaseParameters converted;
      converted.reserve(parameters.size());
      for (const auto& [key, value] : parameters) converted.emplace_back(key, CreateParameter(value));
      FirebaseManager::Analytics()->LogEvent(name, std::move(converted));
    });
  }
  // The queue copies what it keeps, so later changes by the caller do not reach it.
  if (sendToQuenby && QuenbyAnalytics::IsAvailable()) QuenbyAnalytics::LogEvent(eventName, parameters);
}

// Logs the milestones that lie above the old value and at or below the new one. With the gold
// table, going from 20 to 600 logs 25, 100 and 500 in one call. Nothing remembers what was logged,
// so a count that falls and climbs again logs its milestone again.
void Analytics::LogEventsWhenPassingThreshold(ConversionTable table, std::int64_t oldValue, std::int64_t newValue) {
  // A mere shortcut, as equal values could not meet the condition below. A falling value cannot
  // meet it either.
  if (oldValue == newValue) return;
  for (const ConversionEvent& conversion : table) {
    // Strictly below on the old side and at or above on the new side, so that reaching a threshold
    // exactly counts once: 24 to 25 passes 25, and 25 to 26 does not.
    if (oldValue < conversion.Threshold && newValue >= conversion.Threshold) LogEvent(conversion.EventName);
  }
}

// These four id events differ in name alone and leave no entry in RecordedAnalytics.
void Analytics::DeviceUUID(std::string_view id) { LogId("device_uuid", id); }
void Analytics::UUID(std::string_view id) { LogId("uuid", id); }
void Analytics::AdvertisersID(std::string_view id) { LogId("advertisers_id", id); }
void Analytics::VendorID(std::string_view id) { LogId("vendor_id", id); }

// The type needs its isle:: prefix because inside the class the plain name means this method. The
// resolution is joined into one text such as 1920x1080, while memory sizes and the graphics id
// stay numbers.
void Analytics::DeviceInfo(const isle::DeviceInfo& info) {
  LogEvent("device_info",
           {{"device_model", info.DeviceModel()},
            {"device_type", std::string(sdk::ToString(info.GetDeviceType()))},
            {"graphics_device_id", std::int64_t{info.GraphicsDeviceID()}},
            {"graphics_device_name", info.GraphicsDeviceName()},
            {"graphics_memory_size", std::int64_t{info.GraphicsMemorySize()}},
            {"processor_type", info.ProcessorType()},
            {"system_memory_size", std::int64_t{info.SystemMemorySize()}},
            {"resolution", std::to_string(info.ScreenWidth()) + "x" + std::to_string(info.ScreenHeight())}});
}

// White space around the referrer is cut off. An empty referrer is still sent, with an empty
// value.
void Analytics::SendAndroidInstallReferrerEvent(std::string_view referrer) {
  LogEvent("android_set_install_referrer", {{"value", Trimmed(referrer)}});
}

// Passes the milliseconds on without converting them to seconds, and makes no record.
void Analytics::Engagement(std::int64_t milliseconds) { LogEvent("qv_engagement", {{"value", milliseconds}}); }

void Analytics::Session(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.Session", delta, absValue);
  LogEvent("session", DeltaAbsValue(delta, absValue));
}

void Analytics::DayPlayed() {
  RecordedAnalytics::Record("Analytics.DayPlayed");
  LogEvent("day_played");
}

// Sends the streak as given for each call; no milestones are attached to it.
void Analytics::DaysPlayedStreak(std::int32_t streak) {
  RecordedAnalytics::Record("Analytics.DaysPlayedStreak", streak);
  LogEvent("days_played_streak", {{"value", std::int64_t{streak}}});
}

// The event name fixes session 1, but the session is not checked here, so the caller must call
// this in the first session alone.
void Analytics::LogFirstSessionDataSync(bool didFirebaseSync, bool didStatServerSync) {
  RecordedAnalytics::Record("Analytics.LogFirstSessionDataSync", didFirebaseSync, didStatServerSync);
  LogEvent("session_1_server_sync",
           {{"did_firebase_sync", FlagText(didFirebaseSync)}, {"did_statserver_sync", FlagText(didStatServerSync)}});
}

// The record is made before the session number is tested, so it shows calls that send no event as
// well.
void Analytics::SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance,
                             std::int32_t buildingCount, std::int32_t expansionsBought) {
  RecordedAnalytics::Record("Analytics.SessionStats", sessionCount, level, goldBalance, buildingCount,
                            expansionsBought);
  // Leaves for session numbers that are not in the list, so statistics come from a sample of
  // sessions rather than from each one.
  if (std::find(kSessionStatEventSessionCounts.begin(), kSessionStatEventSessionCounts.end(), sessionCount) ==
      kSessionStatEventSessionCounts.end()) {
    return;
  }
  LogEvent("session_stats", {{"session_count", std::int64_t{sessionCount}},
                             {"level", std::int64_t{level}},
                             {"gold_balance", goldBalance},
                             {"building_count", std::int64_t{buildingCount}},
                             {"expansions_bought", std::int64_t{expansionsBought}}});
}

// Reports playing time in two ways: one general series of marks, with extra events while the game
// is young, and the conversion tables of sessions 1 and 2.
void Analytics::MinutePlayed(std::int32_t oldMinutesPlayed, std::int32_t newMinutesPlayed,
                             std::int32_t totalHoursSinceCleanGame, std::int32_t sessionCount) {
  RecordedAnalytics::Record("Analytics.MinutePlayed", oldMinutesPlayed, newMinutesPlayed, totalHoursSinceCleanGame,
                            sessionCount);
  // Finds the next mark above the old count. From 4 to 5 minutes it is 5, and since 5 is reached
  // the event goes out. From 5 to 6 it is 10, so nothing is sent.
  const auto mark = std::find_if(kSessionLengthsInMinutes.begin(), kSessionLengthsInMinutes.end(),
                                 [&](std::int32_t minutes) { return minutes > oldMinutesPlayed; });
  // The end test has to come first, since from 30 minutes on there is no mark left to read. At
  // most one mark is reported per call, unlike in the conversion tables.
  if (mark != kSessionLengthsInMinutes.end() && newMinutesPlayed >= *mark) {
    // Sends the mark and not the minutes actually played, so the values stay within the fixed
    // list.
    const AnalyticsParameters minutes = {{"minutes_played", std::int64_t{*mark}}};
    LogEvent("session_length", minutes);
    const std::int32_t hours = totalHoursSinceCleanGame;
    // The windows overlap and include their limit: at 30 hours the 48 and 72 hour events are sent,
    // at exactly 24 hours all three.
    if (hours <= 24) LogEvent("session_length_first24h", minutes);
    if (hours <= 48) LogEvent("session_length_first48h", minutes);
    if (hours <= 72) LogEvent("session_length_first72h", minutes);
  }
  if (sessionCount == 1) {
    LogEventsWhenPassingThreshold(ConversionEventSession1SessionLength, oldMinutesPlayed, newMinutesPlayed);
  } else if (sessionCount == 2) {
    LogEventsWhenPassingThreshold(ConversionEventSession2SessionLength, oldMinutesPlayed, newMinutesPlayed);
  }
}

// Makes no record of its own. LevelUp, which calls it, has already recorded the same figures.
void Analytics::LevelStats(std::int32_t level, std::int32_t population, std::int32_t happiness, std::int32_t jobs,
                           std::int64_t minutesPlayed) {
  LogEvent("level_stats", {{"level", std::int64_t{level}},
                           {"population", std::int64_t{population}},
                           {"happiness", std::int64_t{happiness}},
                           {"jobs", std::int64_t{jobs}},
                           {"minutes_played", minutesPlayed}});
}

// A jump over several levels gives one level_up event with the final level, while the tables still
// report each threshold passed. Going from 9 to 15 in session 1 logs level_up with 15, then
// session_1_level_10 and session_1_level_15.
void Analytics::LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
                        std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed,
                        std::int32_t sessionCount) {
  RecordedAnalytics::Record("Analytics.LevelUp", oldLevel, newLevel, globalPopulation, globalHappiness, globalJobs,
                            totalMinutesPlayed, sessionCount);
  LogEvent("level_up", {{"level", std::int64_t{newLevel}}});
  LogEventsWhenPassingThreshold(ConversionEventLevelReached, oldLevel, newLevel);
  // Population, happiness and jobs share one type, so the compiler would not notice if their order
  // were swapped.
  LevelStats(newLevel, globalPopulation, globalHappiness, globalJobs, totalMinutesPlayed);
  if (sessionCount == 2) {
    LogEventsWhenPassingThreshold(ConversionEventSession2Level, oldLevel, newLevel);
  } else if (sessionCount == 1) {
    LogEventsWhenPassingThreshold(ConversionEventSession1Level, oldLevel, newLevel);
  }
}

// Income in other currencies or of zero is recorded but not logged as an event.
void Analytics::EarnVirtualCurrency(const Currency& currency, CurrenciesEarnedReason earnedReason,
                                    std::int64_t currentTotal) {
  RecordedAnalytics::Record("Analytics.EarnVirtualCurrency", currency, earnedReason, currentTotal);
  // The filter stands after the record on purpose of order: moving it up would drop these calls
  // from the record too. It tests for zero alone, so a negative amount goes through.
  if (currency.Value() == 0 || !currency.IsMatchingName(CurrencyType::Gold)) return;
  LogEvent("earn_virtual_currency", {{"virtual_currency_name", currency.Name()},
                                     {"value", currency.Value()},
                                     {"item_name", ToAnalyticsValue(earnedReason)},
                                     {"total", currentTotal}});
}

// Uses the same filter as EarnVirtualCurrency but sends no running total. The spending milestones
// are not checked here; they belong to GoldSpent.
void Analytics::SpendVirtualCurrency(const Currency& currency, CurrenciesSpentReason spentReason) {
  RecordedAnalytics::Record("Analytics.SpendVirtualCurrency", currency, spentReason);
  if (currency.Value() == 0 || !currency.IsMatchingName(CurrencyType::Gold)) return;
  LogEvent("spend_virtual_currency", {{"virtual_currency_name", currency.Name()},
                                      {"value", currency.Value()},
                                      {"item_name", ToAnalyticsValue(spentReason)}});
}

// Takes the new value first and the old one second, the reverse of the threshold check it calls.
// Swapped arguments would compile and make rising totals look like falling ones, which log
// nothing.
void Analytics::GoldSpent(std::int64_t newValue, std::int64_t oldValue, std::int32_t sessionCount) {
  RecordedAnalytics::Record("Analytics.GoldSpent", newValue, oldValue, sessionCount);
  if (sessionCount == 2) {
    LogEventsWhenPassingThreshold(ConversionEventSession2SpendGold, oldValue, newValue);
  } else if (sessionCount == 1) {
    LogEventsWhenPassingThreshold(ConversionEventSession1SpendGold, oldValue, newValue);
  }
  // Runs in addition to the session tables: in session 1, going from 90 to 120 logs
  // session_1_spend_gold_100 and spend_gold_100.
  LogEventsWhenPassingThreshold(ConversionEventSpendGold, oldValue, newValue);
}

// One call can give several events, because the first session, the use of gold and the milestones
// are tested separately.
void Analytics::Speedup(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue, std::int32_t sessionCount,
                        bool containsGold) {
  RecordedAnalytics::Record("Analytics.Speedup", delta, absValue, oldValue, sessionCount, containsGold);
  if (sessionCount == 1) LogEvent("session_1_speedup", DeltaAbsValue(delta, absValue));
  if (containsGold) {
    LogEvent("speedup_gold", {{"session_count", std::int64_t{sessionCount}},
                              {"delta", std::int64_t{delta}},
                              {"abs_value", std::int64_t{absValue}}});
  }
  // Outside both conditions, so speedups without gold count towards the milestones as well.
  LogEventsWhenPassingThreshold(ConversionEventSpeedup, oldValue, absValue);
}

// Takes the currency as text and has no filter for gold or for zero, unlike the virtual currency
// events.
void Analytics::WheelOfFortuneEarned(std::string_view currency, std::int64_t amount) {
  RecordedAnalytics::Record("Analytics.WheelOfFortuneEarned", currency, amount);
  LogEvent("wheel_of_fortune_earned", {{"currency_type", std::string(currency)}, {"currency_amount", amount}});
}

void Analytics::WheelOfFortuneSpent(std::string_view currency, std::int64_t amount) {
  RecordedAnalytics::Record("Analytics.WheelOfFortuneSpent", currency, amount);
  LogEvent("wheel_of_fortune_spent", {{"currency_type", std::string(currency)}, {"currency_amount", amount}});
}

// Mixes two kinds of event: the visits within the first minutes, sent on each call in the window,
// and milestones, sent when the count passes a threshold.
void Analytics::CurrencyMenuWatched(std::int32_t totalMinutesSinceCleanGame, std::int32_t totalDaysSinceCleanGame,
                                    std::int32_t numberOfTimesPlayed, std::int32_t oldValue, std::int32_t newValue) {
  RecordedAnalytics::Record("Analytics.CurrencyMenuWatched", totalMinutesSinceCleanGame, totalDaysSinceCleanGame,
                            numberOfTimesPlayed, oldValue, newValue);
  // The windows contain one another, so a visit after 7 minutes logs the 10 and 15 minute events
  // and one after 3 minutes logs all three.
  if (totalMinutesSinceCleanGame <= 5) LogEvent("visited_currency_shop_within_5m");
  if (totalMinutesSinceCleanGame <= 10) LogEvent("visited_currency_shop_within_10m");
  if (totalMinutesSinceCleanGame <= 15) LogEvent("visited_currency_shop_within_15m");
  if (numberOfTimesPlayed == 2) {
    LogEventsWhenPassingThreshold(ConversionEventSession1Or2CurrencyMenuWatched, oldValue, newValue);
  } else if (numberOfTimesPlayed == 1) {
    // In the first session both tables apply: going from 4 to 5 logs the session_1 name and the
    // session_1_or_2 name. In the second session the latter is the only one of the two.
    LogEventsWhenPassingThreshold(ConversionEventSession1CurrencyMenuWatched, oldValue, newValue);
    LogEventsWhenPassingThreshold(ConversionEventSession1Or2CurrencyMenuWatched, oldValue, newValue);
  }
  // Day 7 is included, and the session number plays no part, so this milestone can come together
  // with those above.
  if (totalDaysSinceCleanGame <= 7) {
    LogEventsWhenPassingThreshold(ConversionEventWeek1CurrencyMenuWatched, oldValue, newValue);
  }
}

void Analytics::FirstExpansionBought(std::int32_t session) {
  RecordedAnalytics::Record("Analytics.FirstExpansionBought", session);
  // Sessions 1 to 4 get their own event name and other numbers share the 5_plus name. The second
  // text is made a std::string so both branches have one type; the temporary lives until LogEvent
  // returns, which has copied it by then.
  LogEvent(session >= 1 && session <= 4 ? "first_expansion_bought_in_session_" + std::to_string(session)
                                        : std::string("first_expansion_bought_in_session_5_plus"));
}

void Analytics::ExpansionBoughtWithGold(std::int32_t expansion, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.ExpansionBoughtWithGold", expansion, delta, absValue);
  // The old total is worked out from the new one: 5 with a change of 1 gives 4, so
  // expansion_purchased_5 is logged. The subtraction is done in 64 bits.
  LogEventsWhenPassingThreshold(ConversionEventExpansionPurchasedWithGold, std::int64_t{absValue} - delta, absValue);
  LogEvent("purchase_expansion_with_gold", DeltaAbsValue(delta, absValue));
  static constexpr std::string_view kOrdinals[] = {"first", "second", "third"};
  // Guards the index into the three ordinals, which starts at 0 while expansions count from 1:
  // expansion 2 reads "second". Later expansions get no event of this kind.
  if (expansion >= 1 && expansion <= 3) {
    LogEvent(std::string(kOrdinals[expansion - 1]) + "_expansion_bought_with_gold");
  }
}

// Purchases with cash do not touch the conversion table, which counts those made with gold.
void Analytics::ExpansionBoughtWithCash(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.ExpansionBoughtWithCash", delta, absValue);
  LogEvent("purchase_expansion_with_cash", DeltaAbsValue(delta, absValue));
}

// The text arguments are copied into strings, as the parameter list must own them until the
// Firebase task has run.
void Analytics::ExpansionUnlocked(std::int32_t totalExpansionsUnlocked, std::string_view islandId,
                                  std::int32_t totalExpansionsAvailable, std::string_view currencyType,
                                  std::int64_t currencyAmount) {
  RecordedAnalytics::Record("Analytics.ExpansionUnlocked", totalExpansionsUnlocked, islandId, totalExpansionsAvailable,
                            currencyType, currencyAmount);
  LogEvent("expansion_unlocked", {{"total_unlocked", std::int64_t{totalExpansionsUnlocked}},
                                  {"island", std::string(islandId)},
                                  {"total_island_expansions", std::int64_t{totalExpansionsAvailable}},
                                  {"currency_type", std::string(currencyType)},
                                  {"currency_amount", currencyAmount}});
}

// Shares the parameter names of ExpansionUnlocked except for the overall number, which is
// total_islands here and total_island_expansions there.
void Analytics::IslandUnlocked(std::int32_t totalUnlocked, std::string_view islandId, std::int32_t totalIslands,
                               std::string_view currencyType, std::int64_t currencyValue) {
  RecordedAnalytics::Record("Analytics.IslandUnlocked", totalUnlocked, islandId, totalIslands, currencyType,
                            currencyValue);
  LogEvent("island_unlocked", {{"total_unlocked", std::int64_t{totalUnlocked}},
                               {"island", std::string(islandId)},
                               {"total_islands", std::int64_t{totalIslands}},
                               {"currency_type", std::string(currencyType)},
                               {"currency_amount", currencyValue}});
}

// Logs the purchase with its price and, for the second and third island, one more event whose name
// holds the time it took.
void Analytics::IslandPurchased(std::string_view islandId, const Currency& cost, std::int32_t islandsUnlocked,
                                std::int32_t hoursPlayed) {
  RecordedAnalytics::Record("Analytics.IslandPurchased", islandId, cost, islandsUnlocked, hoursPlayed);
  LogEvent("island_purchased",
           {{"island", std::string(islandId)}, {"virtual_currency_name", cost.Name()}, {"value", cost.Value()}});
  // Other island counts stop here, so the timed names stay a small fixed set.
  if (islandsUnlocked != 2 && islandsUnlocked != 3) return;
  static constexpr std::string_view kAfter[] = {"0_hours", "1_hour", "2_hours", "3_hours"};
  // The range test protects the array, and hours outside 0 to 3 take the last name. Two islands
  // after 1 hour give island_2_purchased_after_1_hour.
  const std::string_view after = hoursPlayed >= 0 && hoursPlayed <= 3 ? kAfter[hoursPlayed] : "4_plus_hours";
  LogEvent("island_" + std::to_string(islandsUnlocked) + "_purchased_after_" + std::string(after));
}

// The count passed in comes from the caller and is sent unchanged, without milestones.
// QuestRewardClaimed works the same way under its own event name.
void Analytics::QuestAccepted(std::string_view questName, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.QuestAccepted", questName, delta, absValue);
  LogEvent("quest_accepted",
           {{"quest", std::string(questName)}, {"delta", std::int64_t{delta}}, {"abs_value", std::int64_t{absValue}}});
}

void Analytics::QuestRewardClaimed(std::string_view questName, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.QuestRewardClaimed", questName, delta, absValue);
  LogEvent("quest_reward_claimed",
           {{"quest", std::string(questName)}, {"delta", std::int64_t{delta}}, {"abs_value", std::int64_t{absValue}}});
}

// The table has the single threshold 1, so the milestone comes when the count leaves 0. The plain
// event is sent on each call.
void Analytics::DailyBonusStreakCompleted(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("Analytics.DailyBonusStreakCompleted", delta, absValue, oldValue);
  LogEvent("daily_bonus_streak_completed", DeltaAbsValue(delta, absValue));
  LogEventsWhenPassingThreshold(ConversionEventDailyBonusStreakCompleted, oldValue, absValue);
}

// The price is split into currency name and amount, two parameters that other purchase events use
// under the same keys.
void Analytics::KeyDealPurchased(std::string_view buildingName, const Currency& cost) {
  RecordedAnalytics::Record("Analytics.KeyDealPurchased", buildingName, cost);
  LogEvent("key_deal_purchased", {{"building_name", std::string(buildingName)},
                                  {"virtual_currency_name", cost.Name()},
                                  {"value", cost.Value()}});
}

void Analytics::OneTimeOfferBuildingPurchased(std::string_view buildingName, const Currency& cost, std::int32_t delta,
                                              std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.OneTimeOfferBuildingPurchased", buildingName, cost, delta, absValue);
  LogEvent("one_time_offer_building_purchased", {{"building_name", std::string(buildingName)},
                                                 {"virtual_currency_name", cost.Name()},
                                                 {"value", cost.Value()},
                                                 {"delta", std::int64_t{delta}},
                                                 {"abs_value", std::int64_t{absValue}}});
}

// The price is plain text here and sent as chest_cost, whereas the building offer takes a Currency
// and sends name and amount.
void Analytics::OneTimeOfferTreasureChestPurchased(std::string_view chestType, std::string_view cost,
                                                   std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("Analytics.OneTimeOfferTreasureChestPurchased", chestType, cost, delta, absValue);
  LogEvent("one_time_offer_treasure_chest_purchased", {{"chest_type", std::string(chestType)},
                                                       {"chest_cost", std::string(cost)},
                                                       {"delta", std::int64_t{delta}},
                                                       {"abs_value", std::int64_t{absValue}}});
}

void Analytics::OneTimeOfferIAPIntentTreasureChest() {
  RecordedAnalytics::Record("Analytics.OneTimeOfferIAPIntentTreasureChest");
  LogEvent("one_time_offer_iap_intent_treasurechest");
}

void Analytics::SettingsMusicChanged(bool on) {
  RecordedAnalytics::Record("Analytics.SettingsMusicChanged", on);
  LogEvent("settings_music_changed", {{"enabled", FlagText(on)}});
}

void Analytics::SettingsSFXChanged(bool on) {
  RecordedAnalytics::Record("Analytics.SettingsSFXChanged", on);
  LogEvent("settings_sfx_changed", {{"enabled", FlagText(on)}});
}

void Analytics::SettingsNotificationsChanged(bool on) {
  RecordedAnalytics::Record("Analytics.SettingsNotificationsChanged", on);
  // The user property is set before the event is logged. The other way round, the event could
  // still be counted under the old setting.
  UserProperties::SetNotificationsEnabled(on);
  LogEvent("settings_notifications_changed", {{"enabled", FlagText(on)}});
}

void Analytics::NotificationPermissionRequested(bool allowed, NotificationPermissionRequestSource requestSource) {
  // Indexed by the numeric value of the request source, so the order must follow that enum.
  static constexpr std::string_view kSources[] = {"DailyReward", "WoodenChest", "CurrencyConversion"};
  const auto index = static_cast<std::size_t>(requestSource);
  // The cast to an unsigned type turns a negative value into a very large one, so this one
  // comparison covers both ends. Values outside the list are reported as Unknown.
  const std::string_view source = index < std::size(kSources) ? kSources[index] : std::string_view("Unknown");
  RecordedAnalytics::Record("Analytics.NotificationPermissionRequested", allowed, source);
  // The answer is passed as a boolean and not through FlagText, so Quenby sees a different type
  // than for the settings events. Firebase gets true or false as text in both cases.
  LogEvent("notification_permission_request",
           {{"notification_permission_response", allowed}, {"notification_request_source", std::string(source)}});
}

// The record keeps the identifier as passed; the event gets it without the white space around it.
void Analytics::SettingsLanguageChanged(std::string_view identifier) {
  RecordedAnalytics::Record("Analytics.SettingsLanguageChanged", identifier);
  LogEvent("settings_language_changed", {{"value", Trimmed(identifier)}});
}

void Analytics::SocialAuthenticationChanged(bool enabled) {
  RecordedAnalytics::Record("Analytics.SocialAuthenticationChanged", enabled);
  LogEvent("social_authentication", {{"enabled", FlagText(enabled)}});
}

// Logs two events: the general login with the method alone, and a second one that adds the account
// id.
void Analytics::VardelLogin(std::string_view method, std::string_view masterAccountId) {
  RecordedAnalytics::Record("Analytics.VardelLogin", method, masterAccountId);
  LogEvent("login", {{"method", std::string(method)}});
  LogEvent("login_vardel", {{"method", std::string(method)}, {"master_account_id", std::string(masterAccountId)}});
}

// Logs its own event with the id and, unlike the login above, no general login event.
void Analytics::GameCenterLogin(std::string_view id) {
  RecordedAnalytics::Record("Analytics.GameCenterLogin", id);
  LogEvent("login_gamecenter", {{"id", std::string(id)}});
}

void Analytics::GooglePlayGamesLogin(std::string_view id) {
  RecordedAnalytics::Record("Analytics.GooglePlayGamesLogin", id);
  LogEvent("login_googleplaygames", {{"id", std::string(id)}});
}

void Analytics::MABGroupChanged(std::string_view changeType, std::string_view group) {
  RecordedAnalytics::Record("Analytics.MABGroupChanged", changeType, group);
  LogEvent("mab_group_changed", {{"mab_change_type", std::string(changeType)}, {"mab_group", std::string(group)}});
}

void Analytics::NewsLetterSubscribed(bool receivedReward, std::string_view email) {
  RecordedAnalytics::Record("Analytics.NewsLetterSubscribed", receivedReward, email);
  LogEvent("newsletter_subscription", {{"email", std::string(email)}});
  // The subscription is logged either way; this extra conversion event depends on the reward
  // having been received.
  if (receivedReward) LogEvent("conv_subscribed_to_newsletter");
}

void Analytics::DeepLinkRewardClaimed(std::string_view deepLinkId) {
  RecordedAnalytics::Record("Analytics.DeepLinkRewardClaimed", deepLinkId);
  LogEvent("deep_link_reward_claimed", {{"deep_link_identifier", std::string(deepLinkId)}});
}

void Analytics::RatingAction(std::string_view popupAction) {
  RecordedAnalytics::Record("Analytics.RatingAction", popupAction);
  LogEvent("rating_popup_action", {{"rating_action", std::string(popupAction)}});
}

void Analytics::Crashed() {
  RecordedAnalytics::Record("Analytics.Crashed");
  LogEvent("exceptionreport");
}

void Analytics::GiftCodeRedeemed() {
  RecordedAnalytics::Record("Analytics.GiftCodeRedeemed");
  LogEvent("giftcode_redeemed");
}

void Analytics::SocialMediaLinkOpened(SocialMediaType socialMediaType) {
  // Looked up once, so the record and the event hold the same name for the link type.
  const std::string_view name = SocialMediaTypeName(socialMediaType);
  RecordedAnalytics::Record("Analytics.SocialMediaLinkOpened", name);
  LogEvent("social_media_link_opened", {{"social_media_type", std::string(name)}});
}

void Analytics::SubscriptionStarted(std::string_view subscriptionIdentifier) {
  RecordedAnalytics::Record("Analytics.SubscriptionStarted", subscriptionIdentifier);
  LogEvent("subscription_started", {{"subscription_identifier", std::string(subscriptionIdentifier)}});
}

void Analytics::SubscriptionEnded(std::string_view subscriptionIdentifier) {
  RecordedAnalytics::Record("Analytics.SubscriptionEnded", subscriptionIdentifier);
  LogEvent("subscription_ended", {{"subscription_identifier", std::string(subscriptionIdentifier)}});
}

// The time stamp goes into the event with its UTC offset but is left out of the record, which
// holds the action and the level.
void Analytics::CloudConflictAction(std::string_view action, std::int32_t level, const engine::DateTime& timeStamp) {
  RecordedAnalytics::Record("Analytics.CloudConflictAction", action, level);
  LogEvent("cloud_conflict", {{"cloud_conflict_action", std::string(action)},
                              {"cloud_conflict_level", std::int64_t{level}},
                              {"cloud_conflict_time_stamp", InvariantTextWithOffset(timeStamp)}});
}

// Records first because LogId, also used for the device ids, does not.
void Analytics::PresentOffer(std::string_view id) {
  RecordedAnalytics::Record("Analytics.PresentOffer", id);
  LogId("present_offer", id);
}

void Analytics::CraneOfferStarted() {
  RecordedAnalytics::Record("Analytics.CraneOfferStarted");
  LogEvent("crane_offer_started");
}

void Analytics::CraneOfferIAPPurchased() {
  RecordedAnalytics::Record("Analytics.CraneOfferIAPPurchased");
  LogEvent("crane_offer_iap_purchased");
}

// Uses the same two parameter names as the accepted event below, so views and acceptances of an
// offer can be set against each other.
void Analytics::LogViewingCurrenciesTraderDeal(bool couldAffordOfferImmediately, std::string_view offer) {
  RecordedAnalytics::Record("Analytics.LogViewingCurrenciesTraderDeal", couldAffordOfferImmediately, offer);
  LogEvent("trader_offer_viewed",
           {{"trader_afford_immediately", FlagText(couldAffordOfferImmediately)}, {"trader_offer", std::string(offer)}});
}

void Analytics::LogAcceptedCurrenciesTraderOffer(bool couldAffordOfferImmediately, std::string_view offer) {
  RecordedAnalytics::Record("Analytics.LogAcceptedCurrenciesTraderOffer", couldAffordOfferImmediately, offer);
  LogEvent("trader_accepted_offer",
           {{"trader_afford_immediately", FlagText(couldAffordOfferImmediately)}, {"trader_offer", std::string(offer)}});
}

// The building's name is sent as offer_name here but as building_name by the purchase event, so
// matching the two needs both keys.
void Analytics::LogOneTimeOfferBuildingView(std::string_view buildingName, std::int32_t playerLevel) {
  RecordedAnalytics::Record("Analytics.LogOneTimeOfferBuildingView", buildingName, playerLevel);
  LogEvent("one_time_offer_building_seen",
           {{"offer_name", std::string(buildingName)}, {"level", std::int64_t{playerLevel}}});
}

void Analytics::LogOneTimeOfferTreasureChestView(std::string_view treasureChestType, std::int32_t playerLevel) {
  RecordedAnalytics::Record("Analytics.LogOneTimeOfferTreasureChestView", treasureChestType, playerLevel);
  LogEvent("one_time_offer_treasure_chest_seen",
           {{"offer_name", std::string(treasureChestType)}, {"level", std::int64_t{playerLevel}}});
}

// The event is named after a countdown timer and not after the video button. Look for
// hud_countdown_timer names in the reports, for the click below as well.
void Analytics::HUDVideoButtonShown() {
  RecordedAnalytics::Record("Analytics.HUDVideoButtonShown");
  LogEvent("hud_countdown_timer_show");
}

void Analytics::HUDVideoButtonClicked() {
  RecordedAnalytics::Record("Analytics.HUDVideoButtonClicked");
  LogEvent("hud_countdown_timer_clicked");
}

// Whether the tutorial is running is for the caller to decide. This is separate from Speedup,
// which is not called from here and has its own counts.
void Analytics::SpeedupDuringTutorial() {
  RecordedAnalytics::Record("Analytics.SpeedupDuringTutorial");
  LogEvent("speedup_in_tutorial");
}

}  // namespace isle
