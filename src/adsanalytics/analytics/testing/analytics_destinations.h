// Both analytics destinations recorded for one test: the platform analytics as the recording SDK
// behind the started cloud services (the test's loop must exist first), and the game's own client
// without a runner, so its queue keeps every event for the test to read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"

namespace isle::testing {

class AnalyticsDestinations {
 public:
  AnalyticsDestinations() {
    sdk::AnalyticsSdk::Set(platform);
    UserProperties::ResetForTests();
    quenby::Analytics::Dependencies dependencies;
    dependencies.filePath = folder / "QuenbyAnalytics.dat";
    dependencies.settings = {.TablePrefix = "isletown", .EndPoint = "http://127.0.0.1:9/"};
    // A clock that stands still: with a loop the client runs its engagement timer, and no engagement
    // time passes, so the queue holds only what the test logs.
    dependencies.utcNow = [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); };
    QuenbyAnalytics::Release();
    QuenbyAnalytics::Initialize(std::move(dependencies));
  }
  ~AnalyticsDestinations() {
    QuenbyAnalytics::Release();
    UserProperties::ResetForTests();
    sdk::AnalyticsSdk::Set(nullptr);
  }
  AnalyticsDestinations(const AnalyticsDestinations&) = delete;
  AnalyticsDestinations& operator=(const AnalyticsDestinations&) = delete;

  std::vector<std::string> PlatformNames() const {
    std::vector<std::string> names;
    for (const auto& event : platform->Events()) names.push_back(event.name);
    return names;
  }
  std::vector<quenby::StoredEvent> QuenbyEvents() const { return QuenbyAnalytics::Instance()->Queue().PendingEvents(); }
  std::vector<std::string> QuenbyNames() const {
    std::vector<std::string> names;
    for (const auto& event : QuenbyEvents()) names.push_back(event.EventName);
    return names;
  }
  quenby::StoredValues QuenbyUserProperties() const {
    return QuenbyAnalytics::Instance()->UserProperties().GetPropertiesCopy(QuenbyUserPropertyType::User);
  }

  engine::testing::TempFolder folder;
  std::shared_ptr<sdk::RecordingAnalyticsSdk> platform = std::make_shared<sdk::RecordingAnalyticsSdk>();

 private:
  StartedCloudServices _cloud;
};

}  // namespace isle::testing
