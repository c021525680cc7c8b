// Draws one island's grid: it owns the views of every object on the grid (made when an object is
// added, dropped when it is removed), converts between grid coordinates and scene positions, finds
// the object under a pointer and hands taps and drags to that object's view.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/ui/events/raycast_result.h"
#include "src/citylife/camera_operator/island_camera_input.h"
#include "src/core/input_filters/i_building_input_filter.h"
#include "src/grid/grid_index.h"
#include "src/grid/grid_point.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/view/grid_tile_view_dependencies.h"

namespace engine {
class Transform;
}

namespace isle {

class BaseIsland;
class GridObjectView;
class IGridObject;
class IslandViewOffset;
class IsometricGrid;

class IsometricGridView : public engine::Component, public IIslandPointerHandler, public IIsometricGridPositions {
 public:
  static constexpr engine::Vector2 ElementSize{100, 50};

  struct SceneObjects {
    IslandViewOffset* islandViewOffset = nullptr;
    engine::Transform* roadsParent = nullptr;
    engine::Transform* buildingsParent = nullptr;
    engine::Transform* sceneryParent = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _sceneObjects = objects; }

  // The records are copied; what they point to must outlive the view.
  void Initialize(BaseIsland& baseIsland, InputFilters& inputFilters, IslandInput& islandInput,
                  const GridTileViewDependencies& gridTileViewDependencies,
                  const GridTileViewIslandViewDependencies& gridTileViewIslandViewDependencies);

  isle::IsometricGrid* IsometricGrid() const { return _isometricGrid; }
  BaseIsland* Island() const { return _baseIsland; }

  // ---- Coordinates, relative to the grid view.
  static engine::Vector3 GridPointToLocalPosition(const GridPoint& point);
  static engine::Vector3 GridIndexToLocalPosition(const GridIndex& index) { return GridPointToLocalPosition(GridPoint(index)); }
  static engine::Vector3 GridIndexToLocalPosition(std::int32_t u, std::int32_t v) { return GridIndexToLocalPosition({u, v}); }
  engine::Vector3 GridPointToWorldPosition(const GridPoint& point) const override;
  engine::Vector3 GridIndexToWorldPosition(const GridIndex& index) const { return GridPointToWorldPosition(GridPoint(index)); }
  // A picking point: its floor is the tile holding the position (so point P comes back as P + (1, 1)).
  static GridPoint LocalPositionToGridPoint(engine::Vector3 position);
  static GridIndex LocalPositionToGridIndex(engine::Vector3 position);
  GridPoint WorldPositionToGridPoint(const engine::Vector3& position) const override;
  GridIndex WorldPositionToGridIndex(engine::Vector3 position) const;

  // ---- Object views.
  void AddGridObject(IGridObject& gridObject, GridObjectView& view);
  void RemoveGridObject(IGridObject& gridObject);
  GridObjectView* GetGridObjectView(const IGridObject* gridObject) const;
  IGridObject* FindGridObject(const GridPoint& gridPoint) const;
  GridObjectView* FindGridObjectViewFromWorldSpace(engine::Vector3 position) const;
  void HideGridObject(IGridObject& gridObject);
  void ShowGridObject(IGridObject& gridObject);
  std::size_t GridObjectViewCount() const { return _gridObjectViews.size(); }

  // Shared by every grid view: tiles that may hide do while it is on.
  static bool TilesHidden();
  static void SetTilesHidden(bool hidden);
  static engine::Event<bool>& TilesHiddenChangedEvent();

  // ---- The island input's chain.
  IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::IslandIsometricGrid; }
  bool AllowWhileBlocked() const override;
  bool HandlePointerClick(engine::PointerEventData& eventData) override;
  bool HandlePointerDown(engine::PointerEventData& eventData) override;
  bool HandlePointerUp(engine::PointerEventData& eventData) override;
  bool HandleDrag(engine::PointerEventData& eventData) override;

  engine::Event<GridObjectView&> GridObjectViewAddedEvent;
  engine::Event<GridObjectView&> GridObjectViewRemovedEvent;
  engine::Event<IGridObject&, bool> GridObjectToggledEvent;

 protected:
  void OnDestroy() override;

 private:
  void OnGridObjectAdded(IGridObject& gridObject);
  template <class THandler>
  THandler* TryGetGridViewFromInput(const engine::RaycastResult& raycast) const;

  SceneObjects _sceneObjects;
  std::unordered_map<const IGridObject*, GridObjectView*> _gridObjectViews;
  BaseIsland* _baseIsland = nullptr;
  isle::IsometricGrid* _isometricGrid = nullptr;
  InputFilters* _inputFilters = nullptr;
  engine::ObjectRef<IslandInput> _islandInput;
  GridTileViewDependencies _gridTileViewDependencies;
  GridTileViewIslandViewDependencies _gridTileViewIslandViewDependencies;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
};

}  // namespace isle
