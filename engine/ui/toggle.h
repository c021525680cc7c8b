// An on/off control: a click or Return flips it, its graphic (the check mark) shows only while it
// is on, and onValueChanged tells the listeners. In a group, only one is on at a time.
#pragma once

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };

  bool isOn() const { return _isOn; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return _group; }
  void SetGroup(ToggleGroup* group);
  // Shown while on: the check mark.
  Graphic* graphic() const { return _graphic; }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return _toggleTransition; }
  void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }

  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool sendCallback);
  void InternalToggle();
  void PlayEffect(bool instant);
  // Registers with the group while enabled; setMember also keeps it as this toggle's group.
  void SetToggleGroup(ToggleGroup* group, bool setMember);

  bool _isOn = false;
  ObjectRef<ToggleGroup> _group;
  ObjectRef<Graphic> _graphic;
  ToggleTransition _toggleTransition = ToggleTransition::Fade;
};

}  // namespace engine
