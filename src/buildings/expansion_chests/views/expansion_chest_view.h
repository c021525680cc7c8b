// The chest on an expansion: it drops in the first time it is ever shown, then stands in its locked
// or unlocked look (on land or on water). Opened by the player it plays its opening and a fountain
// of what it holds and asks the chest to pay; once paid it closes and leaves, and only then is its
// view destroyed (the model has long left the grid by then).
#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/grid/surface_type.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace isle {

class AnimatedSprite;
class ExpansionBlockBase;
class ExpansionChest;
class RestartableRoutine;

class ExpansionChestView : public GridTileView {
 public:
  // Scene data, set by the template's builder; any part may be absent.
  struct Parts {
    AnimatedSprite* enterAnimatedSprite = nullptr;
    engine::GameObject* lockedIdleObjectLand = nullptr;
    engine::GameObject* lockedIdleObjectWater = nullptr;
    engine::GameObject* unlockedIdleObjectLand = nullptr;
    engine::GameObject* unlockedIdleObjectWater = nullptr;
    AnimatedSprite* openAnimatedSprite = nullptr;
    engine::Transform* fountainParticlesParent = nullptr;
    AnimatedSprite* closeAnimatedSprite = nullptr;
    AnimatedSprite* exitAnimatedSprite = nullptr;
  };
  ExpansionChestView();
  ~ExpansionChestView() override;
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  using GridTileView::Initialize;
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  bool IsEntering() const;
  bool IsOpening() const;
  bool IsCollecting() const;
  // Whether the opening shows the generic fountain rather than one currency's.
  static bool UsesGenericFountain(const ExpansionChest& chest);

 protected:
  void OnDestroy() override;
  // The chest leaves at the end of its own closing, not when the model leaves the grid; it only lets
  // go of the model, which is about to go.
  void OnGridObjectViewRemoved() override;

 private:
  void OnCollected();
  void SetIdleState(bool active, bool unlocked);
  bool BlockUnlocked() const;
  engine::Routine EnterRoutine();
  engine::Routine OpenRoutine();
  engine::Routine CollectedRoutine();
  void PlayFountain();
  void Unsubscribe();

  Parts _parts;
  ExpansionChest* _expansionChest = nullptr;
  ExpansionBlockBase* _block = nullptr;
  SurfaceType _surfaceType = SurfaceType::None;
  std::unique_ptr<RestartableRoutine> _enterAnimationRoutine;
  std::unique_ptr<RestartableRoutine> _openAnimationRoutine;
  std::unique_ptr<RestartableRoutine> _collectedAnimationRoutine;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _openedHandle = 0;
  engine::EventHandle _collectedHandle = 0;
};

}  // namespace isle
