// The builder's request for a building of an event's warehouse, the event counterpart of the
// islands' stored-building request: the building leaves the event's warehouse only once it stands
// on the event's island, so a cancelled placement leaves it stored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/warehouse_builder/building_warehouse_builder.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"

namespace isle {

class BuildingBuilderRequestProcessor;

using EventIslandBuildingWarehouseBuilder = BuildingWarehouseBuilder<EventIslandBuildingWarehouseManager>;

class EventIslandStoredBuildingBuilderRequest final : public BuildingBuilderRequest {
 public:
  using WarehouseRequest = WarehouseBuildingBuilderRequest<EventIslandBuildingWarehouseManager>;

  explicit EventIslandStoredBuildingBuilderRequest(WarehouseRequest warehouseRequest);

  // What an event's warehouse builder hands its requests to: the game's building builder, which
  // places on the island shown, the event's.
  static EventIslandBuildingWarehouseBuilder::RequestProcessor ProcessedBy(BuildingBuilderRequestProcessor& processor);

  const WarehouseRequest& GetWarehouseRequest() const { return _warehouseRequest; }

  std::shared_ptr<const IBuildingImageData> BuildingImageData() const override { return _buildingImageData; }
  isle::BuildingSource BuildingSource() const override { return _warehouseRequest.BuildingSource(); }
  isle::BuildingObtainSource BuildingObtainSource() const override { return _warehouseRequest.BuildingObtainSource(); }
  bool IsNewBuilding() const override { return _warehouseRequest.IsNewBuilding(); }
  std::optional<std::int32_t> AmountRemaining() const override { return _warehouseRequest.AmountRemaining(); }
  bool TryCreateNextRequest(std::shared_ptr<BuildingBuilderRequest>& buildingBuilderRequest) const override;
  void OnBuildingBuilt(IIslandBuilding& building) override;

 private:
  WarehouseRequest _warehouseRequest;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
};

}  // namespace isle
