/*
 * Carries a stored building from an event's warehouse builder to the game's building builder and
 * reports the placement back. The function from ProcessedBy wraps a warehouse request and hands it
 * to the processor; after that, questions about a next copy and the news of a finished placement
 * are forwarded to the wrapped request. The warehouse request therefore stays the one source of
 * what is left.
 */
#include "src/eventislands/island/event_island_stored_building_builder_request.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/grid/island/i_island_building.h"

namespace isle {

namespace {

// The builder counts whole seconds; a part second still has to be waited for.
std::int32_t WholeSeconds(double seconds) {
  // Written as a negation so that NaN ends here too: 0, -3 and NaN all give 0.
  if (!(seconds > 0)) return 0;
  const double whole = std::ceil(seconds);
  // Tested before the cast, because converting a double outside the integer's range is undefined.
  // 2.1 becomes 3, while 1e12 stops at the largest 32-bit value.
  if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace

// The base reads the parameter before it is moved from, and the picture is taken from the member
// afterwards. That needs _warehouseRequest to stay declared ahead of _buildingImageData.
EventIslandStoredBuildingBuilderRequest::EventIslandStoredBuildingBuilderRequest(WarehouseRequest warehouseRequest)
    : BuildingBuilderRequest(warehouseRequest.BuildingProperties(), warehouseRequest.Price(),
                             WholeSeconds(warehouseRequest.DurationSeconds())),
      _warehouseRequest(std::move(warehouseRequest)),
      // The picture's data belongs to the stored building, which this keeps alive.
      _buildingImageData(_warehouseRequest.StoredBuilding(),
                         &_warehouseRequest.StoredBuilding()->BuildingImageData()) {}

// The returned function holds the processor by reference, so it must not be called after the
// processor is gone.
EventIslandBuildingWarehouseBuilder::RequestProcessor EventIslandStoredBuildingBuilderRequest::ProcessedBy(
    BuildingBuilderRequestProcessor& processor) {
  return [&processor](const WarehouseRequest& request) {
    processor.RequestBuildingBuilder(std::make_shared<EventIslandStoredBuildingBuilderRequest>(request));
  };
}

bool EventIslandStoredBuildingBuilderRequest::TryCreateNextRequest(
    std::shared_ptr<BuildingBuilderRequest>& buildingBuilderRequest) const {
  std::optional<WarehouseRequest> next = _warehouseRequest.TryCreateNextRequest();
  if (!next.has_value()) {
    // Clears the caller's pointer, so no earlier request remains in it when the result is false.
    buildingBuilderRequest = nullptr;
    return false;
  }
  buildingBuilderRequest = std::make_shared<EventIslandStoredBuildingBuilderRequest>(std::move(*next));
  return true;
}

void EventIslandStoredBuildingBuilderRequest::OnBuildingBuilt(IIslandBuilding& building) {
  auto* placed = dynamic_cast<EventIslandBuilding*>(&building);
  if (placed == nullptr) {
    // Kept in the warehouse rather than lost: the island placed something that is no event building.
    engine::Log::ErrorFormat("{0} was placed from an event's warehouse as a grid object that is no event building.",
                             _warehouseRequest.StoredBuilding()->Name());
    return;
  }
  _warehouseRequest.OnBuildingBuilt(*placed);
}

}  // namespace isle
