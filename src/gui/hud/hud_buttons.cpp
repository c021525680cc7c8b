/*
 * Connects the HUD's feature buttons to the game state they show. A button's region is on only
 * while its feature is switched on and ShouldShow agrees, and UpdateRegion applies both
 * conditions. The warehouse and crane offer buttons follow a manager's events, while the two
 * toggles flip a state kept in the grid and building views and redraw from it. Each Initialize
 * first calls Deinitialize, so a repeated call never leaves two subscriptions, and OnDestroy does
 * the same clean-up because the handlers capture the button.
 */
#include "src/gui/hud/hud_buttons.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/gui/buttons/badge_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/buildings/crane_offers/crane_offer.h"
#include "src/buildings/crane_offers/crane_offer_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void HUDFeatureButton::SetFeatureEnabled(bool enabled) {
  _featureEnabled = enabled;
  UpdateRegion(true);
}

void HUDFeatureButton::UpdateRegion(bool instant) {
  if (HUDRegion* region = _hudRegion) region->SetEnabled(_featureEnabled && ShouldShow(), instant);
}

// The scene objects and the animation target have to be set beforehand, since landings are
// followed only if a target exists now. Both managers are kept as plain pointers and must live
// until Deinitialize.
void HUDWarehouseButton::Initialize(PopupManager& popupManager, BuildingWarehouseManager& buildingWarehouseManager) {
  Deinitialize();
  _popupManager = &popupManager;
  _buildingWarehouseManager = &buildingWarehouseManager;
  _clickedHandle = ClickedEvent.Add([this] {
    if (_popupManager != nullptr) _popupManager->RequestSinglePopup(std::make_shared<BuildingWarehousePopupRequest>());
  });
  _currentValue = _endValue = engine::Decimal(buildingWarehouseManager.AllBuildingsCount());
  _removedHandle = buildingWarehouseManager.WarehouseBuildingRemovedEvent.Add(
      [this](const BuildingProperties&, std::int32_t oldCount, std::int32_t newCount) {
        // Applies the difference rather than a fresh total, because a stored building whose icon
        // is still flying must not be counted yet. With 5 shown, a change from 3 to 2 gives 4.
        _endValue += engine::Decimal(newCount - oldCount);
        Animate();
      });
  if (_animationTarget != nullptr) {
    _landedHandle = _animationTarget->FlyingCurrencyFinishedPlayingEvent.Add([this](const FlyingObjectData& data) {
      _endValue += engine::Decimal(data.Value());
      Animate();
    });
  }
  UpdateBadge();
  SetFirstTimeBadgeShown(false);
}

void HUDWarehouseButton::Deinitialize() {
  if (_popupManager != nullptr) ClickedEvent.Remove(_clickedHandle);
  if (_buildingWarehouseManager != nullptr) _buildingWarehouseManager->WarehouseBuildingRemovedEvent.Remove(_removedHandle);
  // A zero handle means there was no target when Initialize ran, so there is nothing to remove.
  if (_animationTarget != nullptr && _landedHandle != 0) {
    _animationTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_landedHandle);
  }
  // The running tween's callback writes into this button, so it has to stop here.
  if (_objects.numberTweener != nullptr) _objects.numberTweener->StopTweening();
  _clickedHandle = _removedHandle = _landedHandle = 0;
  _popupManager = nullptr;
  _buildingWarehouseManager = nullptr;
}

void HUDWarehouseButton::SetFirstTimeBadgeShown(bool shown) {
  if (_objects.firstTimeBadgeRoot != nullptr) _objects.firstTimeBadgeRoot->SetActive(shown);
  UpdateBadge();
}

void HUDWarehouseButton::UpdateBadge() {
  if (_objects.badgeView == nullptr) return;
  const bool firstTime = _objects.firstTimeBadgeRoot != nullptr && _objects.firstTimeBadgeRoot->activeSelf();
  // The shown count is a tween's value; the fraction is dropped.
  const auto count = static_cast<std::int32_t>(std::clamp(_currentValue.ToDouble(), 0.0, 2147483647.0));
  _objects.badgeView->SetAmount(_currentValue > engine::Decimal::FromDouble(0.5) && !firstTime, count);
}

void HUDWarehouseButton::Animate() {
  if (_objects.numberTweener == nullptr) {
    _currentValue = _endValue;
    UpdateBadge();
    return;
  }
  // Starts from the value now on display, so a change during a tween carries on without a jump: at
  // 3.4 on the way to 4, another landing heads for 5 from 3.4.
  _objects.numberTweener->StartTweening(_currentValue, _endValue, [this](const engine::Decimal& value) {
    _currentValue = value;
    UpdateBadge();
  });
}

void HUDCraneOfferButton::Initialize(CraneOfferManager& craneOfferManager) {
  Deinitialize();
  _craneOfferManager = &craneOfferManager;
  _offerChangedHandle = craneOfferManager.OfferChangedEvent.Add([this](isle::CraneOffer* offer) { OnOfferChanged(offer); });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_currentOffer != nullptr) _currentOffer->ShowOffer();
  });
  // The event reports changes only, so an offer already running is picked up here.
  OnOfferChanged(craneOfferManager.CraneOffer());
}

void HUDCraneOfferButton::Deinitialize() {
  // Passing null drops the offer's handlers, turns the region off and stops the timer in one go.
  // The offer must still exist at this point.
  OnOfferChanged(nullptr);
  if (_craneOfferManager != nullptr) {
    _craneOfferManager->OfferChangedEvent.Remove(_offerChangedHandle);
    ClickedEvent.Remove(_clickedHandle);
  }
  _craneOfferManager = nullptr;
}

void HUDCraneOfferButton::OnOfferChanged(isle::CraneOffer* offer) {
  // The old offer's events go first, so that a new offer is never followed twice.
  if (_currentOffer != nullptr) {
    _currentOffer->OfferStartedEvent.Remove(_startedHandle);
    _currentOffer->OfferExpiredEvent.Remove(_expiredHandle);
  }
  _currentOffer = offer;
  if (offer != nullptr) {
    _startedHandle = offer->OfferStartedEvent.Add([this] { Refresh(); });
    _expiredHandle = offer->OfferExpiredEvent.Add([this] { Refresh(); });
  }
  Refresh();
}

bool HUDCraneOfferButton::ShouldShow() const { return _currentOffer != nullptr && _currentOffer->CanBeShown(); }

void HUDCraneOfferButton::Refresh() {
  // When this is true there is a current offer, because ShouldShow checks for it; the timer's end
  // time below depends on that.
  const bool shown = FeatureEnabled() && ShouldShow();
  UpdateRegion(false);
  if (_timerView == nullptr) return;
  if (shown) {
    _timerView->StartTimer(_currentOffer->EndDateTime(), true);
  } else {
    _timerView->StopTimer();
  }
}

void ToggleSpriteSwapper::SetActive(bool active) {
  // The state is kept even without an image, so IsOn stays right.
  _on = active;
  if (_image != nullptr) _image->SetSprite(active ? _onSprite : _offSprite);
}

// The order matters: UpdateToggle reads the state that PerformToggle has just changed.
void ToggleButton::OnToggleClicked() {
  PerformToggle();
  UpdateToggle();
}

void ToggleButton::UpdateToggle() {
  // The picture follows the shared state, not a count of clicks, so a change made elsewhere shows
  // up too.
  if (_toggle != nullptr) _toggle->SetActive(IsToggleEnabled());
}

void HUDMagnifyingGlassToggle::Initialize() {
  Deinitialize();
  _tilesHiddenHandle = IsometricGridView::TilesHiddenChangedEvent().Add([this](bool) { UpdateToggle(); });
  _subscribed = true;
  UpdateToggle();
}

void HUDMagnifyingGlassToggle::Deinitialize() {
  // The event is static and there is no manager pointer to test, so the flag records whether a
  // handler is registered.
  if (_subscribed) IsometricGridView::TilesHiddenChangedEvent().Remove(_tilesHiddenHandle);
  _subscribed = false;
}

// The toggle is on while the tiles are hidden, not while they are visible.
bool HUDMagnifyingGlassToggle::IsToggleEnabled() const { return IsometricGridView::TilesHidden(); }

void HUDMagnifyingGlassToggle::PerformToggle() { IsometricGridView::SetTilesHidden(!IsometricGridView::TilesHidden()); }

void HUDUpgradeToggle::Initialize(IBuildingFeatureManager& buildingFeatureManager,
                                  std::optional<engine::LifeGuard> ownerGuard) {
  // Must run before the new guard is stored, as it uses the old guard to decide whether the old
  // manager may still be touched.
  Deinitialize();
  _buildingFeatureManager = &buildingFeatureManager;
  _ownerGuard = std::move(ownerGuard);
  _levelIconHandle = BuildingViewIcons::ToggleLevelIconEvent().Add([this](bool) { UpdateToggle(); });
  // The requirement announces its unlocking through its event; listening changes nothing of it.
  auto& requirement = const_cast<XPLevelRequirement&>(buildingFeatureManager.UpgradeUnlockLevelRequirement());
  _unlockedHandle = requirement.UnlockedEvent.Add([this] { UpdateRegion(false); });
  UpdateRegion(true);
  UpdateToggle();
}

void HUDUpgradeToggle::Deinitialize() {
  if (_buildingFeatureManager == nullptr) return;
  // This event does not belong to the manager, so its handler is removed even when the manager is
  // gone; the requirement is reached through the manager and is left alone then.
  BuildingViewIcons::ToggleLevelIconEvent().Remove(_levelIconHandle);
  if (ManagerAlive()) {
    auto& requirement = const_cast<XPLevelRequirement&>(_buildingFeatureManager->UpgradeUnlockLevelRequirement());
    requirement.UnlockedEvent.Remove(_unlockedHandle);
  }
  _buildingFeatureManager = nullptr;
  _ownerGuard.reset();
}

bool HUDUpgradeToggle::ManagerAlive() const {
  // Without a guard the manager counts as alive for as long as the pointer is set.
  return _buildingFeatureManager != nullptr && (!_ownerGuard || _ownerGuard->alive());
}

bool HUDUpgradeToggle::ShouldShow() const {
  // The alive check comes first, so a manager that is gone hides the button instead of being
  // asked.
  return ManagerAlive() && _buildingFeatureManager->UpgradeUnlockLevelRequirement().IsUnlocked();
}

bool HUDUpgradeToggle::IsToggleEnabled() const { return BuildingViewIcons::LevelIconsActive(); }

void HUDUpgradeToggle::PerformToggle() { BuildingViewIcons::ToggleLevelIcons(!BuildingViewIcons::LevelIconsActive()); }

}  // namespace isle
