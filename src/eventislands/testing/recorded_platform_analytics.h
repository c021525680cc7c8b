// The platform's analytics recorded with their values for one test, behind the cloud services started
// in the test's loop, read back by event name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"

namespace isle::testing {

class RecordedPlatformAnalytics {
 public:
  RecordedPlatformAnalytics() { sdk::AnalyticsSdk::Set(_platform); }
  ~RecordedPlatformAnalytics() { sdk::AnalyticsSdk::Set(nullptr); }
  RecordedPlatformAnalytics(const RecordedPlatformAnalytics&) = delete;
  RecordedPlatformAnalytics& operator=(const RecordedPlatformAnalytics&) = delete;

  // The events of the name, oldest first.
  std::vector<sdk::AnalyticsEvent> Reports(std::string_view name) const {
    std::vector<sdk::AnalyticsEvent> found;
    for (const sdk::AnalyticsEvent& event : _platform->Events()) {
      if (event.name == name) found.push_back(event);
    }
    return found;
  }
  // A value as sent; a failure when the event has none of the key.
  static std::string Value(const sdk::AnalyticsEvent& event, std::string_view key) {
    for (const auto& [name, value] : event.parameters) {
      if (name == key) return value;
    }
    ADD_FAILURE() << event.name << " has no " << key;
    return {};
  }

 private:
  std::shared_ptr<sdk::RecordingAnalyticsSdk> _platform = std::make_shared<sdk::RecordingAnalyticsSdk>();
  StartedCloudServices _cloud;
};

}  // namespace isle::testing
