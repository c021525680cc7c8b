// Companions of a LumoButton that switch one further detail (an image's colour or sprite, an
// object) between an interactable and a non-interactable variant as the button's interactability
// changes.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/lumo_button.h"

namespace engine {
class Image;
}

namespace isle {

class LumoButton;

class LumoButtonComponent : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetLumoButton(LumoButton* button) { _lumoButton = button; }

 protected:
  virtual void OnInteractable() = 0;
  virtual void OnNonInteractable() = 0;

  // Applies the variant of the button's own interactable flag now.
  void UpdateComponent();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::ObjectRef<LumoButton> _lumoButton;
  engine::EventHandle _handle = 0;
};

class LumoButtonColor : public LumoButtonComponent {
 public:
  void SetImage(engine::Image* image) { _image = image; }
  void SetColors(engine::Color interactableColor, engine::Color nonInteractableColor) {
    _interactableColor = interactableColor;
    _nonInteractableColor = nonInteractableColor;
  }

 protected:
  void OnInteractable() override;
  void OnNonInteractable() override;

 private:
  engine::ObjectRef<engine::Image> _image;
  engine::Color _interactableColor = engine::Color::White();
  engine::Color _nonInteractableColor = engine::Color::White();
};

class LumoButtonImage : public LumoButtonComponent {
 public:
  void SetImage(engine::Image* image) { _image = image; }
  void SetSprites(engine::Sprite enabledImage, engine::Sprite disabledImage) {
    _enabledImage = std::move(enabledImage);
    _disabledImage = std::move(disabledImage);
  }

 protected:
  void OnInteractable() override;
  void OnNonInteractable() override;

 private:
  engine::ObjectRef<engine::Image> _image;
  engine::Sprite _enabledImage;
  engine::Sprite _disabledImage;
};

// Shows its own object in one of the two states.
class LumoButtonObject : public LumoButtonComponent {
 public:
  void SetShowWhenInteractable(bool show) { _showWhenInteractable = show; }

 protected:
  void OnInteractable() override;
  void OnNonInteractable() override;

 private:
  bool _showWhenInteractable = true;
};

}  // namespace isle
