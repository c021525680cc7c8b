// Live events whose experience multiplier a test sets; 1 as when no event runs.
#pragma once

#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"

namespace isle::testing {

class FixedLiveOps final : public ILiveOpsEventQueryManager {
 public:
  engine::Decimal GetXPMultiplier() const override { return xpMultiplier; }

  engine::Decimal xpMultiplier = engine::Decimal::One;
};

}  // namespace isle::testing
