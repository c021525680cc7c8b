// Keeps at most one of its toggles on (exactly one unless switching all off is allowed): turning
// one on turns the others off.
#pragma once

#include <vector>

#include "engine/ui/ui_behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  // Turns the others off, telling their listeners when sendCallback is set. A toggle that is not in
  // the group is refused and logged.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // With switching off refused, the first toggle on stays on, or the first one is turned on.
  void EnsureValidState();
  bool AnyTogglesOn() const;
  // The toggles that are on, in registration order.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Only honoured while switching off is allowed, as otherwise one must stay on.
  void SetAllTogglesOff(bool sendCallback = true);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  std::vector<Toggle*> _toggles;  // toggles leave on disable, so none dangles
  bool _allowSwitchOff = false;
};

}  // namespace engine
