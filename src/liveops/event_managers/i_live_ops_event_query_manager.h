// What the game asks of the running live events. Until live events exist, NoLiveOpsEventQueryManager
// answers as when none runs.
#pragma once

#include <cstdint>

#include "engine/base/decimal.h"

namespace isle {

class ILiveOpsEvent;
enum class BuildingType : std::int32_t;
enum class LiveOpsEventType : std::int32_t;

class ILiveOpsEventQueryManager {
 public:
  virtual ~ILiveOpsEventQueryManager() = default;

  // The multiplier of the running extra-experience event; 1 when none runs.
  virtual engine::Decimal GetXPMultiplier() const = 0;
  // The event in force of that type (an upgrade sale, extra experience), or none.
  virtual const ILiveOpsEvent* GetActiveEvent(LiveOpsEventType /*eventType*/) const { return nullptr; }
  // The sale in force on buildings of that kind, or none.
  virtual const ILiveOpsEvent* GetActiveBuildingSaleEvent(BuildingType /*buildingType*/) const { return nullptr; }
};

class NoLiveOpsEventQueryManager final : public ILiveOpsEventQueryManager {
 public:
  engine::Decimal GetXPMultiplier() const override { return engine::Decimal::One; }
};

}  // namespace isle
