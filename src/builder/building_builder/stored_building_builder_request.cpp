#include "src/builder/building_builder/stored_building_builder_request.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/buildings/building/building.h"
#include "src/grid/island/i_island_building.h"

namespace isle {

namespace {

// The warehouse counts construction time in fractional seconds, the builder in whole ones; a part
// second still has to be waited for.
std::int32_t WholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  const double whole = std::ceil(seconds);
  if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace

StoredBuildingBuilderRequest::StoredBuildingBuilderRequest(WarehouseRequest warehouseRequest)
    : BuildingBuilderRequest(warehouseRequest.BuildingProperties(), warehouseRequest.Price(),
                             WholeSeconds(warehouseRequest.DurationSeconds())),
      _warehouseRequest(std::move(warehouseRequest)),
      // The picture's data belongs to the stored building, which this keeps alive.
      _buildingImageData(_warehouseRequest.StoredBuilding(),
                         &_warehouseRequest.StoredBuilding()->BuildingImageData()) {}

IslandBuildingWarehouseBuilder::RequestProcessor StoredBuildingBuilderRequest::ProcessedBy(
    BuildingBuilderRequestProcessor& processor) {
  return [&processor](const WarehouseRequest& request) {
    processor.RequestBuildingBuilder(std::make_shared<StoredBuildingBuilderRequest>(request));
  };
}

bool StoredBuildingBuilderRequest::TryCreateNextRequest(
    std::shared_ptr<BuildingBuilderRequest>& buildingBuilderRequest) const {
  std::optional<WarehouseRequest> next = _warehouseRequest.TryCreateNextRequest();
  if (!next.has_value()) {
    buildingBuilderRequest = nullptr;
    return false;
  }
  buildingBuilderRequest = std::make_shared<StoredBuildingBuilderRequest>(std::move(*next));
  return true;
}

void StoredBuildingBuilderRequest::OnBuildingBuilt(IIslandBuilding& building) {
  auto* placed = dynamic_cast<isle::Building*>(&building);
  if (placed == nullptr) {
    // Kept in the warehouse rather than lost: the island placed something that cannot take its level.
    engine::Log::ErrorFormat("{0} was placed from the warehouse as a grid object that is no building.",
                             _warehouseRequest.StoredBuilding()->Name());
    return;
  }
  _warehouseRequest.OnBuildingBuilt(*placed);
}

}  // namespace isle
