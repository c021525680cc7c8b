#include "src/adsanalytics/firebase/firebase_analytics.h"

#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/firebase/firebase_app.h"

namespace isle {

void LumoFirebaseAnalytics::SetConsent(bool hasConsent) {
  if (!_app.IsAvailable()) return;
  sdk::AnalyticsSdk::Get()->SetConsent({hasConsent, hasConsent, hasConsent, hasConsent});
}

void LumoFirebaseAnalytics::SetAnalyticsEnabled(bool enabled) {
  if (!_app.IsAvailable()) {
    _isAnalyticsEnabled = false;
    return;
  }
  _isAnalyticsEnabled = enabled;
  sdk::AnalyticsSdk::Get()->SetAnalyticsCollectionEnabled(enabled);
}

}  // namespace isle
