// The consent asked for before anything of the game loads: the terms, then the tracking permission,
// then ad consent (whose form is shown only to a player who allowed tracking).
#pragma once

#include "engine/core/routine.h"

namespace isle {

class ConsentManager {
 public:
  static engine::Routine RequestConsentRoutine();
};

}  // namespace isle
