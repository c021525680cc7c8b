// The portal to another island on screen: its lock, level, expansion and unlock icons follow the
// linked island's lock state, it greys while it cannot be unlocked, shows its open look once the
// island is open, and its vehicle (a boat at a pier) leaves and comes back while it is open.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/grid/island/island_lock_state.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace isle {

class GridObjectRendererGroup;
class GridTileIconManager;
class Island;
class IsometricGridView;
class PortalBuilding;

class PortalBuildingVehicleView final : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  static const int IsUnlockableBool;
  static const int IsUnlockedBool;
  static const int IsStationaryBool;
  static const int TakeOffTrigger;
  static const int ReturnTrigger;

  // Whole seconds; the draw includes the minimum and excludes the maximum.
  struct DelayRange {
    std::int32_t Min = 30;
    std::int32_t Max = 60;
  };

  // Scene data, set by the template's builder.
  void SetSceneObjects(GridObjectRendererGroup* rendererGroup, engine::Animator* animator) {
    _rendererGroup = rendererGroup;
    _animator = animator;
  }
  void SetDelays(DelayRange takeOffDelay, DelayRange returnDelay) {
    _takeOffDelay = takeOffDelay;
    _returnDelay = returnDelay;
  }

  void Initialize(IsometricGridView& isometricGridView);
  void UpdateState(bool isUnlockable, bool isIslandUnlocked);
  void SetHidden(bool hidden);
  // Called by the return animation when the vehicle is back at its berth.
  void OnReturned();
  bool IsMoving() const { return _moveRoutine.has_value(); }
  GridObjectRendererGroup* RendererGroup() const { return _rendererGroup; }

 protected:
  void LateUpdate() override;
  void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine MoveRoutine();
  void StartMoving();
  void StopMoving();

  GridObjectRendererGroup* _rendererGroup = nullptr;
  engine::Animator* _animator = nullptr;
  DelayRange _takeOffDelay;
  DelayRange _returnDelay;
  IsometricGridView* _isometricGridView = nullptr;
  bool _isUnlocked = false;
  std::optional<engine::Routine> _moveRoutine;
};

class PortalBuildingView final : public GridTileView {
 public:
  // Scene data, set by the template's builder: what shows only while the portal is closed or open,
  // and the vehicle (may be null).
  void SetSceneObjects(engine::GameObject* lockedRoot, engine::GameObject* unlockedRoot,
                       PortalBuildingVehicleView* vehicleView) {
    _lockedRoot = lockedRoot;
    _unlockedRoot = unlockedRoot;
    _vehicleView = vehicleView;
  }

  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  engine::Color UnderlayColor() const override { return {0.17f, 0.17f, 0.17f, 0.7f}; }
  // The portal stands on an open expansion and its island's level is reached (or it has none).
  bool IsUnlockable() const;
  IslandLockState LockState() const;
  void OnPressed() override;

  GridTileIconManager* IconManager() const { return _gridTileIconManager.get(); }
  PortalBuildingVehicleView* VehicleView() const { return _vehicleView.get(); }
  engine::GameObject* LockedRoot() const { return _lockedRoot; }
  engine::GameObject* UnlockedRoot() const { return _unlockedRoot; }

 protected:
  void OnHiddenChanged(bool hidden) override;
  void OnGridObjectViewRemoved() override;
  void OnDestroy() override;

 private:
  void UpdateState();
  void ToggleButton(std::int32_t iconType, bool show);
  void Unsubscribe();

  PortalBuilding* _portalBuilding = nullptr;
  const ILockStateIsland* _linkedIsland = nullptr;
  // The island the player buys; null for a linked island of another kind.
  Island* _linkedUnlockableIsland = nullptr;
  engine::ObjectRef<GridTileIconManager> _gridTileIconManager;
  engine::GameObject* _lockedRoot = nullptr;
  engine::GameObject* _unlockedRoot = nullptr;
  engine::ObjectRef<PortalBuildingVehicleView> _vehicleView;
  engine::EventHandle _lockStateHandle = 0;
  engine::EventHandle _levelHandle = 0;
  engine::EventHandle _expansionHandle = 0;
  bool _subscribedToLevel = false;
  // The unlock the progress overlay shows.
  const void* _shownProcess = nullptr;
};

}  // namespace isle
