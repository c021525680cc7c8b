// The platform analytics SDK: events with parameters, user properties and the user id. The game reaches
// it only through its cloud-services wrapper, which knows whether the services started.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/instance.h"
#include "sdk/recorded_calls.h"

namespace sdk {

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// What the player allows the platform to keep and use, per purpose.
struct AnalyticsConsent {
  bool adStorage = false;
  bool analyticsStorage = false;
  bool adUserData = false;
  bool adPersonalization = false;
  friend bool operator==(const AnalyticsConsent&, const AnalyticsConsent&) = default;
};

class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;
  virtual void LogEvent(AnalyticsEvent event) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetConsent(AnalyticsConsent /*consent*/) {}
  virtual void SetAnalyticsCollectionEnabled(bool /*enabled*/) {}
};

// Keeps what it was told, as a local stand-in for the platform's analytics.
class RecordingAnalyticsSdk : public IAnalyticsSdk {
 public:
  void LogEvent(AnalyticsEvent event) override { _events.Add(std::move(event)); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    _userPropertyCalls.Add({std::string(name), std::string(value)});
  }
  void SetUserId(std::string_view userId) override { _userIds.Add(std::string(userId)); }
  void SetConsent(AnalyticsConsent consent) override { _consents.Add(consent); }
  void SetAnalyticsCollectionEnabled(bool enabled) override { _collectionEnabled.Add(enabled); }

  std::vector<AnalyticsEvent> Events() const { return _events.All(); }
  std::vector<AnalyticsConsent> Consents() const { return _consents.All(); }
  std::vector<bool> CollectionEnabledCalls() const { return _collectionEnabled.All(); }
  std::vector<std::pair<std::string, std::string>> UserPropertyCalls() const { return _userPropertyCalls.All(); }
  std::vector<std::string> UserIds() const { return _userIds.All(); }

 private:
  RecordedCalls<AnalyticsEvent> _events;
  RecordedCalls<std::pair<std::string, std::string>> _userPropertyCalls;
  RecordedCalls<std::string> _userIds;
  RecordedCalls<AnalyticsConsent> _consents;
  RecordedCalls<bool> _collectionEnabled;
};

using AnalyticsSdk = Instance<IAnalyticsSdk, RecordingAnalyticsSdk>;

}  // namespace sdk
