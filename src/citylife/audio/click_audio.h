// Plays a control's click sound: on a click, when the control was interactable as it was pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/event_interfaces.h"
#include "src/citylife/audio/clip.h"

namespace engine {
class Selectable;
}

namespace isle {

class ClickAudio : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  // Scene data, set by the builder.
  void SetSelectable(engine::Selectable* selectable);
  void SetClip(ClickClip clip) { _clip = clip; }
  ClickClip GetClip() const { return _clip; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  static Clip ToClip(ClickClip clip);

 private:
  engine::ObjectRef<engine::Selectable> _selectable;
  ClickClip _clip = ClickClip::Button;
  bool _shouldPlayAudio = false;
};

}  // namespace isle
