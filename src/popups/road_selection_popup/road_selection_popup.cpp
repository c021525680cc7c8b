/*
 * Drives the road toolbar and its buttons between two shared objects: the roads manager, which
 * knows what is unlocked or new, and the road builder process, which holds the current type and
 * the drawing. A press on a button sets the type on the process, and the process's event then
 * tells each button whether it is the selected one. The popup holds the process from opening to
 * closing and listens for its end, so applying or cancelling closes the popup through that event.
 * Closing by another way cancels a process that is still running. Subscriptions have to be removed
 * while the pointers to their owners are still set.
 */
#include "src/popups/road_selection_popup/road_selection_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/builder/road_builder/i_road_builder_input_filter.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/core/game/game.h"
#include "src/core/input_filters/input_filters.h"
#include "src/core/model/model.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

// May run again on a button already in use: it first drops the old subscriptions and resets the
// selection state, then fills the parts from the new type. Each part is optional and skipped when
// null.
void RoadSelectionButton::Initialize(isle::RoadType roadType, const XPLevelRequirement* levelRequirement,
                                     RoadsManager& roadsManager, RoadBuilderProcess& roadBuilderProcess) {
  Unsubscribe();
  _roadType = roadType;
  _roadsManager = &roadsManager;
  _roadBuilderProcess = &roadBuilderProcess;
  _isUnlocked = roadsManager.IsRoadTypeUnlocked(roadType);
  // Cleared together with the tweener, so that a type that is already selected counts as newly
  // selected below and plays its animation from the start.
  _wasSelected = false;
  if (_parts.tweener != nullptr) _parts.tweener->StopAndReset(false);

  const std::shared_ptr<const RoadSettings> settings = RoadSettingsAssetCollection::GetAsset(roadType);
  // One sprite per surface variant the settings return for this island's mask. Without settings
  // the list stays empty, and the default sprite stands in when settings exist but give no
  // variant.
  _roadIconsToShow = settings ? settings->GetSpritesforSurfaces(roadBuilderProcess.IslandSurfaceMask())
                              : std::vector<engine::Sprite>{};
  if (_roadIconsToShow.empty() && settings && settings->DefaultSprite()) _roadIconsToShow.push_back(settings->DefaultSprite());
  ShowIndex(0);
  if (_parts.swappingContent != nullptr) {
    _parts.swappingContent->Stop();
    // Swapping needs at least two icons; with one, the picture set by ShowIndex(0) simply stays.
    if (_roadIconsToShow.size() >= 2) _parts.swappingContent->Play([this] { ShowNext(); });
  }

  const TooltipTitleDescription::TooltipData tooltipData(
      settings ? settings->LocalizedName() : Localization::LiteralEmpty(),
      Localization::Key("roads_tooltip_description"));
  if (_parts.levelIconView != nullptr) {
    if (_isUnlocked) {
      _parts.levelIconView->Deinitialize();
    } else {
      _parts.levelIconView->Initialize(levelRequirement, tooltipData);
    }
  }
  if (_parts.button != nullptr) {
    // An unlocked button is uninteractable only while it is selected, so it keeps its colours
    // then; a locked one is uninteractable throughout and turns grey.
    _parts.button->SetUninteractableStyle(_isUnlocked ? MaterialType::UI_Transparent : MaterialType::UI_TransparentGreyscale);
  }
  UpdateBadge();
  // The event reports later changes only, so the type that is current now is applied by hand.
  OnSelectionChanged(roadBuilderProcess.CurrentRoadType());
  _newRoadTypesHandle = roadsManager.NewRoadTypesChangedEvent.Add([this] { UpdateBadge(); });
  _selectionHandle =
      roadBuilderProcess.SelectedRoadTypeChangedEvent.Add([this](isle::RoadType selected) { OnSelectionChanged(selected); });
}

void RoadSelectionButton::OnClicked() {
  // Nothing on the button changes here; the look follows when the process reports the new
  // selection.
  if (_roadBuilderProcess != nullptr && _isUnlocked) _roadBuilderProcess->SetRoadType(_roadType);
}

void RoadSelectionButton::ShowIndex(int index) {
  if (_roadIconsToShow.empty()) {
    _showIconIndex = 0;
    return;
  }
  const int count = static_cast<int>(_roadIconsToShow.size());
  // Wraps in both directions. With 3 icons, index 3 gives 0, and -1 gives (-1 + 3) % 3 = 2; the
  // added count is needed because % keeps the sign of a negative index.
  _showIconIndex = ((index % count) + count) % count;
  if (_parts.icon != nullptr) _parts.icon->SetSprite(_roadIconsToShow[static_cast<std::size_t>(_showIconIndex)]);
}

void RoadSelectionButton::UpdateBadge() {
  if (_parts.newBadge != nullptr && _roadsManager != nullptr) {
    _parts.newBadge->SetActive(_roadsManager->IsNewRoadType(_roadType));
  }
}

void RoadSelectionButton::OnSelectionChanged(isle::RoadType selected) {
  const bool isSelected = selected == _roadType;
  if (_parts.button != nullptr) _parts.button->SetInteractable(_isUnlocked && !isSelected);
  // Acts on changes only: _wasSelected remembers the last state, so a repeated event neither
  // restarts the animation nor marks the type as seen again. It is set before RoadTypeSeen for the
  // same reason.
  if (isSelected && !_wasSelected) {
    _wasSelected = true;
    if (_parts.tweener != nullptr) _parts.tweener->PlayFromStart();
    // Last: seeing the type raises the roads manager's events, which reach this button again.
    if (_roadsManager != nullptr) _roadsManager->RoadTypeSeen(_roadType);
  } else if (!isSelected && _wasSelected) {
    _wasSelected = false;
    if (_parts.tweener != nullptr) _parts.tweener->PlayReverseFromEnd();
  }
}

void RoadSelectionButton::OnDestroy() { Unsubscribe(); }

// The null checks and the cleared pointers make a second call harmless, as when OnDestroy follows
// an earlier Unsubscribe.
void RoadSelectionButton::Unsubscribe() {
  if (_roadsManager != nullptr) _roadsManager->NewRoadTypesChangedEvent.Remove(_newRoadTypesHandle);
  if (_roadBuilderProcess != nullptr) _roadBuilderProcess->SelectedRoadTypeChangedEvent.Remove(_selectionHandle);
  _roadsManager = nullptr;
  _roadBuilderProcess = nullptr;
}

void RoadSelectionPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  // Without a model or game, the pointers keep what SetModels gave them.
  if (Game* game = model != nullptr ? model->GetGame() : nullptr) {
    _roadsManager = &game->RoadsManager();
    _inputFilters = &game->InputFilters();
  }
}

bool RoadSelectionPopup::CanPlayerClosePopup() const {
  return _inputFilters == nullptr ||
         _inputFilters->IsInteractionAllowed<IRoadBuilderInputFilter>(
             [](IRoadBuilderInputFilter& filter) { return filter.CanApplyChanges(); });
}

void RoadSelectionPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  const auto roadRequest = std::dynamic_pointer_cast<RoadSelectionPopupRequest>(request);
  _roadBuilderProcess = roadRequest != nullptr ? roadRequest->Process() : nullptr;
  // A request of another type or one without a process leaves the toolbar without buttons and
  // subscriptions.
  if (_roadBuilderProcess == nullptr) return;
  if (_roadsManager != nullptr && _parts.roadButtonTemplate && _parts.roadButtonParent != nullptr) {
    for (const RoadData& data : _roadsManager->GetSortedRoadDatas()) {
      RoadSelectionButton* button = _parts.roadButtonTemplate(*_parts.roadButtonParent);
      if (button == nullptr) continue;
      button->Initialize(data.RoadType, data.LevelRequirement, *_roadsManager, *_roadBuilderProcess);
      _roadButtons.push_back(button);
      if (_parts.tooltipGroup != nullptr && button->GetTooltipDisplayHandler() != nullptr) {
        _parts.tooltipGroup->RegisterTooltip(button->GetTooltipDisplayHandler());
      }
    }
  }
  _finishedHandle = _roadBuilderProcess->FinishedEvent.Add([this] { ClosePopupRequest(); });
}

void RoadSelectionPopup::OnConfirmRoadBuildClicked() {
  // The tutorial filters are asked again on each press, as their answer can change while the popup
  // is open.
  if (!CanPlayerClosePopup() || _roadBuilderProcess == nullptr) return;
  // Applying ends the process, whose end closes the popup.
  std::shared_ptr<RoadBuilderProcess> process = _roadBuilderProcess;
  // The local copy keeps the process alive through the call, because closing the popup on its end
  // releases the member.
  process->ApplyRoads();
  // Reached with the popup still open only if applying did not close it; the check avoids a second
  // close request.
  if (Request() != nullptr && !IsClosing()) ClosePopupRequest();
}

void RoadSelectionPopup::OnHandleCloseClicked() {
  if (!CanPlayerClosePopup()) return;
  // With nothing drawn there is nothing to lose, so the question is skipped.
  if (_roadBuilderProcess == nullptr || !_roadBuilderProcess->HasChanges()) {
    CancelAndClose();
    return;
  }
  PopupManager* popupManager = GetPopupManager();
  if (popupManager == nullptr) return;
  // Weak, so the open question does not keep the process alive; if the drawing has ended by the
  // time of the press, the button's action does nothing.
  std::weak_ptr<RoadBuilderProcess> process = _roadBuilderProcess;
  auto confirm = std::make_shared<GenericPopupRequest>("road_building_confirm", _roadBuilderProcess->GameContext());
  confirm->SetTexts(Localization::Key("conflict_title"), Localization::Key("confirm_undo"), std::nullopt,
                    TextStyleType::Default_Black);
  // Ending the drawing closes this popup.
  confirm->SetLeftButton(
      Localization::Key("timewarp_confirm"),
      [process] {
        if (std::shared_ptr<RoadBuilderProcess> running = process.lock(); running != nullptr && !running->IsFinished()) {
          AudioManager::PlayClip(Clip::PopupClose);
          running->Cancel();
        }
      },
      ButtonStyleType::RectangleLarge_Green);
  // The empty action leaves the drawing and this popup as they are.
  confirm->SetRightButton(Localization::Key("timewarp_cancel"), {}, ButtonStyleType::RectangleLarge_Red);
  popupManager->RequestInActiveSequence(std::move(confirm));
}

void RoadSelectionPopup::CancelAndClose() {
  AudioManager::PlayClip(Clip::PopupClose);
  if (_roadBuilderProcess != nullptr && !_roadBuilderProcess->IsFinished()) {
    std::shared_ptr<RoadBuilderProcess> process = _roadBuilderProcess;
    process->Cancel();
  }
  // Covers a missing or already finished process, where no end event comes to close the popup.
  if (Request() != nullptr && !IsClosing()) ClosePopupRequest();
}

void RoadSelectionPopup::SelectRoadType(RoadType roadType) {
  if (_roadBuilderProcess != nullptr) _roadBuilderProcess->SetRoadType(roadType);
}

// Null when the type has no button, which includes the time before opening and after closing.
RoadSelectionButton* RoadSelectionPopup::TryGetButton(RoadType roadType) const {
  for (RoadSelectionButton* button : _roadButtons) {
    if (button->RoadType() == roadType) return button;
  }
  return nullptr;
}

void RoadSelectionPopup::OnPopupClosed() {
  // Must come before the process is moved out and cancelled: Unsubscribe needs the member, and a
  // handler left in place would ask to close a popup that is already closing.
  Unsubscribe();
  DestroyButtons();
  if (_parts.tooltipGroup != nullptr) _parts.tooltipGroup->Clear();
  // Closing ends the drawing: what was not applied by now never is.
  std::shared_ptr<RoadBuilderProcess> process = std::move(_roadBuilderProcess);
  // After an apply the process is finished, so the committed roads are not cancelled.
  if (process != nullptr && !process->IsFinished()) process->Cancel();
  Popup::OnPopupClosed();
}

void RoadSelectionPopup::OnDestroy() {
  Unsubscribe();
  _roadBuilderProcess.reset();
  Popup::OnDestroy();
}

void RoadSelectionPopup::Unsubscribe() {
  if (_roadBuilderProcess != nullptr) _roadBuilderProcess->FinishedEvent.Remove(_finishedHandle);
}

void RoadSelectionPopup::DestroyButtons() {
  for (RoadSelectionButton* button : _roadButtons) {
    // Hidden first, so the button is out of sight whenever the destruction takes effect. The list
    // holds no null, as OnPopupOpen skips those.
    button->gameObject()->SetActive(false);
    engine::Destroy(button->gameObject());
  }
  _roadButtons.clear();
}

}  // namespace isle
