// A clock for save tests that stands still until a test moves it.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "src/storage/storage_library/storage.h"

namespace isle::testing {

struct SteppedClock {
  engine::DateTime now{2024, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc};

  StorageClock AsClock() {
    return [this] { return now; };
  }
  void AddHours(double hours) { now = now.AddHours(hours); }
  void AddDays(double days) { now = now.AddDays(days); }
};

}  // namespace isle::testing
