// One road drawing on an island: every placed road is mirrored by a preview in a private roads grid,
// taps and drags edit the previews, and nothing on the island changes until ApplyRoads writes every
// changed tile in one batch. Cancel throws the previews away.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "src/citylife/roads/road_type.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/foundations/utilities/game_context.h"
#include "src/grid/grid_index.h"
#include "src/grid/surface_type.h"

namespace isle {

class IGridTilePropertiesList;
class IRoadBuilderIsland;
class Road;
class RoadPreview;
class RoadProperties;

class RoadBuilderProcess {
 public:
  // The tiles one drag has already drawn on.
  class DragResult {
   public:
    void AddIndex(const GridIndex& index) { _updatedIndices.insert(index); }
    bool HasUpdatedIndex(const GridIndex& index) const { return _updatedIndices.contains(index); }

   private:
    std::unordered_set<GridIndex> _updatedIndices;
  };

  // Both outlive the process.
  RoadBuilderProcess(IRoadBuilderIsland& island, const IGridTilePropertiesList& buildingPropertiesList);
  ~RoadBuilderProcess();
  RoadBuilderProcess(const RoadBuilderProcess&) = delete;
  RoadBuilderProcess& operator=(const RoadBuilderProcess&) = delete;

  isle::GameContext GameContext() const;
  SurfaceType RoadSurfaceType() const;
  SurfaceType IslandSurfaceMask() const;
  std::span<RoadPreview* const> AllRoadPreviews() const { return _roadPreviewList; }
  RoadPreview* GetRoadPreview(const GridIndex& index) const;
  bool IsDragging() const { return _dragResult != nullptr; }
  bool HasChanges() const;
  bool IsFinished() const { return _isFinished; }
  // None is the removal tool.
  RoadType CurrentRoadType() const { return _currentRoadType; }

  // The first of Road, Path, River, OneWayRoad, OneWayRiver the island allows; None when none is.
  RoadType GetDefaultRoadType() const;
  // A type the island does not allow gives the default type.
  void SetRoadType(RoadType roadType);
  bool IsRoadTypeAllowed(RoadType roadType) const;

  void PlaceRoad(const GridIndex& gridIndex, bool canRotate, bool canRemove);
  void RemoveRoad(const GridIndex& gridIndex);
  void RemoveRoadPreview(const GridIndex& gridIndex);
  void UpdateRoadsAround(const GridIndex& gridIndex);
  bool CanBuildTile(const GridIndex& index, const Road* existingRoad) const;
  void TryRotateRoad(const GridIndex& gridIndex, Direction direction);
  void StartDragging();
  void StopDragging();
  bool CanUpdateIndex(const GridIndex& gridIndex) const;

  void ApplyRoads();
  void Cancel();

  engine::Event<const GridIndex&, RoadPreview&> RoadPreviewAddedEvent;
  engine::Event<const GridIndex&, RoadPreview&> RoadPreviewRemovedEvent;
  engine::Event<bool> IsDraggingChangedEvent;
  engine::Event<RoadType> SelectedRoadTypeChangedEvent;
  engine::Event<> FinishedEvent;

 private:
  RoadPreview& CreateRoadPreview(const GridIndex& index, Road* existingRoad);

  IRoadBuilderIsland& _island;
  const RoadProperties& _roadProperties;
  RoadsGrid _previewRoadsGrid;
  // Owned here; the list keeps creation order.
  std::vector<std::unique_ptr<RoadPreview>> _roadPreviews;
  std::vector<RoadPreview*> _roadPreviewList;
  std::unordered_map<GridIndex, RoadPreview*> _roadPreviewLookup;
  std::unique_ptr<DragResult> _dragResult;
  RoadType _currentRoadType = RoadType::None;
  bool _isFinished = false;
};

}  // namespace isle
