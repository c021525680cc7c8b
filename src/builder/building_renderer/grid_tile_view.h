// The view of a building, scenery item, sign or chest on the grid: it draws the tile's template,
// shows the building's accessory variant, hides while the tiles-hidden mode is on (for tiles that
// may hide), and passes the player's touches on to the tile.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/grid_tile_view_dependencies.h"

namespace isle {

class Building;
class BuildingImageDefinition;
class BuildingUnderlay;
class BuildingRendererGroup;
class IBuildingImageData;
class IGridTileProperties;

class GridTileView : public GridObjectView,
                     public IGridObjectPointerDownHandler,
                     public IGridObjectPointerUpHandler,
                     public IGridObjectPointerClickHandler,
                     public IGridObjectDragHandler {
 public:
  // Seconds a press must last to count as a long press.
  static constexpr float LongPressDelay = 0.35f;
  // Taken from the magnifying-glass underlay's scale, so neighbouring footprints stay apart.
  static constexpr engine::Vector3 UnderlayScaleOffset{0.05f, 0.05f, 0.05f};

  // Scene data, set by the template's builder: the footprint shown while grid tiles are hidden (may
  // be null).
  void SetMagnifyingGlassUnderlay(BuildingUnderlay* underlay) { _magnifyingGlassUnderlay = underlay; }
  BuildingUnderlay* MagnifyingGlassUnderlay() const { return _magnifyingGlassUnderlay; }

  using GridObjectView::Initialize;
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  void OnGridObjectPointerDown(engine::PointerEventData& eventData) override;
  void OnGridObjectPointerUp(engine::PointerEventData& eventData) override;
  void OnGridObjectPointerClick(engine::PointerEventData& eventData) override;
  void OnGridObjectDrag(engine::PointerEventData& eventData) override;

  // The colour that marks the tile's footprint while grid tiles are hidden; none for a plain tile.
  virtual engine::Color UnderlayColor() const { return {0, 0, 0, 0}; }
  // A tap on the tile or on one of its icons; the model decides what opens.
  virtual void OnPressed();
  bool IsLongPressPending() const { return _longPressRoutine.has_value(); }
  // Whether the tile is hidden now, while grid tiles are hidden.
  bool IsHidden() const { return _isHidden; }
  // The building's picture as this view draws it, for pictures of it anywhere else; null without a
  // main part.
  std::unique_ptr<BuildingImageDefinition> GetBuildingImageDefinition(
      const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const;

 protected:
  void OnDestroy() override;
  void OnDisable() override { CancelLongPress(); }
  void OnGridObjectViewRemoved() override;
  void OnSortingOrderChanged(std::int32_t sortingOrder) override;
  // Hides or shows the tile's pictures and tap area, if it may hide, with its underlay in its place.
  virtual void OnHiddenChanged(bool hidden);

 private:
  void ApplyTilesHidden(bool hidden);
  void Unsubscribe();
  engine::Routine LongPressRoutine();
  void CancelLongPress();

  Building* _building = nullptr;
  engine::EventHandle _accessoryHandle = 0;
  engine::EventHandle _tilesHiddenHandle = 0;
  bool _subscribedToTilesHidden = false;
  std::optional<engine::Routine> _longPressRoutine;
  BuildingUnderlay* _magnifyingGlassUnderlay = nullptr;
  bool _canHide = false;
  bool _isHidden = false;
};

}  // namespace isle
