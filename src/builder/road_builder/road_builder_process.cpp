/*
 * Edits the island's roads as a private set of previews and writes the changed ones back at the
 * end. The constructor copies the placed roads; placing, removing and rotating change a preview
 * and then refresh the tile and its four neighbours. Every preview is registered in four
 * containers, of which only _roadPreviews owns it, so creation and removal must keep all four in
 * step. ApplyRoads and Cancel both end by firing FinishedEvent.
 */
#include "src/builder/road_builder/road_builder_process.h"

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/core/deferred_destruction.h"
#include "engine/core/log.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/builder/road_builder/i_road_builder_island.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/road_preview.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/isometric_grid.h"

namespace isle {

RoadBuilderProcess::RoadBuilderProcess(IRoadBuilderIsland& island, const IGridTilePropertiesList& buildingPropertiesList)
    : _island(island), _roadProperties(buildingPropertiesList.RoadProperties()) {
  BaseIsland& baseIsland = _island.RoadBuilderBaseIsland();
  for (IGridObject* gridObject : baseIsland.GridObjectCollection().Roads()) {
    if (auto* road = dynamic_cast<Road*>(gridObject)) CreateRoadPreview(road->Area().Index(), road);
  }
  // A second pass, because a preview finds its neighbours through the preview grid; updating in
  // the loop above would miss roads that are added later.
  for (RoadPreview* preview : _roadPreviewList) preview->UpdateWithNeighbours();
}

RoadBuilderProcess::~RoadBuilderProcess() {
  // The previews leave the grid that refers to them before they go.
  for (RoadPreview* preview : _roadPreviewList) _previewRoadsGrid.RemoveRoad(preview->Area().Index());
}

GameContext RoadBuilderProcess::GameContext() const { return _island.RoadBuilderBaseIsland().GameContext(); }

SurfaceType RoadBuilderProcess::RoadSurfaceType() const { return _roadProperties.SurfaceType(); }

SurfaceType RoadBuilderProcess::IslandSurfaceMask() const {
  return _island.RoadBuilderBaseIsland().IsometricGrid().SurfaceTypeMask();
}

RoadPreview* RoadBuilderProcess::GetRoadPreview(const GridIndex& index) const {
  const auto found = _roadPreviewLookup.find(index);
  return found == _roadPreviewLookup.end() ? nullptr : found->second;
}

bool RoadBuilderProcess::HasChanges() const {
  return std::any_of(_roadPreviewList.begin(), _roadPreviewList.end(),
                     [](const RoadPreview* preview) { return preview->IsDirty(); });
}

bool RoadBuilderProcess::IsRoadTypeAllowed(RoadType roadType) const {
  return RoadsManager::IsRoadTypeAllowedOnIsland(&_island.RoadBuilderBaseIsland(), roadType);
}

RoadType RoadBuilderProcess::GetDefaultRoadType() const {
  constexpr std::array kOrder{RoadType::Road, RoadType::Path, RoadType::River, RoadType::OneWayRoad,
                              RoadType::OneWayRiver};
  // The order is a preference: an island that allows only River and Path gets Path.
  for (RoadType roadType : kOrder) {
    if (IsRoadTypeAllowed(roadType)) return roadType;
  }
  engine::Log::Error(engine::Format("There is no allowed road type for {0}!", _island.RoadBuilderBaseIsland().IslandId()));
  return RoadType::None;
}

void RoadBuilderProcess::SetRoadType(RoadType roadType) {
  _currentRoadType = IsRoadTypeAllowed(roadType) ? roadType : GetDefaultRoadType();
  // Fires even when the selection stays the same, and carries the type really chosen, which may
  // differ from the one asked for.
  SelectedRoadTypeChangedEvent.Fire(_currentRoadType);
}

void RoadBuilderProcess::PlaceRoad(const GridIndex& gridIndex, bool canRotate, bool canRemove) {
  if (_isFinished) return;
  // With None selected the call erases. The tile is not recorded in the drag; CanUpdateIndex
  // judges erasing by the preview's state instead.
  if (_currentRoadType == RoadType::None) {
    RemoveRoadPreview(gridIndex);
    UpdateRoadsAround(gridIndex);
    return;
  }
  RoadPreview* preview = GetRoadPreview(gridIndex);
  const bool isNew = preview == nullptr;
  if (isNew) {
    // Only a tile without a preview is tested; one that has a preview either carries a road
    // already or passed this test earlier.
    if (!CanBuildTile(gridIndex, nullptr)) return;
    preview = &CreateRoadPreview(gridIndex, nullptr);
  }
  const SurfaceType surface = _island.RoadBuilderBaseIsland().IsometricGrid().GetSurfaceType(gridIndex);
  preview->UpdateLayer(_currentRoadType, surface, canRotate, canRemove);
  // The update can leave the tile with nothing to show. With no road on the island behind it the
  // preview is dropped, otherwise it stays as the mark that tells ApplyRoads to destroy that road.
  if (preview->IsDestroyPreview() && preview->ExistingRoad() == nullptr) {
    RemoveRoadPreview(gridIndex);
    UpdateRoadsAround(gridIndex);
  } else if (isNew) {
    // Fired after UpdateLayer, so listeners receive a preview that already has its layer.
    RoadPreviewAddedEvent.Fire(gridIndex, *preview);
  }
  UpdateRoadsAround(gridIndex);
  if (_dragResult) _dragResult->AddIndex(gridIndex);
}

void RoadBuilderProcess::RemoveRoad(const GridIndex& gridIndex) {
  RemoveRoadPreview(gridIndex);
  UpdateRoadsAround(gridIndex);
}

bool RoadBuilderProcess::CanBuildTile(const GridIndex& index, const Road* existingRoad) const {
  return _island.RoadBuilderBaseIsland().CanPlaceGridObject(GridArea(index, GridSize::One), RoadSurfaceType(), false,
                                                            existingRoad);
}

void RoadBuilderProcess::TryRotateRoad(const GridIndex& gridIndex, Direction direction) {
  if (direction == Direction::None) return;
  RoadPreview* preview = GetRoadPreview(gridIndex);
  if (preview == nullptr) return;
  preview->SetDirection(_currentRoadType, direction);
  UpdateRoadsAround(gridIndex);
}

void RoadBuilderProcess::StartDragging() {
  // A repeated start keeps the tiles recorded so far and fires no second event.
  if (_dragResult) return;
  _dragResult = std::make_unique<DragResult>();
  IsDraggingChangedEvent.Fire(true);
}

void RoadBuilderProcess::StopDragging() {
  if (!_dragResult) return;
  _dragResult.reset();
  IsDraggingChangedEvent.Fire(false);
}

bool RoadBuilderProcess::CanUpdateIndex(const GridIndex& gridIndex) const {
  if (_currentRoadType == RoadType::None) {
    const RoadPreview* preview = GetRoadPreview(gridIndex);
    // When erasing, a tile already marked for removal is refused, while one without a preview is
    // let through.
    return preview == nullptr || !preview->IsDestroyPreview();
  }
  // Each tile is drawn once per drag: after tiles A and B, moving back to A gives false until
  // StopDragging clears the record. Outside a drag this is true.
  return !(_dragResult && _dragResult->HasUpdatedIndex(gridIndex));
}

void RoadBuilderProcess::ApplyRoads() {
  if (_isFinished) return;
  {
    // The inner block closes the batch before FinishedEvent fires, so its handlers run after the
    // batch has ended.
    GridUpdateHandler::BatchBuildScope batch = _island.BatchBuild();
    for (RoadPreview* preview : _roadPreviewList) {
      if (!preview->IsDirty()) continue;
      // A changed road is replaced, not edited in place. With ten previews, two of them changed
      // existing roads and one of those marked for removal, this makes two Destroy calls and at
      // most one PlaceRoad. The road may also have been destroyed since its preview was made.
      if (Road* existing = preview->ExistingRoad(); existing != nullptr && !existing->IsDestroyed()) existing->Destroy();
      if (!preview->IsDestroyPreview() && CanBuildTile(preview->Area().Index(), nullptr)) {
        _island.PlaceRoad(_roadProperties, preview->Area().Index(), &preview->RoadLayers());
      }
    }
  }
  // Set before the event, so a handler that calls PlaceRoad or ApplyRoads again gets an immediate
  // return.
  _isFinished = true;
  FinishedEvent.Fire();
}

void RoadBuilderProcess::Cancel() {
  _isFinished = true;
  FinishedEvent.Fire();
}

RoadPreview& RoadBuilderProcess::CreateRoadPreview(const GridIndex& index, Road* existingRoad) {
  const GridTileInstanceData<RoadProperties> instanceData(_roadProperties, index, GameContext());
  auto preview = std::make_unique<RoadPreview>(instanceData, existingRoad, _previewRoadsGrid);
  RoadPreview& created = *preview;
  _previewRoadsGrid.AddRoad(index, created);
  _roadPreviewList.push_back(&created);
  _roadPreviews.push_back(std::move(preview));
  _roadPreviewLookup[index] = &created;
  // Only a preview of a placed road starts with layers copied in; for a free tile PlaceRoad adds
  // the first one.
  if (existingRoad != nullptr) created.SetRoadLayers(existingRoad->RoadLayers());
  return created;
}

void RoadBuilderProcess::RemoveRoadPreview(const GridIndex& gridIndex) {
  RoadPreview* preview = GetRoadPreview(gridIndex);
  if (preview == nullptr) return;
  // The preview of a placed road only loses its layers and stays registered, without a removed
  // event, because ApplyRoads finds the road to destroy through it.
  if (preview->ExistingRoad() != nullptr) {
    preview->RemoveRoadLayers();
    return;
  }
  _roadPreviewList.erase(std::find(_roadPreviewList.begin(), _roadPreviewList.end(), preview));
  _roadPreviewLookup.erase(gridIndex);
  _previewRoadsGrid.RemoveRoad(gridIndex);
  const auto owned = std::find_if(_roadPreviews.begin(), _roadPreviews.end(),
                                  [preview](const std::unique_ptr<RoadPreview>& p) { return p.get() == preview; });
  // Ownership is taken out before the erase, which would otherwise destroy the preview that the
  // event below still passes on.
  std::unique_ptr<RoadPreview> removed = std::move(*owned);
  _roadPreviews.erase(owned);
  RoadPreviewRemovedEvent.Fire(gridIndex, *preview);
  // Its view lets go of it when the view is destroyed, at the end of the frame.
  engine::DestroyAtEndOfFrame(std::move(removed));
}

void RoadBuilderProcess::UpdateRoadsAround(const GridIndex& gridIndex) {
  // Null here is normal after a removal; the neighbours still need their update, since they have
  // just lost a road beside them.
  if (RoadBase* road = _previewRoadsGrid.GetRoad(gridIndex)) road->UpdateWithNeighbours();
  for (Direction direction : {Direction::NE, Direction::NW, Direction::SE, Direction::SW}) {
    if (RoadBase* road = _previewRoadsGrid.GetNeighbourRoad(gridIndex, direction)) road->UpdateWithNeighbours();
  }
}

}  // namespace isle
