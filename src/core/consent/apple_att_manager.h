// The platform's tracking permission as the consent flow reads it: where the rule does not apply
// there is nothing to ask and tracking counts as allowed.
#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace isle {

class AppleATTManager {
 public:
  static bool HasConsent();
  static bool ShouldAskPermission();
  // Asks when not allowed yet and the player has not answered; the callback runs once either way.
  static void RequestConsentIfRequired(std::function<void()> callback);
  static engine::Routine RequestATTIfRequiredRoutine();
};

}  // namespace isle
