// The pace at which citizens move into and out of houses and jobs: one step after a second of game
// time, then one after every uniformly random 1 to 3 seconds.
#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace isle {

class Timing;

// timing outlives the routine.
engine::Routine CitizenRoutine(const Timing& timing, std::function<void()> step);

}  // namespace isle
