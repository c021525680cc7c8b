// The scene's way to the running game's Timing: views ask it for this frame's delta on a clock.
#pragma once

#include "src/foundations/geometry/singleton_component.h"
#include "src/foundations/timing/delta_time_type.h"

namespace isle {

class Timing;

class TimingView : public SingletonComponent<TimingView> {
 public:
  void Initialize(Timing& timing) { _timing = &timing; }
  // Before Initialize, the engine's unscaled delta.
  float GetDeltaTime(DeltaTimeType type) const;

 private:
  Timing* _timing = nullptr;
};

}  // namespace isle
