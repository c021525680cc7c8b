// One animated element of the heads-up display (a button, a bar, a banner). It shows while its
// feature is available and no hide request names its kind, or for a moment anyway: while a flying
// currency icon heads for one of its targets, or for a forced duration.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/gui/visibility/visibility_state_machine.h"
#include "src/popups/hud_regions/hud_region_type.h"

namespace isle {

class ICurrencyAnimationTarget;

class HUDRegion : public VisibilityStateMachine {
 public:
  // Scene data, set by the builder. The targets must outlive the region.
  void SetHudRegionType(HUDRegionType type) { _hudRegionType = type; }
  void SetCurrencyAnimationTargets(std::vector<ICurrencyAnimationTarget*> targets);

  HUDRegionType HudRegionType() const { return _hudRegionType; }
  bool IsEnabled() const { return _isEnabled; }

  // Raises HUDRegionEnabledChangedEvent on every call, also when the value stays.
  void SetEnabled(bool isEnabled, bool instant);
  // Whether no hide request names this region; called by its group.
  void ToggleRegion(bool isShowing, bool instant);
  // Shows the region for at least that many seconds of real time, whatever else says.
  void ForceShowForDuration(float seconds);

  engine::Event<bool> HUDRegionEnabledChangedEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateVisibility(bool instant);
  void SubscribeTargets();
  void UnsubscribeTargets();
  bool CanShowTemporarily() const;
  engine::Routine HideAfterDelay(float seconds);

  HUDRegionType _hudRegionType = HUDRegionType::None;
  std::vector<ICurrencyAnimationTarget*> _currencyAnimationTargets;
  std::vector<engine::EventHandle> _targetHandles;
  bool _awake = false;
  bool _isEnabled = true;
  bool _isShowing = true;
  float _showUntilUnscaledTime = 0;
  engine::Coroutine _hideAfterDelayRoutine;
  bool _hasHideAfterDelayRoutine = false;
};

}  // namespace isle
