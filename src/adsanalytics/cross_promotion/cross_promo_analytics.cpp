/*
 * Passes a view or click first to RecordedAnalytics and then, as a named event, to
 * QuenbyAnalytics.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_analytics.h"

#include <string>

#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"

namespace isle::CrossPromotion {

namespace {
// Views and clicks carry the same two parameters, so the two events of one ad can be matched by id
// and type.
AnalyticsParameters AdParameters(const Ad& ad) {
  return {{"ad_id", static_cast<std::int64_t>(ad.Id)}, {"ad_type", std::string(AdTypeName(ad.Type))}};
}
}  // namespace

void CrossPromoAnalytics::AdViewed(const Ad& ad) {
  RecordedAnalytics::Record("CrossPromoAnalytics.AdViewed", ad.Id, AdTypeName(ad.Type));
  LogEvent("ad_impression", AdParameters(ad));
}

void CrossPromoAnalytics::AdClicked(const Ad& ad) {
  RecordedAnalytics::Record("CrossPromoAnalytics.AdClicked", ad.Id, AdTypeName(ad.Type));
  LogEvent("ad_click", AdParameters(ad));
}

// The one way out to the service; events logged through it directly are not recorded by
// RecordedAnalytics.
void CrossPromoAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  QuenbyAnalytics::LogEvent(name, parameters);
}

}  // namespace isle::CrossPromotion
