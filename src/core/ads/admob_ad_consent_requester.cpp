/*
 * Asks the consent platform for current information, remembers whether the latest answer was a
 * success, and shows the platform's forms on request. Update carries the main flow: the answer
 * hops to the main thread, sets the flag that HasConsent and CanManageConsent depend on, tells the
 * caller and, after a failure, plans another try. RequestConsent runs an update before it shows a
 * form, while ManageConsent opens the privacy form straight away.
 */
#include "src/core/ads/admob_ad_consent_requester.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/foundations/packages/routines/routine_runner.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

namespace {
const DebugUtility kLog{"AdMobAdConsentRequester"};
}  // namespace

namespace {
// The retries outlive every scene change.
std::unique_ptr<Routines::RoutineRunner> LastingRunner(const char* name) {
  engine::GameObject* host = engine::GameObject::Create(name);
  engine::DontDestroyOnLoad(host);
  return Routines::RoutineRunner::CreateRuntime(*host);
}
}  // namespace

AdMobAdConsentRequester::AdMobAdConsentRequester() : _runner(LastingRunner("AdMobAdConsentRequester")) {}

AdMobAdConsentRequester::~AdMobAdConsentRequester() {
  // Cancelled first, so that answers and retries still on their way find their guard dead and
  // leave the members alone.
  _lifetime.Cancel();
  _runner->Release();
}

bool AdMobAdConsentRequester::HasConsent() const {
  // The flag is tested first, so the platform is not asked before an update has succeeded.
  return _hasUpdatedSuccessfully && sdk::AdConsentSdk::Get()->CanRequestAds();
}

bool AdMobAdConsentRequester::CanManageConsent() const {
  return _hasUpdatedSuccessfully && sdk::AdConsentSdk::Get()->IsConsentFormAvailable();
}

void AdMobAdConsentRequester::Update(UpdateCallback callback) {
  // The platform may answer on its own thread: only the answer is taken there, the rest waits for
  // the main thread.
  sdk::AdConsentSdk::Get()->RequestConsentInfoUpdate(
      false, [this, guard = _lifetime.guard(), callback = std::move(callback)](std::optional<sdk::FormError> error) {
        MainThreadDispatcher::InvokeOnMainThread([this, guard, callback, error = std::move(error)] {
          // The requester may be gone by the time the main thread gets here; the caller's callback
          // is then dropped without a call.
          if (!guard) return;
          // Each answer overwrites the flag, so a later failed update takes consent away again
          // until the next success.
          _hasUpdatedSuccessfully = !error;
          TryLogFormError("Update", error);
          if (callback) callback(_hasUpdatedSuccessfully);
          if (!_hasUpdatedSuccessfully) ScheduleRetry();
        });
      });
}

void AdMobAdConsentRequester::ScheduleRetry() {
  // Failures that arrive while a retry is waiting share it, so the delay grows once per retry and
  // not once per failure.
  if (_retryScheduled) return;
  _retryScheduled = true;
  kLog.LogWarning("Retrying UpdateConsentInformation after " + std::to_string(static_cast<int>(_retryDelaySeconds)) +
                  " seconds");
  // Read before the field is raised: the first failure waits 30 while the field already becomes
  // max(60, 300) = 300.
  const float delay = _retryDelaySeconds;
  // Waits grow without end: 30 s, 300 s, then doubling.
  _retryDelaySeconds = std::max(_retryDelaySeconds * 2, LongRetryDelaySeconds);
  _runner->Invoke(Routines::Action(std::function<void()>(_lifetime.Bind([this] {
                    // Cleared before the update, or a retry that fails could not plan the next
                    // one.
                    _retryScheduled = false;
                    Update(nullptr);
                  }))),
                  delay, true);
}

void AdMobAdConsentRequester::RequestConsent(ConsentCallback callback) {
  // Capturing this needs no guard here, because Update calls back only after checking its own.
  Update([this, callback = std::move(callback)](bool updated) {
    if (!updated) {
      if (callback) callback(false);
      return;
    }
    try {
      sdk::AdConsentSdk::Get()->LoadAndShowConsentFormIfRequired(
          [this, guard = _lifetime.guard(), callback](std::optional<sdk::FormError> error) {
            MainThreadDispatcher::InvokeOnMainThread([this, guard, callback, error = std::move(error)] {
              if (guard) OnFormDismissed("RequestConsentIfRequired", error, callback);
            });
          });
    } catch (const std::exception& error) {
      kLog.LogError(std::string("'LoadAndShowConsentFormIfRequired' threw an exception:\n") + error.what());
      // The form's handler took a copy of the callback, so it can still be called here.
      if (callback) callback(false);
    }
  });
}

void AdMobAdConsentRequester::ManageConsent(ConsentCallback callback) {
  try {
    sdk::AdConsentSdk::Get()->ShowPrivacyOptionsForm(
        [this, guard = _lifetime.guard(), callback = std::move(callback)](std::optional<sdk::FormError> error) {
          MainThreadDispatcher::InvokeOnMainThread([this, guard, callback, error = std::move(error)] {
            if (guard) OnFormDismissed("ShowPrivacyOptionsForm", error, callback);
          });
        });
  } catch (const std::exception& error) {
    kLog.LogError(std::string("'ShowPrivacyOptionsForm' threw an exception:\n") + error.what());
    if (callback) callback(false);
  }
}

void AdMobAdConsentRequester::OnFormDismissed(std::string_view context, const std::optional<sdk::FormError>& error,
                                              const ConsentCallback& callback) {
  TryLogFormError(context, error);
  // True means that the form ended without an error, not that the player agreed.
  if (callback) callback(!error);
}

void AdMobAdConsentRequester::TryLogFormError(std::string_view context, const std::optional<sdk::FormError>& error) {
  if (!error) return;
  const std::string message = "'" + std::string(context) + "' failed with error code " + std::to_string(error->code) +
                              ": " + error->message;
  if (error->code == sdk::LocalAdConsentSdk::NetworkErrorCode || error->code == sdk::LocalAdConsentSdk::TimeoutCode) {
    kLog.LogWarning(message);
  } else {
    kLog.LogError(message);
  }
}

}  // namespace isle
