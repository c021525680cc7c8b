// Every counted view and click of a cross-promotion ad, mirrored as an event of the maker's own
// analytics service.
#pragma once

#include <string_view>

#include "src/adsanalytics/analytics/analytics_value.h"

namespace isle::CrossPromotion {

class Ad;

class CrossPromoAnalytics {
 public:
  static void AdViewed(const Ad& ad);
  static void AdClicked(const Ad& ad);
  static void LogEvent(std::string_view name, const AnalyticsParameters& parameters);
};

}  // namespace isle::CrossPromotion
