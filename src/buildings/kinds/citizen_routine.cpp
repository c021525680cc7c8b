/*
 * Runs a callback without end on game time; the callback lives in the coroutine by value, while
 * timing is held by reference.
 */
#include "src/buildings/kinds/citizen_routine.h"

#include <utility>

#include "engine/base/random.h"
#include "src/foundations/timing/timing_waits.h"

namespace isle {

engine::Routine CitizenRoutine(const Timing& timing, std::function<void()> step) {
  co_yield WaitForGameTimeSeconds(timing, 1.0);
  while (true) {
    step();
    co_yield WaitForGameTimeSeconds(timing, static_cast<double>(engine::Random::Range(1.0f, 3.0f)));
  }
}

}  // namespace isle
