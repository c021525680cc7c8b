// The platform analytics' consent and collection switch. Events, properties and the user id go
// through the analytics facades, which ask the platform itself whether it runs.
#pragma once

namespace isle {

class IFirebaseApp;

class IFirebaseAnalytics {
 public:
  virtual ~IFirebaseAnalytics() = default;
  virtual bool IsAnalyticsEnabled() const = 0;
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void SetAnalyticsEnabled(bool enabled) = 0;
};

class LumoFirebaseAnalytics final : public IFirebaseAnalytics {
 public:
  explicit LumoFirebaseAnalytics(const IFirebaseApp& app) : _app(app) {}

  bool IsAnalyticsEnabled() const override { return _isAnalyticsEnabled; }
  // Every purpose granted or denied together.
  void SetConsent(bool hasConsent) override;
  // Without the services only turns the flag off.
  void SetAnalyticsEnabled(bool enabled) override;

 private:
  const IFirebaseApp& _app;
  bool _isAnalyticsEnabled = false;
};

}  // namespace isle
