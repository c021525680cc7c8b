/*
 * Keeps the icons above one building in step with that building. Initialize subscribes to the
 * building's events and to a level-icon switch shared by all buildings; each handler reads the
 * building anew and tells the GridTileIconManager which icon types to set or remove. A state
 * change goes through all the icon kinds, while the road, upgrade and switch events update just
 * one. Deinitialize drops the subscriptions and the progress overlay, so the building can go
 * before its view.
 */
#include "src/gui/grid_tile_icons/building_view_icons.h"

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building/building_state.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"
#include "src/gui/hud/pling.h"
#include "src/gui/hud/pling_templates.h"
#include "src/gui/overlays/overlay_manager.h"

namespace isle {

namespace {

// The switch and its event are one object for all buildings, held by the current engine loop and
// not by any single view.
struct LevelIconsState {
  bool active = false;
  engine::Event<bool> changed;
};

LevelIconsState& LevelIconsRunState() { return engine::Loop::Current()->RunState<LevelIconsState>(); }

bool HasFlag(const Building& building, BuildingViewFlags flag) {
  return (static_cast<int>(building.BuildingViewFlags()) & static_cast<int>(flag)) != 0;
}

}  // namespace

bool BuildingViewIcons::LevelIconsActive() { return LevelIconsRunState().active; }

void BuildingViewIcons::ToggleLevelIcons(bool active) {
  LevelIconsState& state = LevelIconsRunState();
  if (state.active == active) return;
  // Stored before the event fires, because UpdateLevelIcon ignores the event's argument and reads
  // LevelIconsActive().
  state.active = active;
  state.changed.Fire(active);
}

engine::Event<bool>& BuildingViewIcons::ToggleLevelIconEvent() { return LevelIconsRunState().changed; }

ProgressBarType BuildingViewIcons::ProgressBarTypeOf(BuildingProcessType processType) {
  switch (processType) {
    case BuildingProcessType::Construction: return ProgressBarType::Building_Blue;
    case BuildingProcessType::Upgrade: return ProgressBarType::Building_Green;
    case BuildingProcessType::Demolish: return ProgressBarType::Building_Red;
  }
  // Reached by a value outside the three cases, such as one cast from an integer.
  return ProgressBarType::None;
}

void BuildingViewIcons::Initialize(Building& building, OverlayManager& overlayManager, GridObjectRenderer* mainRenderer,
                                   std::function<void()> onPressed) {
  // Must come before the new building is stored: it removes the handlers from the old one, which
  // would otherwise go on updating these icons.
  Deinitialize();
  _building = &building;
  _onPressed = std::move(onPressed);
  // The link and both managers are added once and reused when Initialize runs again, so
  // mainRenderer matters only on the call that adds them.
  if (_iconManager == nullptr) {
    auto* link = gameObject()->AddComponent<OverlayLinkGridObjectRenderer>();
    link->SetGridObjectRenderer(mainRenderer);
    _iconManager = gameObject()->AddComponent<GridTileIconManager>();
    _iconManager->SetOverlayLink(link);
    _plingManager = AddOverlayLinkPlingManager(*link);
  }
  _iconManager->Initialize(overlayManager);
  if (_plingManager != nullptr) _plingManager->Initialize(overlayManager);
  _stateHandle = building.StateChangedEvent.Add([this](BuildingState) { OnStateChanged(); });
  _roadHandle = building.HasRoadChangedEvent.Add([this](bool) { ToggleHasRoadIcon(); });
  _upgradeHandle = building.UpgradeFinishedEvent.Add([this](Building&) { UpdateLevelIcon(); });
  _levelIconHandle = ToggleLevelIconEvent().Add([this](bool) { UpdateLevelIcon(); });
  _subscribedToLevelIcons = true;
  // The events report later changes only, so the icons for the present state are set here.
  OnStateChanged();
}

// Runs from both Initialize and OnDestroy; a second run finds no building and no subscription left
// to drop.
void BuildingViewIcons::Deinitialize() {
  if (_building != nullptr) {
    _building->StateChangedEvent.Remove(_stateHandle);
    _building->HasRoadChangedEvent.Remove(_roadHandle);
    _building->UpgradeFinishedEvent.Remove(_upgradeHandle);
  }
  // The level event belongs to the loop, not to the building, so it has its own flag and is
  // removed even when _building is null.
  if (_subscribedToLevelIcons) ToggleLevelIconEvent().Remove(_levelIconHandle);
  _subscribedToLevelIcons = false;
  _building = nullptr;
  _shownProcess = nullptr;
  // The progress overlay reads the building's process every frame; it must not outlive it.
  if (_iconManager != nullptr) _iconManager->RemoveIcon(GridTileIconType::ProgressOverlay);
}

void BuildingViewIcons::OnDestroy() { Deinitialize(); }

void BuildingViewIcons::OnStateChanged() {
  // The first five steps below use both pointers unchecked and rely on this test; the last two
  // repeat it because events also call them directly.
  if (_building == nullptr || _iconManager == nullptr) return;
  ToggleLockedState();
  ToggleProgressBar();
  ToggleFinishConstructionIcon();
  ToggleDemolishIcon();
  ToggleUpgradeIcon();
  ToggleHasRoadIcon();
  UpdateLevelIcon();
}

void BuildingViewIcons::ToggleButton(int type, bool show) {
  const auto iconType = static_cast<GridTileIconType>(type);
  if (!show) {
    _iconManager->RemoveIcon(iconType);
    return;
  }
  if (auto* icon = _iconManager->SetIcon<ButtonGridTileIcon>(iconType, true)) {
    // The lambda looks up _onPressed at the moment of the tap, so a callback given by a later
    // Initialize also serves buttons already shown.
    icon->Initialize([this] {
      if (_onPressed) _onPressed();
    });
  }
}

void BuildingViewIcons::ToggleLockedState() {
  const bool locked = _building->State() == BuildingState::Locked && HasFlag(*_building, BuildingViewFlags::CanShowWarningIcons);
  // Splits the locked state so that at most one balloon shows: an expansion-locked building gives
  // false for the lock and true for the expansion, and any state but Locked gives false for both.
  const bool expansionLocked = locked && _building->IsExpansionLocked();
  ToggleButton(static_cast<int>(GridTileIconType::LockBalloon), locked && !expansionLocked);
  ToggleButton(static_cast<int>(GridTileIconType::ExpansionBalloon), expansionLocked);
}

void BuildingViewIcons::ToggleProgressBar() {
  const CraneProcess* process = _building->GetCurrentCraneProcess();
  const ITimingProcess* timing = process != nullptr ? process->UpspeedableProcess.get() : nullptr;
  if (timing == nullptr) {
    _shownProcess = nullptr;
    _iconManager->RemoveIcon(GridTileIconType::ProgressOverlay);
    return;
  }
  // Several state changes can pass during one process; the overlay is left running then. A
  // different process, say a demolition after an upgrade, goes on to Initialize and gets its own
  // bar style.
  if (_shownProcess == timing && _iconManager->HasIcon(GridTileIconType::ProgressOverlay)) return;
  // The crane's bar shows beside whichever balloon is on top.
  if (auto* overlay = _iconManager->SetIcon<ProgressOverlay>(GridTileIconType::ProgressOverlay, false)) {
    overlay->Initialize(*timing, ProgressBarTypeOf(process->ProcessType));
    // Noted only once an overlay exists, so if SetIcon gives none, the next state change tries
    // again.
    _shownProcess = timing;
  }
}

// Construction and upgrade share the banner. Leaving either waiting state removes it, and
// OpeningBannerOverlay then plays its opening before it goes.
void BuildingViewIcons::ToggleFinishConstructionIcon() {
  const BuildingState state = _building->State();
  ToggleButton(static_cast<int>(GridTileIconType::OpeningBannerOverlay),
               state == BuildingState::WaitingForConstructionFinish || state == BuildingState::WaitingForUpgradeFinish);
}

void BuildingViewIcons::ToggleDemolishIcon() {
  ToggleButton(static_cast<int>(GridTileIconType::DemolishIcon), _building->State() == BuildingState::Demolishing);
}

void BuildingViewIcons::ToggleUpgradeIcon() {
  if (_building->State() == BuildingState::Upgrading) {
    // Not set through ToggleButton, because the arrow is a plain icon without a press callback.
    _iconManager->SetIcon<GridTileIcon>(GridTileIconType::UpgradeArrowIcon, true);
  } else {
    _iconManager->RemoveIcon(GridTileIconType::UpgradeArrowIcon);
  }
}

void BuildingViewIcons::ToggleHasRoadIcon() {
  if (_building == nullptr || _iconManager == nullptr) return;
  ToggleButton(static_cast<int>(GridTileIconType::MissingRoadBalloon),
               _building->State() == BuildingState::Normal && !_building->HasRoad() &&
                   HasFlag(*_building, BuildingViewFlags::CanShowWarningIcons));
}

void BuildingViewIcons::UpdateLevelIcon() {
  if (_building == nullptr || _iconManager == nullptr) return;
  const BuildingState state = _building->State();
  const bool stateAllows = state == BuildingState::Normal || state == BuildingState::Upgrading ||
                           state == BuildingState::WaitingForUpgradeFinish;
  // All four conditions must hold; a locked building, or one whose maximum level is 0, gets no
  // balloon even with the switch on.
  const bool show = LevelIconsActive() && stateAllows && _building->BuildingProperties().MaximumLevel() > 0 &&
                    HasFlag(*_building, BuildingViewFlags::CanShowLevelIcon);
  if (!show) {
    _iconManager->RemoveIcon(GridTileIconType::BuildingLevelBalloon);
    return;
  }
  if (auto* balloon = _iconManager->SetIcon<BuildingLevelBalloon>(GridTileIconType::BuildingLevelBalloon, true)) {
    // Passed on every update, so the balloon gets the new level after UpgradeFinishedEvent.
    balloon->Initialize(_building->CurrentLevel());
  }
}

}  // namespace isle
