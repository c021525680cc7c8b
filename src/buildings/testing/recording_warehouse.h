// A warehouse with as many vacant slots as a test gives it, recording what was stored.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/properties/building_properties.h"

namespace isle::testing {

// Stands in for the real storage: a test sets vacantSlots, runs the code, then reads stored in the
// order of the calls.
class RecordingWarehouse final : public IBuildingWarehouseManager<BuildingProperties> {
 public:
  struct Stored {
    // Not owned: it points at the caller's definition, which must outlive this record.
    const BuildingProperties* Properties;
    std::int32_t AccessoryIndex;
    std::int32_t Level;
    bool NewBuilding;
    BuildingObtainSource Source;
  };

  std::int32_t VacantUnlockedSlots() const override { return vacantSlots; }
  void SaveBuilding(const BuildingProperties& properties, std::int32_t accessoryIndex, std::int32_t level,
                    bool newBuilding, BuildingObtainSource source,
                    const std::optional<FlyingCurrenciesData>& /*flyingCurrenciesData*/) override {
    stored.push_back({&properties, accessoryIndex, level, newBuilding, source});
    // Only a building that is not new takes a slot: from 2 vacant slots, storing one new and one
    // existing building leaves 1.
    if (!newBuilding) --vacantSlots;
  }

  std::int32_t vacantSlots = 0;
  std::vector<Stored> stored;
};

}  // namespace isle::testing
