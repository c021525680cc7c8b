// A rectangle kept inside the screen's safe area. What other views read of it: how far each edge
// of the safe area lies inside the screen edge, less the rectangle's own margin for that edge
// (canvas units, 0 where it does not adjust or the difference is not positive), as of the last time
// it applied the safe area.
#pragma once

#include "engine/core/component.h"

namespace isle {

struct SafeAreaMargins {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class SafeAreaRect : public engine::Component {
 public:
  SafeAreaMargins AdjustedSafeAreaMargins() const { return _adjustedMargins; }
  // Recorded by the rectangle each time it applies the safe area.
  void SetAdjustedSafeAreaMargins(SafeAreaMargins margins) { _adjustedMargins = margins; }

 private:
  SafeAreaMargins _adjustedMargins;
};

}  // namespace isle
