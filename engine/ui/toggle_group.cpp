/*
 * Holds the registered toggles in order and enforces the limit by calling back into them: a toggle
 * that turns on calls NotifyToggleOn, which sets the others off, and each of those enters
 * Toggle::Set in turn. Loops that set toggles walk a copy of the list, because a listener may
 * register or unregister toggles meanwhile.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) {
    Log::ErrorFormat("Toggle '{0}' is not part of ToggleGroup '{1}'", toggle != nullptr ? toggle->name() : "none",
                     name());
    return;
  }
  const std::vector<Toggle*> toggles = _toggles;  // listeners may change the group
  for (Toggle* other : toggles) {
    if (other == toggle) continue;
    if (sendCallback) {
      // One that is already off returns early from Set, so its listeners hear nothing.
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle != nullptr && std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) {
    _toggles.push_back(toggle);
  }
}

// A toggle that leaves and comes back is appended, so it loses its place in the order.
void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(_toggles, toggle); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : _toggles) {
    if (t->isOn()) on.push_back(t);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const std::vector<Toggle*> on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  if (!_allowSwitchOff) return;
  const std::vector<Toggle*> toggles = _toggles;
  for (Toggle* t : toggles) {
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::EnsureValidState() {
  if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
    _toggles.front()->SetIsOn(true);
    NotifyToggleOn(_toggles.front());
  }
  const std::vector<Toggle*> on = ActiveToggles();
  // Trims extras even where switching all off is allowed: with T1 and T2 on, the one registered
  // earlier stays.
  if (on.size() > 1) NotifyToggleOn(GetFirstActiveToggle());
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
