// What a building asks of a warehouse. Until the game's warehouse exists, SlotlessBuildingWarehouseManager
// stands in: it has no slot, so no building can be moved into it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/flying_currencies_data.h"

namespace isle {

template <class TBuildingProperties>
class IBuildingWarehouseManager {
 public:
  virtual ~IBuildingWarehouseManager() = default;

  virtual std::int32_t VacantUnlockedSlots() const = 0;
  // No slot check: callers storing a building from an island check VacantUnlockedSlots first.
  virtual void SaveBuilding(const TBuildingProperties& properties, std::int32_t accessoryIndex, std::int32_t level,
                            bool newBuilding, BuildingObtainSource source,
                            const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) = 0;
};

template <class TBuildingProperties>
class SlotlessBuildingWarehouseManager final : public IBuildingWarehouseManager<TBuildingProperties> {
 public:
  std::int32_t VacantUnlockedSlots() const override { return 0; }
  void SaveBuilding(const TBuildingProperties& properties, std::int32_t /*accessoryIndex*/, std::int32_t /*level*/,
                    bool /*newBuilding*/, BuildingObtainSource /*source*/,
                    const std::optional<FlyingCurrenciesData>& /*flyingCurrenciesData*/) override {
    engine::Log::ErrorFormat("There is no warehouse to keep {0}.", properties.BaseKey());
  }
};

}  // namespace isle
