/*
 * Listens to a button's InteractableChangedEvent and hands each change to one of two virtual
 * methods, which the subclasses use to set a colour, a sprite or an object's active state. Start
 * also applies a variant once, and OnDestroy ends the subscription.
 */
#include "src/gui/buttons/lumo_button_component.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/lumo_button.h"

namespace isle {

void LumoButtonComponent::Start() {
  LumoButton* button = _lumoButton.get();
  if (button == nullptr) return;
  _handle = button->InteractableChangedEvent.Add([this](bool interactable) {
    if (interactable) {
      OnInteractable();
    } else {
      OnNonInteractable();
    }
  });
  // The event reports only changes, so the state the button already has must be applied by hand.
  UpdateComponent();
}

void LumoButtonComponent::OnDestroy() {
  // The listener captures this component, so it must be gone before the component is.
  if (LumoButton* button = _lumoButton.get()) button->InteractableChangedEvent.Remove(_handle);
  _handle = 0;
}

void LumoButtonComponent::UpdateComponent() {
  LumoButton* button = _lumoButton.get();
  if (button == nullptr) return;
  if (button->interactable()) {
    OnInteractable();
  } else {
    OnNonInteractable();
  }
}

void LumoButtonColor::OnInteractable() {
  if (engine::Image* image = _image.get()) image->SetColor(_interactableColor);
}

void LumoButtonColor::OnNonInteractable() {
  if (engine::Image* image = _image.get()) image->SetColor(_nonInteractableColor);
}

void LumoButtonImage::OnInteractable() {
  if (engine::Image* image = _image.get()) image->SetSprite(_enabledImage);
}

void LumoButtonImage::OnNonInteractable() {
  if (engine::Image* image = _image.get()) image->SetSprite(_disabledImage);
}

// Hiding the object does not end the subscription, which lasts until OnDestroy, so a later event
// can show it again.
void LumoButtonObject::OnInteractable() { gameObject()->SetActive(_showWhenInteractable); }

void LumoButtonObject::OnNonInteractable() { gameObject()->SetActive(!_showWhenInteractable); }

}  // namespace isle
