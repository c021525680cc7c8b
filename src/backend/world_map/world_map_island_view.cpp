/*
 * Keeps one marker in step with the island it stands for and turns taps into opening the island,
 * scrolling to it or offering its unlock. Initialize stores the services, and
 * InitializeWorldMapIsland then looks the island up through them, subscribes to its events and
 * draws the first state; in the other order no island is found and the marker hides. The event
 * handlers ignore their arguments and recompute the visuals from the island's present state.
 * DeinitializeWorldMapIsland takes the subscriptions back, before a new binding as well as on
 * destruction.
 */
#include "src/backend/world_map/world_map_island_view.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_templates.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/progress_bars/progress_bar_type.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/lock_icon_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

// Corners 0 and 2 are used as opposite ends of a diagonal: (10, 20) and (40, 60) give the centre
// (25, 40) and the size (30, 40). Without an icon the bounds are just the marker's position with
// no extent.
engine::Bounds WorldMapIslandView::IconTarget::GetBounds() const {
  const engine::RectTransform* icon = _view._parts.icon;
  if (icon == nullptr) return engine::Bounds(_view.transform()->position(), {});
  const auto corners = icon->GetWorldCorners();
  const engine::Vector3 min = corners[0];
  const engine::Vector3 max = corners[2];
  return engine::Bounds((min + max) * 0.5f, max - min);
}

void WorldMapIslandView::Initialize(PopupManager& popupManager, OverworldManager& overworldManager,
                                    const std::shared_ptr<InputDisableRequestHandler>& handler,
                                    WorldMapCameraOperatorView& cameraOperatorView) {
  _popupManager = &popupManager;
  _overworldManager = &overworldManager;
  _cameraOperatorView = &cameraOperatorView;
  _inputDisableRequestHandler = handler;
  // Registers once however often Initialize runs. A null handler leaves the flag unset, so a later
  // call can still register, and OnDestroy unregisters only when the flag is set.
  if (handler && !_registered) {
    handler->RegisterInputHandler(*this);
    _registered = true;
  }
  // The button is part of the marker and goes with it.
  if (_parts.button != nullptr && !_clickBound) {
    // A second Add would make one tap run OnButtonClicked twice, hence the flag.
    _parts.button->onClick.Add([this] { OnButtonClicked(); });
    _clickBound = true;
  }
}

void WorldMapIslandView::InitializeWorldMapIsland(IWorldMapIsland* worldMapIsland) {
  // Each handle member holds a single subscription, so the old ones must be removed before the
  // code below overwrites them.
  if (_worldMapIsland != nullptr) DeinitializeWorldMapIsland();
  _worldMapIsland = worldMapIsland;
  _island = _overworldManager != nullptr
                ? _overworldManager->CurrentIslandsManager().IslandCollection().GetBaseIsland(_islandId)
                : nullptr;
  if (_island == nullptr || _worldMapIsland == nullptr) {
    // The marker stands for an island the shown map does not hold: nothing to show or tap.
    gameObject()->SetActive(false);
    // Leaves before _unlockableIsland is set, so nothing is subscribed and a later deinitialize
    // has no handler to remove.
    return;
  }
  gameObject()->SetActive(true);
  if (_parts.nameText != nullptr) {
    _parts.nameText->SetLocalizedString(Localization::Key(_island->IslandSetup().LocalizationKey));
  }
  if (_parts.icon != nullptr) _parts.icon->gameObject()->SetName("ButtonImage");
  // The cast gives null for a base island that is not an Island. Such a marker gets no lock, level
  // or expansion events, and IsUnlocked and the reveal state alone choose its lock picture.
  _unlockableIsland = dynamic_cast<Island*>(_island);
  if (_unlockableIsland != nullptr) {
    _lockStateHandle = _unlockableIsland->LockStateChangedEvent.Add([this](IslandId, IslandLockState) { UpdateVisuals(); });
    if (XPLevelRequirement* requirement = _unlockableIsland->LevelRequirement()) {
      _levelUnlockedHandle = requirement->UnlockedEvent.Add([this] { UpdateVisuals(); });
    }
    if (_parts.levelIcon != nullptr) _parts.levelIcon->Initialize(_unlockableIsland->LevelRequirement());
    _expansionUnlockedHandle = _unlockableIsland->ExpansionManager().ExpansionUnlockedEvent.Add(
        [this](IExpansionBlock&, const Currency&) { UpdateExpansionVisuals(); });
  } else if (_parts.levelIcon != nullptr) {
    _parts.levelIcon->Deinitialize();
  }
  UpdateVisuals();
}

// May run repeatedly: the pointers are cleared at the end, so a second call finds nothing to
// unsubscribe. The island itself must still be alive, because its events are reached through raw
// pointers.
void WorldMapIslandView::DeinitializeWorldMapIsland() {
  if (_unlockableIsland != nullptr) {
    _unlockableIsland->LockStateChangedEvent.Remove(_lockStateHandle);
    if (XPLevelRequirement* requirement = _unlockableIsland->LevelRequirement()) {
      requirement->UnlockedEvent.Remove(_levelUnlockedHandle);
    }
    _unlockableIsland->ExpansionManager().ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  }
  if (_parts.levelIcon != nullptr) _parts.levelIcon->Deinitialize();
  _lockStateHandle = _levelUnlockedHandle = _expansionUnlockedHandle = 0;
  _island = nullptr;
  _unlockableIsland = nullptr;
  _worldMapIsland = nullptr;
  // Has to follow the clearing above: with _island null it finds no running process and so removes
  // the overlay and lets go of the kept process.
  UpdateUnlockProgress();
}

bool WorldMapIslandView::IsUnlocked() const {
  return _overworldManager != nullptr && _overworldManager->CurrentIslandsManager().IsUnlocked(_islandId);
}

// Shows either the level balloon or the lock icon, which the scene builder puts in the same place.
// The balloon appears only while the island is still closed, its lock state allows an unlock and
// its level requirement is unmet; otherwise the lock icon tells the state.
void WorldMapIslandView::UpdateVisuals() {
  if (_island == nullptr) return;
  const bool unlocked = IsUnlocked();
  const XPLevelRequirement* requirement = _unlockableIsland != nullptr ? _unlockableIsland->LevelRequirement() : nullptr;
  if (!unlocked && _unlockableIsland != nullptr && IsUnlockable(_unlockableIsland->LockState()) &&
      requirement != nullptr && !requirement->IsUnlocked()) {
    if (_parts.levelIcon != nullptr) _parts.levelIcon->Show();
    if (_parts.lockIcon != nullptr) _parts.lockIcon->Hide();
  } else {
    if (_parts.levelIcon != nullptr) _parts.levelIcon->Hide();
    if (_parts.lockIcon != nullptr) {
      // Tested first, as an unlocking island that does not yet count as unlocked would otherwise
      // get the plain lock.
      if (_unlockableIsland != nullptr && _unlockableIsland->LockState() == IslandLockState::Unlocking) {
        _parts.lockIcon->Show(LockIconView::LockState::Unlocking, true);
      } else if (!unlocked || (_worldMapIsland != nullptr && _worldMapIsland->ShouldBeRevealed())) {
        // Also covers an island that is already unlocked but still has to be revealed, so that
        // UnlockAnimationRoutine can start from a closed lock.
        _parts.lockIcon->Show(LockIconView::LockState::Locked, false);
      } else {
        _parts.lockIcon->Show(LockIconView::LockState::Unlocked, false);
      }
    }
  }
  UpdateExpansionVisuals();
  UpdateUnlockProgress();
}

// Brings the overlay in line with the running unlock. The same process keeps its overlay, so
// repeated calls do not rebuild it; a different process, or none, removes the old overlay first.
void WorldMapIslandView::UpdateUnlockProgress() {
  std::shared_ptr<const CurrencyUpspeedableProcess> process;
  if (_island != nullptr && _unlockableIsland != nullptr && _unlockableIsland->LockState() == IslandLockState::Unlocking) {
    process = _unlockableIsland->SharedUnlockUpspeedableProcess();
  }
  ProgressOverlay* shown = _progressOverlay.get();
  if (shown != nullptr && process != nullptr && shown->Process() == process.get()) return;
  if (shown != nullptr) shown->Remove();
  _progressOverlay = nullptr;
  // Assigned only after the old overlay is removed, since this may release the process which that
  // overlay was showing.
  _shownProcess = process;
  if (process == nullptr || _icons == nullptr || _parts.progressRoot == nullptr) return;
  auto* overlay = dynamic_cast<ProgressOverlay*>(_icons->Instantiate(GridTileIconType::ProgressOverlay, _parts.progressRoot->transform()));
  if (overlay == nullptr) return;
  overlay->Initialize(*process, ProgressBarType::Building_Green);
  overlay->Show();
  _progressOverlay = overlay;
}

void WorldMapIslandView::UpdateExpansionVisuals() {
  if (_parts.unlockedContainer == nullptr) return;
  bool show = false;
  if (_unlockableIsland != nullptr && _unlockableIsland->LockState() == IslandLockState::Unlocked) {
    // The blocks open from the start count as unlocked, as those bought do.
    const std::vector<IReadOnlyExpansionBlock*> blocks = _unlockableIsland->ExpansionManager().ReadOnlyExpansionBlocks();
    std::size_t unlocked = 0;
    for (const IReadOnlyExpansionBlock* block : blocks) {
      if (block != nullptr && block->Unlocked()) ++unlocked;
    }
    // An empty list keeps the container hidden and also keeps the division below from dividing by
    // zero.
    if (!blocks.empty()) {
      show = true;
      // Rounds down, so 199 of 200 blocks shows 99% and 100% appears only when every block is
      // open. Multiplying before dividing keeps whole percentages exact: 29 of 100 gives 29, while
      // 0.29 * 100 in doubles falls just short and would floor to 28. A null entry counts in the
      // total but not as open.
      const auto percentage = static_cast<std::int32_t>(std::floor(100.0 * static_cast<double>(unlocked) /
                                                                   static_cast<double>(blocks.size())));
      if (_parts.unlockedPercentageText != nullptr) {
        _parts.unlockedPercentageText->SetLocalizedString(Localization::Literal(std::to_string(percentage) + "%"));
      }
    }
  }
  _parts.unlockedContainer->SetActive(show);
}

void WorldMapIslandView::OnButtonClicked() {
  // A press on a marker can turn into a drag of the map, so a click that arrives while the camera
  // is interacting is not taken as a tap.
  if (WorldMapCameraOperatorView* camera = _cameraOperatorView.get(); camera != nullptr && camera->Interacting()) return;
  if (_island == nullptr || _overworldManager == nullptr) return;
  if (IsUnlocked()) {
    _overworldManager->CurrentIslandsManager().OpenIsland(_islandId);
    return;
  }
  SelectIsland();
}

// The scroll happens for a locked island in any state; only the popup depends on the island being
// unlockable now.
void WorldMapIslandView::SelectIsland() {
  if (WorldMapCameraOperatorView* camera = _cameraOperatorView.get()) camera->ScrollToIsland(*this, SelectScrollDuration);
  if (_overworldManager == nullptr || _popupManager == nullptr) return;
  if (_overworldManager->CurrentIslandsManager().IsUnlockable(_islandId)) {
    _popupManager->RequestSinglePopup(std::make_shared<IslandPopupRequest>(_islandId));
  }
}

// The 0.6 s scroll runs inside the first wait of 1.1 s, which leaves about half a second on the
// closed lock before it opens. The pointers are tested again after each wait because the marker
// may have been unbound in between.
engine::Routine WorldMapIslandView::UnlockAnimationRoutine() {
  if (_parts.lockIcon != nullptr) _parts.lockIcon->Show(LockIconView::LockState::Locked, false);
  if (WorldMapCameraOperatorView* camera = _cameraOperatorView.get()) camera->ScrollToIsland(*this, UnlockScrollDuration);
  co_yield engine::WaitForSeconds(UnlockLockedWait);
  if (_parts.lockIcon != nullptr) _parts.lockIcon->Show(LockIconView::LockState::UnlockedAnimation, true);
  co_yield engine::WaitForSeconds(UnlockAnimationWait);
  // Marked only after the animation's wait, so a routine stopped earlier leaves the island still
  // to be revealed.
  if (_worldMapIsland != nullptr) _worldMapIsland->SetRevealed();
  if (_parts.lockIcon != nullptr) _parts.lockIcon->Show(LockIconView::LockState::Unlocked, false);
}

void WorldMapIslandView::EnableInput() {
  if (_parts.button != nullptr) _parts.button->SetInteractable(true);
}

void WorldMapIslandView::DisableInput() {
  if (_parts.button != nullptr) _parts.button->SetInteractable(false);
}

// An icon hides itself whenever the map does; the unlock still runs when the map comes back.
void WorldMapIslandView::OnEnable() {
  if (ProgressOverlay* overlay = _progressOverlay.get()) overlay->Show();
}

// The overlay reference is cleared before DeinitializeWorldMapIsland, so that UpdateUnlockProgress
// does not call Remove on an overlay that is going away with the marker.
void WorldMapIslandView::OnDestroy() {
  // The overlay goes with the marker.
  _progressOverlay = nullptr;
  _shownProcess.reset();
  DeinitializeWorldMapIsland();
  if (_registered) {
    // The handler is held weakly and may already be gone, in which case there is nothing to
    // unregister from.
    if (auto handler = _inputDisableRequestHandler.lock()) handler->UnregisterInputHandler(*this);
    _registered = false;
  }
}

}  // namespace isle
