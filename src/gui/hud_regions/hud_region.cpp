/*
 * Decides whether one display element shows and starts the matching transition. The feature
 * switch, the group's toggle, the flying-icon targets and the forced-show deadline each change one
 * input and then lead to UpdateVisibility, which weighs them together. Awake and OnDestroy bracket
 * the target subscriptions, whose listeners capture this.
 */
#include "src/gui/hud_regions/hud_region.h"

#include <algorithm>

#include "engine/core/time.h"
#include "src/gui/hud_regions/i_currency_animation_target.h"

namespace isle {

// Unsubscribing must come before the move, because handles are matched to targets by index. Before
// Awake the targets are only stored, and Awake subscribes to them.
void HUDRegion::SetCurrencyAnimationTargets(std::vector<ICurrencyAnimationTarget*> targets) {
  UnsubscribeTargets();
  _currencyAnimationTargets = std::move(targets);
  if (_awake) SubscribeTargets();
}

void HUDRegion::SubscribeTargets() {
  for (ICurrencyAnimationTarget* target : _currencyAnimationTargets) {
    _targetHandles.push_back(target->VisibilityChangedEvent().Add([this] { UpdateVisibility(false); }));
  }
}

void HUDRegion::UnsubscribeTargets() {
  for (std::size_t i = 0; i < _targetHandles.size() && i < _currencyAnimationTargets.size(); ++i) {
    _currencyAnimationTargets[i]->VisibilityChangedEvent().Remove(_targetHandles[i]);
  }
  _targetHandles.clear();
}

void HUDRegion::Awake() {
  VisibilityStateMachine::Awake();
  _awake = true;
  SubscribeTargets();
  // Every region starts shown; its group corrects it when it registers.
  ShowInstant();
}

void HUDRegion::OnDestroy() {
  UnsubscribeTargets();
  _awake = false;
  VisibilityStateMachine::OnDestroy();
}

// The new value is stored before the event fires, since LayoutHUDRegionOrderHandler's listener
// reads IsEnabled().
void HUDRegion::SetEnabled(bool isEnabled, bool instant) {
  _isEnabled = isEnabled;
  UpdateVisibility(instant);
  HUDRegionEnabledChangedEvent.Fire(isEnabled);
}

void HUDRegion::ToggleRegion(bool isShowing, bool instant) {
  _isShowing = isShowing;
  UpdateVisibility(instant);
}

void HUDRegion::ForceShowForDuration(float seconds) {
  const float now = engine::Time::unscaledTime();
  // A shorter request can't cut a longer one: 2 s asked at time 10 and 0.5 s at time 11 keep the
  // end at 12, so remaining is 1 and the timer restarts with that.
  _showUntilUnscaledTime = std::max(_showUntilUnscaledTime, now + seconds);
  UpdateVisibility(false);
  const float remaining = _showUntilUnscaledTime - now;
  if (remaining <= 0) return;
  if (_hasHideAfterDelayRoutine) StopCoroutine(_hideAfterDelayRoutine);
  _hideAfterDelayRoutine = StartCoroutine(HideAfterDelay(remaining));
  _hasHideAfterDelayRoutine = true;
}

engine::Routine HUDRegion::HideAfterDelay(float seconds) {
  co_yield engine::WaitForSecondsRealtime(seconds);
  // Cleared by hand, so the update below does not depend on the clock having passed the deadline.
  _showUntilUnscaledTime = 0;
  _hasHideAfterDelayRoutine = false;
  UpdateVisibility(false);
}

bool HUDRegion::CanShowTemporarily() const {
  if (_showUntilUnscaledTime > engine::Time::unscaledTime()) return true;
  return std::any_of(_currencyAnimationTargets.begin(), _currencyAnimationTargets.end(),
                     [](const ICurrencyAnimationTarget* target) { return target->ShouldBeVisible(); });
}

// Acts only when the wanted state differs from IsVisible(), so instant has no effect on a region
// that is already as wanted.
void HUDRegion::UpdateVisibility(bool instant) {
  const bool wanted = (_isEnabled && _isShowing) || CanShowTemporarily();
  if (wanted && !IsVisible()) {
    if (instant) {
      ShowInstant();
    } else {
      Show();
    }
  } else if (!wanted && IsVisible()) {
    if (instant) {
      HideInstant();
    } else {
      Hide();
    }
  }
}

}  // namespace isle
