// The islands' warehouse builder, a class of its own so that its owner can name it ahead.
#pragma once

#include "src/builder/warehouse_builder/building_warehouse_builder.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"

namespace isle {

class IslandBuildingWarehouseBuilder final : public BuildingWarehouseBuilder<BuildingWarehouseManager> {
 public:
  using Base = BuildingWarehouseBuilder<isle::BuildingWarehouseManager>;
  using Base::Base;
};

}  // namespace isle
