/*
 * Passes a view's question to the Timing it was given, which it does not own.
 */
#include "src/foundations/timing/timing_view.h"

#include "engine/core/time.h"
#include "src/foundations/timing/timing.h"

namespace isle {

float TimingView::GetDeltaTime(DeltaTimeType type) const {
  return _timing != nullptr ? _timing->GetDeltaTime(type) : engine::Time::unscaledDeltaTime();
}

}  // namespace isle
