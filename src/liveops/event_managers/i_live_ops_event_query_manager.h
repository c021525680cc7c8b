// What the game asks of the running live events. Until live events exist, NoLiveOpsEventQueryManager
// answers as when none runs.
#pragma once

#include "engine/base/decimal.h"

namespace isle {

class ILiveOpsEventQueryManager {
 public:
  virtual ~ILiveOpsEventQueryManager() = default;

  // The multiplier of the running extra-experience event; 1 when none runs.
  virtual engine::Decimal GetXPMultiplier() const = 0;
};

class NoLiveOpsEventQueryManager final : public ILiveOpsEventQueryManager {
 public:
  engine::Decimal GetXPMultiplier() const override { return engine::Decimal::One; }
};

}  // namespace isle
