/*
 * Passes consent, events, ids and properties on to the platform's analytics SDK, asking the app
 * object before each SDK call whether the services run. Nothing is queued, so a call made before
 * the start is lost. The collection flag is the one piece of state kept here.
 */
#include "src/adsanalytics/firebase/firebase_analytics.h"

#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/firebase/firebase_app.h"

namespace isle {

void LumoFirebaseAnalytics::SetConsent(bool hasConsent) {
  if (!_app.IsAvailable()) return;
  sdk::AnalyticsSdk::Get()->SetConsent({hasConsent, hasConsent, hasConsent, hasConsent});
}

void LumoFirebaseAnalytics::LogEvent(std::string_view eventName, FirebaseParameters parameters) {
  if (!_app.IsAvailable()) return;
  sdk::AnalyticsSdk::Get()->LogEvent({std::string(eventName), std::move(parameters)});
}

void LumoFirebaseAnalytics::SetUserId(std::string_view userId) {
  if (_app.IsAvailable()) sdk::AnalyticsSdk::Get()->SetUserId(userId);
}

void LumoFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (_app.IsAvailable()) sdk::AnalyticsSdk::Get()->SetUserProperty(name, value);
}

void LumoFirebaseAnalytics::SetAnalyticsEnabled(bool enabled) {
  if (!_app.IsAvailable()) {
    // A request to enable also ends with false, since the SDK was not told.
    _isAnalyticsEnabled = false;
    return;
  }
  _isAnalyticsEnabled = enabled;
  sdk::AnalyticsSdk::Get()->SetAnalyticsCollectionEnabled(enabled);
}

}  // namespace isle
