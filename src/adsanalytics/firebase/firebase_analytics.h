// The platform analytics as the game reaches it: consent, events, the user id, user properties and
// the collection switch. Every call does nothing while the cloud services have not started.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace isle {

class IFirebaseApp;

// An event's parameters in the order the facade built them, each value in its text form.
using FirebaseParameters = std::vector<std::pair<std::string, std::string>>;

class IFirebaseAnalytics {
 public:
  virtual ~IFirebaseAnalytics() = default;
  virtual bool IsAnalyticsEnabled() const = 0;
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void LogEvent(std::string_view eventName, FirebaseParameters parameters) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetAnalyticsEnabled(bool enabled) = 0;
};

class LumoFirebaseAnalytics final : public IFirebaseAnalytics {
 public:
  explicit LumoFirebaseAnalytics(const IFirebaseApp& app) : _app(app) {}

  bool IsAnalyticsEnabled() const override { return _isAnalyticsEnabled; }
  // Every purpose granted or denied together.
  void SetConsent(bool hasConsent) override;
  void LogEvent(std::string_view eventName, FirebaseParameters parameters) override;
  void SetUserId(std::string_view userId) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  // Without the services only turns the flag off.
  void SetAnalyticsEnabled(bool enabled) override;

 private:
  const IFirebaseApp& _app;
  bool _isAnalyticsEnabled = false;
};

}  // namespace isle
