// Paints one colour per tile into a grid overlay and shows or hides it by the island's overlay
// mode: the magnifying glass (the tiles-hidden mode), building placement and road drawing. Only the
// tiles an event touches are recoloured; a change of the placed thing's surface mask recolours all.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "src/grid/grid_area.h"
#include "src/grid/surface_type.h"

namespace isle {

class BaseIsland;
class BuildingBuilder;
class RoadBuilder;
class GridOverlay;
class IsometricGrid;

class GridColorManager : public engine::Component {
 public:
  enum class OverlayMode : std::int32_t { None = 0, MagnifyingGlass = 1, BuildingEdit = 2, RoadsEdit = 4 };

  // Scene data.
  void SetGridOverlay(GridOverlay* gridOverlay) { _gridOverlay = gridOverlay; }
  GridOverlay* Overlay() const { return _gridOverlay; }

  OverlayMode CurrentMode() const { return _currentMode; }
  void SetCurrentMode(OverlayMode mode);
  void AddMode(OverlayMode mode);
  void RemoveMode(OverlayMode mode);
  SurfaceType BuildableSurfaceType() const { return _buildableSurfaceType; }
  void SetBuildableSurfaceType(SurfaceType surfaceType);

  void UpdateVisibility(bool instant);
  void ResetAllColors();
  void UpdateArea(const GridArea& area);
  void SetColor(std::int32_t u, std::int32_t v);

  // What the building builder and the road builder report: placement of something that stands on
  // the mask started or stopped.
  void OnStartBuilding(SurfaceType buildingSurfaceType);
  void OnStopBuilding();
  // Follows the builder's placements until the overlay is destroyed; the builder outlives it.
  void ListenToBuildingBuilder(BuildingBuilder& buildingBuilder);
  void OnRoadBuilderStarted(SurfaceType roadSurfaceType);
  void OnRoadBuilderEnded();
  // Follows the road drawings the same way.
  void ListenToRoadBuilder(RoadBuilder& roadBuilder);

 protected:
  void Initialize(BaseIsland& island);
  void OnDestroy() override;
  virtual engine::Color GetColor(std::int32_t u, std::int32_t v) const = 0;
  virtual bool ShouldBeVisible(OverlayMode flags) const = 0;

  const isle::IsometricGrid* IsometricGrid() const { return _isometricGrid; }

 private:
  void OnTilesHiddenChanged(bool hidden);

  GridOverlay* _gridOverlay = nullptr;
  isle::IsometricGrid* _isometricGrid = nullptr;
  OverlayMode _currentMode = OverlayMode::None;
  SurfaceType _buildableSurfaceType = SurfaceType::All;
  engine::EventHandle _tilesHiddenHandle = 0;
  bool _subscribed = false;
  BuildingBuilder* _buildingBuilder = nullptr;
  engine::EventHandle _buildingStartHandle = 0;
  engine::EventHandle _buildingStopHandle = 0;
  RoadBuilder* _roadBuilder = nullptr;
  engine::EventHandle _roadStartHandle = 0;
  engine::EventHandle _roadEndHandle = 0;
};

constexpr GridColorManager::OverlayMode operator|(GridColorManager::OverlayMode a, GridColorManager::OverlayMode b) {
  return static_cast<GridColorManager::OverlayMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr GridColorManager::OverlayMode operator&(GridColorManager::OverlayMode a, GridColorManager::OverlayMode b) {
  return static_cast<GridColorManager::OverlayMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace isle
