/*
 * Keeps two pieces of state, a set of mode flags and a surface mask, and turns changes in them
 * into calls on the overlay. A mode change asks the subclass's ShouldBeVisible and toggles the
 * overlay; a mask change repaints the grid through the subclass's GetColor. The tiles-hidden
 * event, the building builder and the road builder all feed these same two setters. Initialize
 * must run before colours can be painted, as it gives the overlay its size.
 */
#include "src/grid/view/overlays/grid_color_manager.h"

#include "engine/core/loop.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/grid/island/base_island.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/grid/view/overlays/grid_overlay.h"

namespace isle {

void GridColorManager::Initialize(BaseIsland& island) {
  _isometricGrid = &island.IsometricGrid();
  _tilesHiddenHandle = IsometricGridView::TilesHiddenChangedEvent().Add([this](bool hidden) { OnTilesHiddenChanged(hidden); });
  _subscribed = true;
  // The tiles may have been hidden before this object subscribed. The flag is written directly,
  // because the overlay has no size yet and the last line of this method applies the mode without
  // a transition.
  if (IsometricGridView::TilesHidden()) _currentMode = _currentMode | OverlayMode::MagnifyingGlass;
  if (_gridOverlay != nullptr) {
    const FloatPair offset = island.IslandSetup().Offset;
    _gridOverlay->Initialize(_isometricGrid->Size(), {offset.x, offset.y});
  }
  // Comes after the overlay's Initialize, which clears the texels and without which each write
  // would be logged and dropped.
  ResetAllColors();
  UpdateVisibility(true);
}

void GridColorManager::OnDestroy() {
  if (_subscribed && engine::Loop::Current() != nullptr) {
    IsometricGridView::TilesHiddenChangedEvent().Remove(_tilesHiddenHandle);
  }
  _subscribed = false;
  _isometricGrid = nullptr;
  if (_buildingBuilder != nullptr) {
    _buildingBuilder->StartBuildingEvent.Remove(_buildingStartHandle);
    _buildingBuilder->StopBuildingEvent.Remove(_buildingStopHandle);
    _buildingBuilder = nullptr;
  }
  if (_roadBuilder != nullptr) {
    _roadBuilder->ProcessStartedEvent.Remove(_roadStartHandle);
    _roadBuilder->ProcessEndedEvent.Remove(_roadEndHandle);
    _roadBuilder = nullptr;
  }
}

void GridColorManager::ListenToBuildingBuilder(BuildingBuilder& buildingBuilder) {
  // The first builder is kept and later calls do nothing; a second subscription would overwrite
  // the handles needed to remove the first.
  if (_buildingBuilder != nullptr) return;
  _buildingBuilder = &buildingBuilder;
  _buildingStartHandle = buildingBuilder.StartBuildingEvent.Add([this](const std::shared_ptr<BuildingPreview>& preview, bool) {
    if (preview != nullptr) OnStartBuilding(preview->BuildingProperties().SurfaceType());
  });
  _buildingStopHandle =
      buildingBuilder.StopBuildingEvent.Add([this](const std::shared_ptr<BuildingPreview>&, bool) { OnStopBuilding(); });
}

void GridColorManager::ListenToRoadBuilder(RoadBuilder& roadBuilder) {
  if (_roadBuilder != nullptr) return;
  _roadBuilder = &roadBuilder;
  _roadStartHandle = roadBuilder.ProcessStartedEvent.Add(
      [this](RoadBuilderProcess& process) { OnRoadBuilderStarted(process.RoadSurfaceType()); });
  _roadEndHandle = roadBuilder.ProcessEndedEvent.Add([this] { OnRoadBuilderEnded(); });
}

void GridColorManager::SetCurrentMode(OverlayMode mode) {
  if (mode == _currentMode) return;
  _currentMode = mode;
  UpdateVisibility(false);
}

void GridColorManager::AddMode(OverlayMode mode) { SetCurrentMode(_currentMode | mode); }

void GridColorManager::RemoveMode(OverlayMode mode) {
  // Clears just the given bits: taking MagnifyingGlass (1) from 3 leaves BuildingEdit (2).
  // Removing a flag that is not set changes nothing.
  SetCurrentMode(static_cast<OverlayMode>(static_cast<std::int32_t>(_currentMode) & ~static_cast<std::int32_t>(mode)));
}

void GridColorManager::SetBuildableSurfaceType(SurfaceType surfaceType) {
  if (surfaceType == _buildableSurfaceType) return;
  _buildableSurfaceType = surfaceType;
  // Any tile may gain or lose its colour with a new mask, so none can be skipped.
  ResetAllColors();
}

void GridColorManager::UpdateVisibility(bool instant) {
  if (_gridOverlay == nullptr) return;
  _gridOverlay->Toggle(ShouldBeVisible(_currentMode), instant);
}

void GridColorManager::ResetAllColors() {
  // A mask set before Initialize is kept and used by the first painting there.
  if (_isometricGrid == nullptr) return;
  const GridSize size = _isometricGrid->Size();
  for (std::int32_t v = 0; v < size.v; ++v) {
    for (std::int32_t u = 0; u < size.u; ++u) SetColor(u, v);
  }
}

void GridColorManager::UpdateArea(const GridArea& area) {
  // The area is not clipped to the grid here: GetColor is asked for each index, and the overlay
  // drops writes that fall outside.
  for (const GridIndex& index : area.Indices()) SetColor(index.u, index.v);
}

void GridColorManager::SetColor(std::int32_t u, std::int32_t v) {
  if (_gridOverlay != nullptr) _gridOverlay->SetColor(u, v, GetColor(u, v));
}

void GridColorManager::OnTilesHiddenChanged(bool hidden) {
  if (hidden) {
    AddMode(OverlayMode::MagnifyingGlass);
  } else {
    RemoveMode(OverlayMode::MagnifyingGlass);
  }
}

void GridColorManager::OnStartBuilding(SurfaceType buildingSurfaceType) {
  // The mask goes first, so the texels already fit the new building when the overlay is told to
  // show.
  SetBuildableSurfaceType(buildingSurfaceType);
  AddMode(OverlayMode::BuildingEdit);
}

void GridColorManager::OnStopBuilding() {
  SetBuildableSurfaceType(SurfaceType::All);
  // Other flags stay: with the magnifying glass on, the mode goes from 3 to 1.
  RemoveMode(OverlayMode::BuildingEdit);
}

void GridColorManager::OnRoadBuilderStarted(SurfaceType roadSurfaceType) {
  SetBuildableSurfaceType(roadSurfaceType);
  AddMode(OverlayMode::RoadsEdit);
}

void GridColorManager::OnRoadBuilderEnded() {
  SetBuildableSurfaceType(SurfaceType::All);
  RemoveMode(OverlayMode::RoadsEdit);
}

}  // namespace isle
