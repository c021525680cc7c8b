// A pressable control: a click of the primary pointer button, or Return while it is selected,
// fires onClick when it is interactable.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  // Listeners may destroy the button; it is freed at the end of the frame.
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Press();

  float _submitFlashLeft = 0;  // the pressed look after a submit, in unscaled seconds
};

}  // namespace engine
