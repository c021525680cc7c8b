// The ad network's consent platform behind AdConsentManager: the consent information is brought up to
// date once per run (retried with a growing wait while it fails) and the platform's form is shown
// when it wants one. Until an update has succeeded in this run there is neither consent nor a way to
// manage it, whatever the platform stored earlier.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/lifetime.h"
#include "sdk/consent/ad_consent_sdk.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/foundations/packages/debug_utility.h"

namespace isle {

namespace Routines {
class RoutineRunner;
}

class AdMobAdConsentRequester final : public IAdConsentRequester {
 public:
  static constexpr float FirstRetryDelaySeconds = 30;
  static constexpr float LongRetryDelaySeconds = 300;

  AdMobAdConsentRequester();
  ~AdMobAdConsentRequester() override;
  AdMobAdConsentRequester(const AdMobAdConsentRequester&) = delete;
  AdMobAdConsentRequester& operator=(const AdMobAdConsentRequester&) = delete;

  bool HasConsent() const override;
  bool CanManageConsent() const override;
  void UpdateConsentInformation() override { Update(nullptr); }
  void RequestConsent(ConsentCallback callback) override;
  void ManageConsent(ConsentCallback callback) override;

  float RetryDelaySeconds() const { return _retryDelaySeconds; }
  bool IsRetryScheduled() const { return _retryScheduled; }

  // Logs nothing without an error; codes 2 and 4 (network, time-out) are warnings, others errors.
  static void TryLogFormError(std::string_view context, const std::optional<sdk::FormError>& error);

 private:
  using UpdateCallback = std::function<void(bool success)>;
  void Update(UpdateCallback callback);
  void ScheduleRetry();
  void OnFormDismissed(std::string_view context, const std::optional<sdk::FormError>& error,
                       const ConsentCallback& callback);

  bool _hasUpdatedSuccessfully = false;
  float _retryDelaySeconds = FirstRetryDelaySeconds;
  bool _retryScheduled = false;
  std::unique_ptr<Routines::RoutineRunner> _runner;
  engine::Lifetime _lifetime;
};

}  // namespace isle
