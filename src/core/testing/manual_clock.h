// A trusted clock that a test sets and moves by hand.
#pragma once

#include <functional>

#include "engine/base/date_time.h"

namespace isle::testing {

struct ManualClock {
  engine::DateTime now{2024, 5, 1, 15, 0, 0, engine::DateTimeKind::Utc};

  std::function<engine::DateTime()> Source() {
    return [this] { return now; };
  }
};

}  // namespace isle::testing
