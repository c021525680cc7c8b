/*
 * Runs one placement at a time between a popup request and the builder it carries. Opening takes
 * both from the request, subscribes to the builder's finish and stop events, starts a move or a
 * new building and fills the bar. The buttons then only call the builder, whose events come back
 * to refresh the counter or close the popup. Closing undoes this in reverse: it unsubscribes first
 * and then cancels the process. A non-null _buildingBuilder means that the subscriptions are held,
 * and the other methods test it before they act.
 */
#include "src/popups/build_confirm_popup/build_confirm_popup.h"

#include "engine/base/time_span.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/buildings/building/building.h"
#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/services/localization/localization.h"

namespace isle {

// Wires the buttons found in _objects, so SetSceneObjects has to come first; a missing button is
// skipped. Each call adds its handlers anew, so a second call would make one press act twice.
// Without a game the feature flags stay as they were set before.
void BuildConfirmPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _buildingFeatureFlagsProperties = &model->GetGame()->Properties().BuildingFeatureFlagsProperties();
  }
  _overworldManagerView = popupViewModel.overworldManagerView;
  if (_objects.confirmButton != nullptr) _objects.confirmButton->onClick.Add([this] { OnConfirmClicked(); });
  if (_objects.flipButton != nullptr) _objects.flipButton->onClick.Add([this] { OnFlipClicked(); });
  if (_objects.warehouseButton != nullptr) _objects.warehouseButton->onClick.Add([this] { OnWarehouseClicked(); });
  if (_objects.cancelButton != nullptr) _objects.cancelButton->onClick.Add([this] { OnCancelClicked(); });
}

void BuildConfirmPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& popupRequest) {
  const std::shared_ptr<BuildConfirmPopupRequest> request = GetRequest<BuildConfirmPopupRequest>();
  // The view may be opened again, and the handles below are about to be overwritten; the old
  // subscriptions could not be removed after that.
  Unsubscribe();
  _buildingBuilder = &request->BuildingBuilder();
  _request = request->BuildingBuilderRequest();
  // Subscribed ahead of the start calls below, so that a stop raised while the builder starts
  // would still reach the bar.
  _finishHandle = _buildingBuilder->FinishBuildingEvent.Add([this](IIslandBuilding&) { RefreshCounter(); });
  _stopHandle = _buildingBuilder->StopBuildingEvent.Add(
      [this](const std::shared_ptr<BuildingPreview>&, bool) { ClosePopupRequest(); });
  static_cast<void>(popupRequest);

  if (auto move = std::dynamic_pointer_cast<MoveBuildingBuilderRequest>(_request)) {
    _buildingBuilder->StartMoving(move, request->MoveCameraToTarget());
    if (_objects.warehouseButtonRoot != nullptr) _objects.warehouseButtonRoot->SetActive(true);
    const auto* building = dynamic_cast<const Building*>(&move->Building());
    if (_objects.warehouseButton != nullptr) {
      // A target that is not a Building, or one that may not be stored, leaves the button visible
      // but disabled.
      _objects.warehouseButton->SetInteractable(building != nullptr && building->CanMoveToWarehouse());
    }
  } else {
    // The placement starts under the middle of the island camera; without one, in the island's middle.
    GridIndex hint = GridIndex::Invalid;
    IslandsManagerView* islands = _overworldManagerView != nullptr ? _overworldManagerView->GetIslandsManagerView() : nullptr;
    BaseIslandView* islandView = islands != nullptr ? islands->CurrentIslandView() : nullptr;
    if (islandView != nullptr && islandView->IsometricGridView() != nullptr && islandView->CameraOperatorView() != nullptr &&
        islandView->CameraOperatorView()->CameraToOperate() != nullptr) {
      hint = islandView->IsometricGridView()->WorldPositionToGridIndex(
          islandView->CameraOperatorView()->CameraToOperate()->transform()->position());
    }
    _buildingBuilder->StartBuilding(_request, hint, request->MoveCameraToTarget());
    if (_objects.warehouseButtonRoot != nullptr) _objects.warehouseButtonRoot->SetActive(false);
  }
  // Comes after the start, because the counter asks the builder how many remain for the process
  // now running.
  RefreshInformation();
}

void BuildConfirmPopup::RefreshInformation() {
  // The request is dropped when the popup closes, so a refresh after that has nothing to show.
  if (_request == nullptr) return;
  const IBuildingProperties& properties = _request->BuildingProperties();
  if (_objects.buildingNameText != nullptr) _objects.buildingNameText->SetLocalizedString(properties.LocalizedName());
  if (_objects.flipButton != nullptr) _objects.flipButton->SetInteractable(properties.CanMirror());
  const bool moving = std::dynamic_pointer_cast<MoveBuildingBuilderRequest>(_request) != nullptr;
  // A move has neither a building time nor a price, so the whole row is hidden and its parts are
  // left untouched.
  if (_objects.infoRoot != nullptr) _objects.infoRoot->SetActive(!moving);
  if (!moving) {
    // Must be set before the next line: OverrideCashBuildTime returns at once while it is false.
    _hasDuration = !_request->IsInstantBuild();
    if (_hasDuration) OverrideCashBuildTime(_request->DurationSeconds());
    if (_objects.timedRoot != nullptr) _objects.timedRoot->SetActive(_hasDuration);
    if (_objects.instantRoot != nullptr) _objects.instantRoot->SetActive(!_hasDuration);
    const Currency& price = _request->Price();
    // An invalid price and a price of 0 both hide the price, and the currency view is then not
    // filled.
    const bool paid = price.IsValid() && price.Value() > 0;
    if (_objects.priceRoot != nullptr) _objects.priceRoot->SetActive(paid);
    if (paid && _objects.priceCurrencyView != nullptr) _objects.priceCurrencyView->Initialize(price);
  }
  RefreshCounter();
}

// Also runs after every finished building. No amount at all hides the counter, while an amount of
// 0 is still a value and is shown. Without the flags, or with quick building off, it stays hidden.
void BuildConfirmPopup::RefreshCounter() {
  const std::optional<std::int32_t> amount = _buildingBuilder != nullptr ? _buildingBuilder->AmountRemaining() : std::nullopt;
  const bool show = amount.has_value() && _buildingFeatureFlagsProperties != nullptr &&
                    _buildingFeatureFlagsProperties->QuickBuildEnabled().Value;
  if (_objects.buildCountRoot != nullptr) _objects.buildCountRoot->SetActive(show);
  if (show && _objects.buildCountText != nullptr) {
    _objects.buildCountText->SetLocalizedString(
        Localization::Format("({0})", {Localization::Integer(*amount, NumberFormatting::XTimes)}));
  }
}

// Does nothing for an instant build. The new text lasts until the next opening, since
// RefreshCounter leaves it alone.
void BuildConfirmPopup::OverrideCashBuildTime(double seconds) {
  if (!_hasDuration || _objects.durationText == nullptr) return;
  _objects.durationText->SetLocalizedString(
      Localization::TimeSpan(engine::TimeSpan::FromSeconds(seconds), true, TimeSpanFormatting::TwoParts));
}

// The bar stays open after a confirm, so further buildings can follow; it closes once the builder
// raises its stop event.
void BuildConfirmPopup::OnConfirmClicked() {
  if (_buildingBuilder != nullptr) _buildingBuilder->FinishProcess();
}

void BuildConfirmPopup::OnFlipClicked() {
  if (_buildingBuilder != nullptr) _buildingBuilder->FlipPreviewBuilding();
}

void BuildConfirmPopup::OnWarehouseClicked() {
  if (_buildingBuilder != nullptr) _buildingBuilder->TryMoveToWarehouse();
}

// The bar has no close button of its own shape: this one gives the player a way out.
void BuildConfirmPopup::OnCancelClicked() { ClosePopupRequest(); }

// A payment popup closed without paying never answers; the next confirm may buy again.
void BuildConfirmPopup::OnFocusChanged() {
  // Focus changes both ways. When the payment popup takes the focus, the purchase is still
  // awaiting its answer and must be kept; only the return of the focus lets it go.
  if (IsInFocus() && _buildingBuilder != nullptr && _buildingBuilder->IsPurchasePending()) {
    _buildingBuilder->ForgetUnansweredPurchase();
  }
}

void BuildConfirmPopup::OnPopupClosed() {
  // Unsubscribe clears the member, so the pointer is kept here. Cancelling while still subscribed
  // could raise the stop event and ask to close a popup that is already closing.
  BuildingBuilder* builder = _buildingBuilder;
  Unsubscribe();
  if (builder != nullptr) builder->CancelProcess(true);
  _request = nullptr;
  Popup::OnPopupClosed();
}

// May be called any number of times: after the first, the null builder ends it early.
void BuildConfirmPopup::Unsubscribe() {
  if (_buildingBuilder == nullptr) return;
  _buildingBuilder->FinishBuildingEvent.Remove(_finishHandle);
  _buildingBuilder->StopBuildingEvent.Remove(_stopHandle);
  _buildingBuilder = nullptr;
}

// The handlers capture this, so they must be gone before the object is. Unlike closing, this does
// not cancel the placement.
void BuildConfirmPopup::OnDestroy() {
  Unsubscribe();
  _request = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
