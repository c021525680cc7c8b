// The player's consent to advertising, as the ad pool and the platform analytics read it. The
// application installs the ad network's consent requester for the run; until one is installed, and
// outside a run, a requester that grants consent stands in (model tests run without the consent
// platform).
#pragma once

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/core/routine.h"

namespace isle {

class PopupManager;

using ConsentCallback = std::function<void(bool success)>;

class IAdConsentRequester {
 public:
  virtual ~IAdConsentRequester() = default;
  virtual bool HasConsent() const = 0;
  virtual bool CanManageConsent() const = 0;
  virtual void UpdateConsentInformation() = 0;
  // Answers exactly once, on the main thread.
  virtual void RequestConsent(ConsentCallback callback) = 0;
  virtual void ManageConsent(ConsentCallback callback) = 0;
};

class AdConsentRequesterDummy : public IAdConsentRequester {
 public:
  bool HasConsent() const override { return true; }
  bool CanManageConsent() const override { return false; }
  void UpdateConsentInformation() override {}
  void RequestConsent(ConsentCallback callback) override {
    if (callback) callback(true);
  }
  void ManageConsent(ConsentCallback callback) override {
    if (callback) callback(false);
  }
};

class AdConsentManager {
 public:
  static bool HasConsent();
  static bool CanManageConsent();
  static void UpdateConsentInformation();
  // Answers the callback (may be empty), then raises ConsentChangedEvent with the current answer.
  static void RequestConsent(ConsentCallback callback);
  static engine::Routine RequestConsentRoutine();
  // Answers false at once, raising nothing, while consent cannot be managed.
  static void ManageConsent(ConsentCallback callback);
  // The settings' entry: on failure the player is told in the active popup sequence.
  static void ManageConsent(PopupManager& popupManager);

  // Null goes back to the stand-in; raises ConsentChangedEvent with the new answer. The application
  // sets its requester once the loop runs and clears it before the loop ends.
  static void SetRequester(std::shared_ptr<IAdConsentRequester> requester);
  // The application's requester goes before the loop ends, telling nobody: the game is ending.
  static void ReleaseRequester();
  // Raises ConsentChangedEvent with the current answer, after the requester's answer changed.
  static void NotifyConsentChanged();

  // The run's event: listening needs the loop. A listener may be removed at any time, also after the
  // run has ended (its event went with the run).
  static engine::Event<bool>& ConsentChangedEvent();
  static void RemoveConsentListener(engine::EventHandle handle);
};

}  // namespace isle
