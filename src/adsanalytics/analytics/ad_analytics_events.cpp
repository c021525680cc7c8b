/*
 * Turns counts and payments of ads into analytics events. The methods that report something first
 * hand their arguments to RecordedAnalytics and then log a named event through Analytics. The
 * watched events of videos, interstitials and rewarded interstitials are also checked against
 * conversion tables, which add a milestone event when the total crosses a threshold. No counts are
 * kept here, so the caller must pass a change and a total that belong together.
 */
#include "src/adsanalytics/analytics/ad_analytics_events.h"

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/attribution/adjust_manager.h"

#include <string>

namespace isle {

namespace {

// Milestones for the total of watched videos. A step from 24 to 25 logs video_watched_25, while 25
// to 26 logs none of them.
constexpr ConversionEvent kVideoWatched[] = {{1, "video_watched_1"},
                                             {25, "video_watched_25"},
                                             {50, "video_watched_50"},
                                             {100, "video_watched_100"},
                                             {200, "video_watched_200"}};
// With 1 as its single threshold this fires when the total goes from 0 to 1 or beyond, and not for
// later ads as long as the total does not fall back to 0.
constexpr ConversionEvent kInterstitialWatched[] = {{1, "interstitial_watched_1"}};
constexpr ConversionEvent kRewardedInterstitialWatched[] = {{1, "rewarded_interstitial_watched_1"}};

// Parameters for the events that carry no video source. The braces widen to 64 bits, which picks
// the integer alternative of the parameter value and would refuse a narrowing type.
AnalyticsParameters DeltaAbsValue(std::int32_t delta, std::int32_t absValue) {
  return {{"delta", std::int64_t{delta}}, {"abs_value", std::int64_t{absValue}}};
}

}  // namespace

// The arrays above are constexpr and so are initialised at compile time, ready before these class
// constants are built from them.
const ConversionTable AdAnalyticsEvents::ConversionEventVideoWatched = kVideoWatched;
const ConversionTable AdAnalyticsEvents::ConversionEventInterstitialWatched = kInterstitialWatched;
const ConversionTable AdAnalyticsEvents::ConversionEventRewardedInterstitialWatched = kRewardedInterstitialWatched;

// Shared sender of the rewarded and app-open events, which differ in name alone. It makes no
// record itself: the public methods do that first, under their own name, so a new caller has to
// record too.
void AdAnalyticsEvents::FireVideoEvent(std::string_view eventName, std::int32_t delta, std::int32_t absValue,
                                       VideoSource source) {
  Analytics::LogEvent(eventName, {{"video_source", ToAnalyticsValue(source)},
                                  {"delta", std::int64_t{delta}},
                                  {"abs_value", std::int64_t{absValue}}});
}

// Interstitials carry no VideoSource, so this goes straight to LogEvent instead of through
// FireVideoEvent.
void AdAnalyticsEvents::InterstitialOpened(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("AdAnalyticsEvents.InterstitialOpened", delta, absValue);
  Analytics::LogEvent("interstitial_Opened", DeltaAbsValue(delta, absValue));
}

// The old total comes from the caller here, whereas the video counterpart works it out from the
// change. It serves the threshold check and the record, and is not a parameter of the event.
void AdAnalyticsEvents::InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("AdAnalyticsEvents.InterstitialWatched", delta, absValue, oldValue);
  Analytics::LogEvent("interstitial_watched", DeltaAbsValue(delta, absValue));
  Analytics::LogEventsWhenPassingThreshold(ConversionEventInterstitialWatched, oldValue, absValue);
}

void AdAnalyticsEvents::VideoOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.VideoOpened", delta, absValue, source);
  FireVideoEvent("video_opened", delta, absValue, source);
}

// The total before this ad is absValue minus delta: with a total of 50 and a change of 1 it is 49,
// so video_watched_50 follows the plain event. Widening before the subtraction keeps it from
// overflowing 32 bits. A delta that does not match the total would skip or repeat milestones.
void AdAnalyticsEvents::VideoWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.VideoWatched", delta, absValue, source);
  FireVideoEvent("video_watched", delta, absValue, source);
  Analytics::LogEventsWhenPassingThreshold(ConversionEventVideoWatched, std::int64_t{absValue} - delta, absValue);
}

void AdAnalyticsEvents::VideoCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.VideoCanceled", delta, absValue, source);
  FireVideoEvent("video_canceled", delta, absValue, source);
}

void AdAnalyticsEvents::RewardedInterstitialOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.RewardedInterstitialOpened", delta, absValue, source);
  FireVideoEvent("rewarded_interstitial_opened", delta, absValue, source);
}

// Works like VideoWatched but against its own table, so rewarded interstitials do not count
// towards the video milestones.
void AdAnalyticsEvents::RewardedInterstitialWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.RewardedInterstitialWatched", delta, absValue, source);
  FireVideoEvent("rewarded_interstitial_watched", delta, absValue, source);
  Analytics::LogEventsWhenPassingThreshold(ConversionEventRewardedInterstitialWatched, std::int64_t{absValue} - delta,
                                           absValue);
}

void AdAnalyticsEvents::RewardedInterstitialCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.RewardedInterstitialCanceled", delta, absValue, source);
  FireVideoEvent("rewarded_interstitial_canceled", delta, absValue, source);
}

void AdAnalyticsEvents::AppOpenAdOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AppOpenAdOpened", delta, absValue, source);
  FireVideoEvent("app_open_ad_opened", delta, absValue, source);
}

// No conversion table is checked for app-open ads, so this logs the plain event alone.
void AdAnalyticsEvents::AppOpenAdWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AppOpenAdWatched", delta, absValue, source);
  FireVideoEvent("app_open_ad_watched", delta, absValue, source);
}

void AdAnalyticsEvents::AppOpenAdCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AppOpenAdCanceled", delta, absValue, source);
  FireVideoEvent("app_open_ad_canceled", delta, absValue, source);
}

// Leaves no record either. The parameter names are commented out so that the compiler does not
// warn about them.
void AdAnalyticsEvents::AdLoadedEvent(bool /*success*/, std::string_view /*message*/) {}

void AdAnalyticsEvents::AdmobAdRevenue(std::int64_t valueMicros, std::string_view currencyCode,
                                       std::string_view precision, VideoSource source, AdType adType) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AdmobAdRevenue", valueMicros, std::string(currencyCode),
                            std::string(precision), source, adType);
  // The revenue stays a whole number of micros, millionths of the currency unit, while
  // AdmobAdImpression sends whole units. The two amounts differ by a factor of a million for the
  // same payment.
  Analytics::LogEvent("ad_revenue", {{"revenue", valueMicros},
                                     {"currency", std::string(currencyCode)},
                                     {"precision", std::string(precision)},
                                     {"video_source", ToAnalyticsValue(source)},
                                     {"ad_type", std::string(NameOf(adType))}});
  // Attribution gets the same amount in micros, separately from the event above.
  AdjustManager::SendAdMobAdRevenueEvent(valueMicros, currencyCode);
}

void AdAnalyticsEvents::AdmobAdImpression(std::int64_t valueMicros, std::string_view currencyCode,
                                          std::string_view adUnitId, std::string_view adapterName,
                                          std::string_view adSource, AdType adType) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AdmobAdImpression", valueMicros, std::string(currencyCode),
                            std::string(adUnitId), std::string(adapterName), std::string(adSource), adType);
  // Micros become currency units as a floating-point number: 12500 turns into 0.0125. The cast
  // comes before the division, and the divisor is a double too, so small amounts are not cut to
  // zero. The views are copied into strings because the event may be handled after the caller's
  // text is gone.
  Analytics::LogEvent("qv_ad_impression", {{"value", static_cast<double>(valueMicros) / 1'000'000.0},
                                           {"currency", std::string(currencyCode)},
                                           {"ad_source", std::string(adSource)},
                                           {"ad_unit_name", std::string(adUnitId)},
                                           {"ad_platform", std::string(adapterName)},
                                           {"ad_format", ToAnalyticsValue(adType)}});
}

}  // namespace isle
