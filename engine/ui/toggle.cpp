/*
 * Keeps an on/off state that clicks and submits flip, and settles it with an optional group before
 * fading the check mark and firing the event. Every change of the state goes through Set, and the
 * group calls back into it to turn the other toggles off.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = graphic;
  PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
  // Leaves the old group before _group is overwritten. On disable _group itself is kept, so
  // OnEnable can join again.
  if (ToggleGroup* old = _group) old->UnregisterToggle(this);
  if (setMember) _group = group;
  if (group != nullptr && IsActive()) {
    group->RegisterToggle(this);
    if (_isOn) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool sendCallback) {
  if (_isOn == on) return;
  // Stored before the group is told: the others are turned off through Set too, where AnyTogglesOn
  // must already find this one on, or they would flip back.
  _isOn = on;
  ToggleGroup* group = _group;
  if (group != nullptr && group->isActiveAndEnabled() && IsActive()) {
    // The last one on in a group that must keep one stays on.
    if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
      _isOn = true;
      group->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(_toggleTransition == ToggleTransition::None);
  // Also fires, with true, when the group has just undone a switch-off.
  if (sendCallback) onValueChanged.Fire(_isOn);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* check = _graphic;
  if (check == nullptr) return;
  check->CrossFadeAlpha(_isOn ? 1 : 0, instant ? 0 : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(_group, false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

}  // namespace engine
