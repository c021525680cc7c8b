/*
 * Keeps a portal's picture, icons and vehicle in step with the building it stands for and the
 * island it leads to. PortalBuildingView::Initialize looks up the linked island, subscribes to its
 * lock state, its level requirement and the building's expansion, and then runs UpdateState, which
 * the three events call again later. UpdateState reads the current state afresh each time and
 * passes two flags to the vehicle view. From those flags the vehicle starts or stops a coroutine
 * that waits and fires animator triggers. Unsubscribe undoes the subscriptions and has to run
 * while the pointers to the building and the island are still set.
 */
#include "src/buildings/views/portal_building_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"
#include "src/gui/overlays/overlay_manager.h"

namespace isle {

const int PortalBuildingVehicleView::IsUnlockableBool = engine::Animator::StringToHash("IsUnlockable");
const int PortalBuildingVehicleView::IsUnlockedBool = engine::Animator::StringToHash("IsUnlocked");
const int PortalBuildingVehicleView::IsStationaryBool = engine::Animator::StringToHash("IsStationary");
const int PortalBuildingVehicleView::TakeOffTrigger = engine::Animator::StringToHash("TakeOff");
const int PortalBuildingVehicleView::ReturnTrigger = engine::Animator::StringToHash("Return");

namespace {

// Shared by the building and its vehicle, so both turn grey by the same rule.
MaterialType PortalMaterial(bool isUnlockable) {
  return isUnlockable ? MaterialType::Sprite_Transparent : MaterialType::Sprite_GreyScale;
}

}  // namespace

void PortalBuildingVehicleView::Initialize(IsometricGridView& isometricGridView) {
  _isometricGridView = &isometricGridView;
  // Any wait left from an earlier setup ends here; the routine starts again only through
  // UpdateState or OnEnable.
  StopMoving();
  if (_animator != nullptr) _animator->SetBool(IsStationaryBool, true);
}

void PortalBuildingVehicleView::UpdateState(bool isUnlockable, bool isIslandUnlocked) {
  // Both conditions must hold: an open island whose portal is not unlockable keeps the vehicle
  // still. The result is stored because OnEnable needs it to restart the routine.
  _isUnlocked = isUnlockable && isIslandUnlocked;
  if (_animator != nullptr) {
    _animator->SetBool(IsUnlockedBool, _isUnlocked);
    _animator->SetBool(IsUnlockableBool, isUnlockable);
  }
  if (_rendererGroup != nullptr) _rendererGroup->SetMaterial(PortalMaterial(isUnlockable));
  if (_isUnlocked) {
    StartMoving();
  } else {
    StopMoving();
  }
}

void PortalBuildingVehicleView::StartMoving() {
  // A repeated update must not restart a wait that is already running, so an existing routine is
  // kept. On an inactive object nothing starts; OnEnable tries again from the stored _isUnlocked.
  if (_moveRoutine || !gameObject()->activeInHierarchy()) return;
  // The optional doubles as the running flag: IsMoving and both guards test it, so it is set only
  // here and cleared only in StopMoving.
  _moveRoutine = MoveRoutine();
  StartCoroutine(*_moveRoutine);
}

// Loops until StopMoving ends it. With the default ranges of 30 to 60, take-off comes after 30 to
// 59 seconds and the return trigger another 30 to 59 seconds later. The next take-off wait starts
// as soon as the return is triggered, so the journey back counts towards it.
engine::Routine PortalBuildingVehicleView::MoveRoutine() {
  for (;;) {
    co_yield engine::WaitForSeconds(engine::Random::Range(_takeOffDelay.Min, _takeOffDelay.Max));
    if (_animator != nullptr) {
      // Nothing in this loop sets the flag back to true; that waits for the return animation's
      // event, which reaches OnReturned.
      _animator->SetBool(IsStationaryBool, false);
      _animator->SetTrigger(TakeOffTrigger);
    }
    co_yield engine::WaitForSeconds(engine::Random::Range(_returnDelay.Min, _returnDelay.Max));
    if (_animator != nullptr) _animator->SetTrigger(ReturnTrigger);
  }
}

void PortalBuildingVehicleView::StopMoving() {
  // Callable when nothing runs, which happens whenever UpdateState finds the portal closed. The
  // animator's parameters are left as they are.
  if (!_moveRoutine) return;
  StopCoroutine(*_moveRoutine);
  _moveRoutine.reset();
}

void PortalBuildingVehicleView::OnReturned() {
  if (_animator != nullptr) _animator->SetBool(IsStationaryBool, true);
}

void PortalBuildingVehicleView::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
  // The event is matched by its text, so the name in the animation clip and this string have to
  // change together.
  if (animationEvent.functionName == "OnReturned") OnReturned();
}

// Its routine stops with the object; back on, it waits afresh.
void PortalBuildingVehicleView::OnEnable() {
  if (_isUnlocked) StartMoving();
}

void PortalBuildingVehicleView::OnDisable() { StopMoving(); }

void PortalBuildingVehicleView::SetHidden(bool hidden) {
  if (_rendererGroup != nullptr) _rendererGroup->SetHidden(hidden);
}

// The moving vehicle sorts like whatever tile it is over.
void PortalBuildingVehicleView::LateUpdate() {
  if (_isometricGridView == nullptr || _rendererGroup == nullptr) return;
  // The position comes from the main renderer rather than from this component's own transform, so
  // sorting follows the part that is drawn.
  GridObjectRenderer* main = _rendererGroup->MainRenderer();
  if (main == nullptr) return;
  const GridPoint point = _isometricGridView->WorldPositionToGridPoint(main->transform()->position());
  _rendererGroup->SetSortingOrder(IsometricGrid::GetSortingOrder(point, GridSize::One));
}

void PortalBuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                    const GridTileViewDependencies& dependencies,
                                    const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // Has to come before the pointers below are overwritten: it needs the old building and island to
  // remove their handlers, which a second Initialize would otherwise leave attached.
  Unsubscribe();
  // Casting to a reference throws std::bad_cast when the object is not a PortalBuilding, so past
  // this line the pointer is never null.
  _portalBuilding = &dynamic_cast<PortalBuilding&>(gridObject);
  _linkedIsland = nullptr;
  _linkedUnlockableIsland = nullptr;
  if (dependencies.OverworldManager != nullptr) {
    IIslandsManager& islands = dependencies.OverworldManager->CurrentIslandsManager();
    const std::string& id = _portalBuilding->UniqueIdentifier();
    // The search serves only the error report; setup goes on whether or not the building is found.
    if (islands.FindSpecialBuilding<PortalBuilding>([&id](const PortalBuilding& p) { return p.UniqueIdentifier() == id; }) ==
        nullptr) {
      const char* typeName = dynamic_cast<const IslandsManager*>(&islands) != nullptr ? "IslandsManager" : "IIslandsManager";
      engine::Log::Error("[PortalBuildingView] " + _portalBuilding->Properties().BaseKey() +
                         " can't be found on any Islands of the current IslandsManager of type " + typeName);
    }
    BaseIsland* linked = islands.IslandCollection().GetBaseIsland(_portalBuilding->UnlocksIslandId());
    // One island is kept under two types: the first is enough to read a lock state, the second
    // also gives the level requirement and the unlock process. Either cast gives null if the
    // island is missing or of another kind.
    _linkedIsland = dynamic_cast<const ILockStateIsland*>(linked);
    _linkedUnlockableIsland = dynamic_cast<Island*>(linked);
  }
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  if (auto* group = dynamic_cast<BuildingRendererGroup*>(RendererGroup())) group->SetAccessoryIndex(0);
  if (PortalBuildingVehicleView* vehicle = _vehicleView.get()) vehicle->Initialize(isometricGridView);
  if (islandViewDependencies.OverlayManager != nullptr) {
    // The icon manager and its link are added once and reused when the view is initialized again;
    // only the overlay manager is passed in anew each time.
    if (_gridTileIconManager.get() == nullptr) {
      auto* link = gameObject()->AddComponent<OverlayLinkGridObjectRenderer>();
      link->SetGridObjectRenderer(RendererGroup() != nullptr ? RendererGroup()->MainRenderer() : nullptr);
      _gridTileIconManager = gameObject()->AddComponent<GridTileIconManager>();
      _gridTileIconManager->SetOverlayLink(link);
    }
    _gridTileIconManager->Initialize(*islandViewDependencies.OverlayManager);
  }
  if (_linkedUnlockableIsland != nullptr) {
    _lockStateHandle = _linkedUnlockableIsland->LockStateChangedEvent.Add([this](IslandId, IslandLockState) { UpdateState(); });
    if (XPLevelRequirement* requirement = _linkedUnlockableIsland->LevelRequirement()) {
      _levelHandle = requirement->UnlockedEvent.Add([this] { UpdateState(); });
      // Remembered separately because an island may have no level requirement, in which case
      // _levelHandle holds nothing to remove.
      _subscribedToLevel = true;
    }
  }
  _expansionHandle = _portalBuilding->ExpansionUnlockedEvent.Add([this] { UpdateState(); });
  // The events report only later changes, so the present state is applied once by hand.
  UpdateState();
}

// Does not look at the lock state: an island can be open while this is false, and the portal then
// stays grey.
bool PortalBuildingView::IsUnlockable() const {
  if (_portalBuilding == nullptr || !_portalBuilding->IsOnUnlockedExpansion()) return false;
  const XPLevelRequirement* requirement =
      _linkedUnlockableIsland != nullptr ? _linkedUnlockableIsland->LevelRequirement() : nullptr;
  return requirement == nullptr || requirement->IsUnlocked();
}

IslandLockState PortalBuildingView::LockState() const {
  // Without a linked island the state is neither Locked nor Unlocked, so UpdateState shows no
  // balloon yet keeps the locked root active.
  return _linkedIsland != nullptr ? _linkedIsland->LockState() : IslandLockState::Unavailable;
}

void PortalBuildingView::ToggleButton(std::int32_t iconType, bool show) {
  GridTileIconManager* icons = _gridTileIconManager.get();
  if (icons == nullptr) return;
  const auto type = static_cast<GridTileIconType>(iconType);
  if (!show) {
    icons->RemoveIcon(type);
    return;
  }
  // Every button made here leads to the same OnPressed, which chooses the action from the lock
  // state at the time of the press.
  if (auto* icon = icons->SetIcon<ButtonGridTileIcon>(type, true)) icon->Initialize([this] { OnPressed(); });
}

void PortalBuildingView::UpdateState() {
  if (_portalBuilding == nullptr) return;
  const bool main = _portalBuilding->IsMainBuilding();
  const IslandLockState lockState = LockState();
  // Only the main building carries the balloons. For example, with a locked island, its level not
  // reached and the expansion open, the level and lock balloons are set and the expansion balloon
  // is removed.
  const bool locked = main && lockState == IslandLockState::Locked;
  const XPLevelRequirement* requirement =
      _linkedUnlockableIsland != nullptr ? _linkedUnlockableIsland->LevelRequirement() : nullptr;
  ToggleButton(static_cast<std::int32_t>(GridTileIconType::UnlockLevelBalloon),
               locked && requirement != nullptr && !requirement->IsUnlocked());
  ToggleButton(static_cast<std::int32_t>(GridTileIconType::ExpansionBalloon),
               locked && !_portalBuilding->IsOnUnlockedExpansion());

  const ITimingProcess* unlock = _linkedUnlockableIsland != nullptr && main && lockState == IslandLockState::Unlocking
                                     ? _linkedUnlockableIsland->UnlockUpspeedableProcess()
                                     : nullptr;
  if (GridTileIconManager* icons = _gridTileIconManager.get()) {
    if (unlock == nullptr) {
      _shownProcess = nullptr;
      icons->RemoveIcon(GridTileIconType::ProgressOverlay);
    } else if (_shownProcess != unlock || !icons->HasIcon(GridTileIconType::ProgressOverlay)) {
      if (auto* overlay = icons->SetIcon<ProgressOverlay>(GridTileIconType::ProgressOverlay, true)) {
        overlay->Initialize(*unlock, ProgressBarType::Building_Green);
        _shownProcess = unlock;
      }
    }
  }

  const bool isUnlockable = IsUnlockable();
  if (GridObjectRendererGroup* group = RendererGroup()) {
    group->SetMaterial(PortalMaterial(isUnlockable));
    if (auto* buildingGroup = dynamic_cast<BuildingRendererGroup*>(group)) {
      // Index 0 is the open look, and -1 leaves no accessory active.
      buildingGroup->SetAccessoryIndex(lockState == IslandLockState::Unlocked ? 0 : -1);
    }
  }
  ToggleButton(static_cast<std::int32_t>(GridTileIconType::LockBalloon), locked);
  if (_lockedRoot != nullptr) _lockedRoot->SetActive(lockState != IslandLockState::Unlocked);
  if (_unlockedRoot != nullptr) _unlockedRoot->SetActive(lockState == IslandLockState::Unlocked);
  ToggleButton(static_cast<std::int32_t>(GridTileIconType::OpeningBannerOverlay),
               _linkedUnlockableIsland != nullptr && main && lockState == IslandLockState::WaitingToFinishUnlocking);
  if (PortalBuildingVehicleView* vehicle = _vehicleView.get()) {
    vehicle->UpdateState(isUnlockable, lockState == IslandLockState::Unlocked);
  }
}

void PortalBuildingView::OnPressed() {
  // The state is read from the island at the press rather than remembered from the last update. In
  // any other state the press gets the ordinary tile handling.
  if (_linkedUnlockableIsland != nullptr && _linkedUnlockableIsland->LockState() == IslandLockState::WaitingToFinishUnlocking) {
    _linkedUnlockableIsland->FinishUnlocking();
    return;
  }
  GridTileView::OnPressed();
}

void PortalBuildingView::OnHiddenChanged(bool hidden) {
  GridTileView::OnHiddenChanged(hidden);
  // The vehicle has its own renderer group, so hiding has to be passed on to it.
  if (PortalBuildingVehicleView* vehicle = _vehicleView.get()) vehicle->SetHidden(hidden);
}

// Can run repeatedly: the pointers are cleared at the end, so a further call finds no event to
// leave. Initialize, view removal and destruction all rely on this.
void PortalBuildingView::Unsubscribe() {
  if (_linkedUnlockableIsland != nullptr) {
    _linkedUnlockableIsland->LockStateChangedEvent.Remove(_lockStateHandle);
    if (_subscribedToLevel) {
      if (XPLevelRequirement* requirement = _linkedUnlockableIsland->LevelRequirement()) {
        requirement->UnlockedEvent.Remove(_levelHandle);
      }
    }
  }
  _subscribedToLevel = false;
  if (_portalBuilding != nullptr) _portalBuilding->ExpansionUnlockedEvent.Remove(_expansionHandle);
  // The progress overlay reads the island's unlock, which must not outlive this view's watch.
  if (GridTileIconManager* icons = _gridTileIconManager.get()) icons->RemoveIcon(GridTileIconType::ProgressOverlay);
  _shownProcess = nullptr;
  _portalBuilding = nullptr;
  _linkedIsland = nullptr;
  _linkedUnlockableIsland = nullptr;
}

void PortalBuildingView::OnGridObjectViewRemoved() {
  GridTileView::OnGridObjectViewRemoved();
  // Runs after the base class, which therefore still sees the building and island pointers set;
  // OnDestroy keeps the same order.
  Unsubscribe();
}

void PortalBuildingView::OnDestroy() {
  GridTileView::OnDestroy();
  Unsubscribe();
}

}  // namespace isle
