/*
 * Ties the button to the manager's active starter pack: each change event replaces _pack,
 * re-evaluates visibility and starts or stops the countdown. Initialize can be repeated because it
 * first undoes the previous subscriptions. The timer view should be set before it, since a view
 * set later stays idle until the next change.
 */
#include "src/gui/hud/hud_starter_pack_button.h"

#include "src/economy/starter_pack/starter_pack.h"
#include "src/economy/starter_pack/starter_pack_manager.h"
#include "src/gui/timers/timer_views.h"

namespace isle {

void HUDStarterPackButton::Initialize(StarterPackManager& starterPackManager) {
  Deinitialize();
  _manager = &starterPackManager;
  _managerGuard = starterPackManager.Guard();
  _changedHandle = starterPackManager.ActiveStarterPackChangedEvent.Add(
      [this](const std::shared_ptr<StarterPack>& pack) { OnPackChanged(pack); });
  _clickedHandle = ClickedEvent.Add([this] { StarterPack::TryShowOffer(_pack); });
  // Picks up a pack that was already active before the subscription.
  OnPackChanged(starterPackManager.ActiveStarterPack());
}

void HUDStarterPackButton::Deinitialize() {
  if (_manager != nullptr) {
    if (_managerGuard) _manager->ActiveStarterPackChangedEvent.Remove(_changedHandle);
    ClickedEvent.Remove(_clickedHandle);
  }
  _manager = nullptr;
  _managerGuard = engine::LifeGuard();
  _pack = nullptr;
  if (_timerView != nullptr) _timerView->StopTimer();
}

bool HUDStarterPackButton::ShouldShow() const { return _pack != nullptr && _pack->CanBeShown(); }

void HUDStarterPackButton::OnPackChanged(const std::shared_ptr<StarterPack>& pack) {
  _pack = pack;
  // A true result implies a non-null _pack, which the EndTime call relies on.
  const bool shown = FeatureEnabled() && ShouldShow();
  UpdateRegion(false);
  if (_timerView == nullptr) return;
  if (shown) {
    _timerView->StartTimer(_pack->EndTime(), true);
  } else {
    _timerView->StopTimer();
  }
}

}  // namespace isle
