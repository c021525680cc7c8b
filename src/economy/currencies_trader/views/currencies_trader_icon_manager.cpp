/*
 * Turns the state of one observed trader into balloons on the building's icon manager. Each Toggle
 * method reads the trader afresh and sets or removes its own balloon, so repeating one does no
 * harm. Initialization draws everything and then subscribes: offer and attention changes redraw
 * the countdown, an unlock change redraws all three. The handlers capture this object and the
 * trader is a plain pointer, so the observation must end before either of them goes.
 */
#include "src/economy/currencies_trader/views/currencies_trader_icon_manager.h"

#include <memory>
#include <utility>

#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/grid_tile_icons/currencies_trader_balloon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"

namespace isle {

void CurrenciesTraderIconManager::SetGridTileIconManager(GridTileIconManager* iconManager) {
  _gridTileIconManager = iconManager;
}

void CurrenciesTraderIconManager::Initialize(OverlayManager& overlayManager) {
  // Does nothing until the icon manager has been set, so SetGridTileIconManager has to come first.
  if (GridTileIconManager* icons = _gridTileIconManager.get()) icons->Initialize(overlayManager);
}

void CurrenciesTraderIconManager::InitializeCurrenciesTrader(CurrenciesTrader* currenciesTrader,
                                                             std::function<void()> onPressed) {
  // The old handlers must go before the handles are overwritten, or the previous trader would keep
  // calling this object.
  if (_currenciesTrader != nullptr) DeinitializeCurrenciesTrader();
  _currenciesTrader = currenciesTrader;
  _onPressed = std::move(onPressed);
  UpdateVisuals();
  // A switched-off trader is drawn once and not followed.
  if (_currenciesTrader == nullptr || !_currenciesTrader->IsCurrenciesTraderEnabled()) return;
  ToggleCountdown();
  _offerHandle = _currenciesTrader->CurrentOfferChangedEvent.Add(
      [this](const std::shared_ptr<CurrenciesTraderOffer>&) { ToggleCountdown(); });
  _attentionHandle = _currenciesTrader->AttentionRequiredChangedEvent.Add([this](bool) { ToggleCountdown(); });
  _unlockStateHandle =
      _currenciesTrader->UnlockStateChangedEvent.Add([this](CurrenciesTrader::UnlockStateType) { UpdateVisuals(); });
  _subscribed = true;
}

void CurrenciesTraderIconManager::DeinitializeCurrenciesTrader() {
  if (_currenciesTrader == nullptr) return;
  // A switched-off trader was never subscribed to, so there are no valid handles to remove.
  if (_subscribed) {
    _currenciesTrader->CurrentOfferChangedEvent.Remove(_offerHandle);
    _currenciesTrader->AttentionRequiredChangedEvent.Remove(_attentionHandle);
    _currenciesTrader->UnlockStateChangedEvent.Remove(_unlockStateHandle);
    _subscribed = false;
  }
  // The balloons stay as last drawn; only the next initialization redraws them.
  _currenciesTrader = nullptr;
}

void CurrenciesTraderIconManager::UpdateVisuals() {
  ToggleLevelIcon();
  ToggleExpansionIcon();
  ToggleCountdown();
}

void CurrenciesTraderIconManager::ToggleLevelIcon() {
  GridTileIconManager* icons = _gridTileIconManager.get();
  if (icons == nullptr) return;
  // Asks the level requirement itself, not the stored unlock state.
  if (_currenciesTrader == nullptr || _currenciesTrader->LevelRequirement().IsUnlocked()) {
    icons->RemoveIcon(GridTileIconType::UnlockLevelBalloon);
    return;
  }
  if (auto* icon = icons->SetIcon<UnlockAtLevelBalloon>(GridTileIconType::UnlockLevelBalloon, true)) {
    icon->Initialize(_onPressed, _currenciesTrader->LevelRequirement());
  }
}

void CurrenciesTraderIconManager::ToggleExpansionIcon() {
  GridTileIconManager* icons = _gridTileIconManager.get();
  if (icons == nullptr) return;
  if (_currenciesTrader == nullptr ||
      _currenciesTrader->UnlockState() != CurrenciesTrader::UnlockStateType::ExpansionLocked) {
    icons->RemoveIcon(GridTileIconType::ExpansionBalloon);
    return;
  }
  if (auto* icon = icons->SetIcon<ButtonGridTileIcon>(GridTileIconType::ExpansionBalloon, true)) {
    icon->Initialize(_onPressed);
  }
}

void CurrenciesTraderIconManager::ToggleCountdown() {
  GridTileIconManager* icons = _gridTileIconManager.get();
  if (icons == nullptr) return;
  // Both checks are needed: an offer restored from storage can stand while the land is still
  // reported as locked.
  if (_currenciesTrader == nullptr || _currenciesTrader->UnlockState() != CurrenciesTrader::UnlockStateType::Unlocked ||
      _currenciesTrader->CurrentOffer() == nullptr) {
    icons->RemoveIcon(GridTileIconType::CurrenciesTraderBalloon);
    return;
  }
  if (auto* icon = icons->SetIcon<CurrenciesTraderBalloon>(GridTileIconType::CurrenciesTraderBalloon, true)) {
    // Runs again on an attention change, which is how the badge follows a viewed offer.
    icon->Initialize(_onPressed, _currenciesTrader->CurrentOffer()->EndTime(), _currenciesTrader->RequiresAttention());
  }
}

}  // namespace isle
