// The analytics client's entry point. Every operation but Initialize, IsAvailable, Enabled and
// Release does nothing until the client is initialised. LogEvent may be called from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "src/adsanalytics/analytics/analytics_value.h"
#include "src/adsanalytics/analytics/quenby/analytics.h"
#include "src/adsanalytics/analytics/quenby/quenby_adjust_data.h"
#include "src/adsanalytics/analytics/quenby/quenby_user_property_type.h"

namespace isle {

class QuenbyAnalytics {
 public:
  static bool IsAvailable();
  static bool Enabled() { return true; }
  // From the settings asset, with the file under the persistent data folder and the trusted clock.
  // A second call builds nothing.
  static void Initialize();
  // With the given dependencies instead (tests, tools).
  static void Initialize(quenby::Analytics::Dependencies dependencies);
  static void Release();

  static void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
  static void TrySendFirstOpen();
  static void TrySendConsent(bool hasConsent, engine::DateTime timestamp);
  static void SetAdjustCampaignUserProperties(const QuenbyAdjustData& data);
  static void SetUserProperty(QuenbyUserPropertyType type, std::string_view key, const AnalyticsValue& value);
  static void RemoveUserProperty(QuenbyUserPropertyType type, std::string_view key);

  // The core while initialised, else null.
  static quenby::Analytics* Instance();
};

}  // namespace isle
