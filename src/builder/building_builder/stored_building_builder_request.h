// The builder's request for a building kept in the islands' warehouse. It carries the warehouse's
// own request into the builder, so that the building leaves the warehouse only once it stands: a
// cancelled placement leaves it stored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/warehouse_builder/island_building_warehouse_builder.h"

namespace isle {

class BuildingBuilderRequestProcessor;

class StoredBuildingBuilderRequest final : public BuildingBuilderRequest {
 public:
  using WarehouseRequest = WarehouseBuildingBuilderRequest<BuildingWarehouseManager>;

  explicit StoredBuildingBuilderRequest(WarehouseRequest warehouseRequest);

  // What the warehouse builder hands its requests to: the game's building builder.
  static IslandBuildingWarehouseBuilder::RequestProcessor ProcessedBy(BuildingBuilderRequestProcessor& processor);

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
