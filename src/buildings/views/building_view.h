// The view of a placed building: it follows the building's states, putting up the construction
// yard while the building is built, upgraded or locked, greying a locked building, and showing the
// sidewalk and its decorations only when they may show.
#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/render/color.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/buildings/building/building_state.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class Building;
class BuildingPulseAnimation;
class BuildingScaleAnimation;
class ConstructionYardAnimationView;
class IGridTileProperties;
class RoutineRunner;
class StoepDecorationsGridView;
class StoepsGridView;
class Timing;

struct BuildingViewExtensions {
  // Buildings with a sidewalk stand on it: their sprite is lifted by its height.
  static engine::Vector3 GetPositionOffset(const IGridTileProperties& gridTileProperties);
};

class BuildingView : public GridTileView {
 public:
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  isle::Building* Building() const { return _building; }
  ConstructionYardAnimationView* ConstructionYard() const { return _constructionYardAnimationView; }
  // The glow of a landmark's boost; the bump of collected profit.
  void PulseColor(engine::Color color, float duration);
  void PlayScaleAnimation();

 protected:
  virtual void OnStateChanged(BuildingState state);
  void OnDestroy() override;
  void OnGridObjectViewRemoved() override;

 private:
  void ToggleLockedState();
  void ToggleConstructionYard();
  void ToggleStoeps();
  void CreateConstructionYard();
  void DestroyConstructionYard();
  void Unsubscribe();
  // While grid tiles are hidden, buildings that may hide do.
  bool IsHiddenNow() const;

  isle::Building* _building = nullptr;
  const Timing* _timing = nullptr;
  RoutineRunner* _routineRunner = nullptr;
  // Either may go first while the island view is torn down.
  engine::ObjectRef<StoepsGridView> _stoepsGridView;
  engine::ObjectRef<StoepDecorationsGridView> _stoepDecorationsGridView;
  ConstructionYardAnimationView* _constructionYardAnimationView = nullptr;
  engine::SpriteRenderer* _yardBuildingSprite = nullptr;
  engine::EventHandle _stateHandle = 0;
  BuildingPulseAnimation* _pulseAnimation = nullptr;
  BuildingScaleAnimation* _scaleAnimation = nullptr;
};

}  // namespace isle
