// The player's consent to personalised advertising, as the ad pool reads it. The consent flow that
// asks the player installs its requester here; until then a requester that grants consent stands in.
#pragma once

#include <memory>

#include "engine/base/event.h"

namespace isle {

class IAdConsentRequester {
 public:
  virtual ~IAdConsentRequester() = default;
  virtual bool HasConsent() const = 0;
};

class AdConsentRequesterDummy final : public IAdConsentRequester {
 public:
  bool HasConsent() const override { return true; }
};

class AdConsentManager {
 public:
  static bool HasConsent();
  // Null goes back to the stand-in; raises ConsentChangedEvent with the new answer.
  static void SetRequester(std::shared_ptr<IAdConsentRequester> requester);
  // Raises ConsentChangedEvent with the current answer, after the requester's answer changed.
  static void NotifyConsentChanged();

  static engine::Event<bool>& ConsentChangedEvent();
};

}  // namespace isle
