// The game's one button: the engine's button with two complete looks (a button style and a
// material for the interactable state, another pair for the non-interactable state) that follow
// the button's effective interactability (its flag and the canvas groups above it), an event on
// every change of it, and a click guard: one click a frame, and only from the primary pointer
// button. Press sounds come from a ClickAudio beside the button.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/text/font_size.h"

namespace isle {

class ButtonStyleSettings;
class LumoText;
class MaterialAssetSettings;
enum class MaterialType : std::int32_t;

class LumoButton : public engine::Button {
 public:
  static constexpr const char* ButtonImageAnimationName = "ButtonImage";

  // One look: either part may be none, which leaves that part of the look alone.
  struct ButtonSettings {
    std::shared_ptr<const isle::ButtonStyleSettings> ButtonStyleSettings;
    std::shared_ptr<const isle::MaterialAssetSettings> MaterialAssetSettings;
  };

  // Scene data, set by the builder. The images and texts must be this button's own children (or
  // its own object), so they live as long as it does.
  void SetButtonImage(engine::Image* image) { _buttonImage = image; }
  void SetHighlight(engine::Image* highlight) { _highlight = highlight; }
  // The first is the main text.
  void SetTexts(std::vector<LumoText*> texts);
  void SetIcons(std::vector<engine::Image*> icons);
  // The looks as designed; the current one is applied at the first change of interactability.
  void SetInteractableSettings(ButtonSettings settings) { _interactableSettings = std::move(settings); }
  void SetUninteractableSettings(ButtonSettings settings) { _uninteractableSettings = std::move(settings); }
  const ButtonSettings& interactableSettings() const { return _interactableSettings; }
  const ButtonSettings& uninteractableSettings() const { return _uninteractableSettings; }

  // Each replaces one part of a look and applies the current look at once. None, and a type the
  // style table lacks (logged), change nothing.
  void SetInteractableStyle(ButtonStyleType buttonStyleType);
  void SetInteractableStyle(const std::shared_ptr<const ButtonStyleSettings>& buttonStyleSettings);
  void SetInteractableStyle(MaterialType materialType);
  void SetInteractableStyle(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);
  void SetUninteractableStyle(ButtonStyleType buttonStyleType);
  void SetUninteractableStyle(const std::shared_ptr<const ButtonStyleSettings>& buttonStyleSettings);
  void SetUninteractableStyle(MaterialType materialType);
  void SetUninteractableStyle(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);

  void SetMainTextFontSizeOverride(FontSize fontSize);

  engine::Image* buttonImage() const { return _buttonImage.get(); }
  LumoText* mainText() const;
  const std::vector<engine::ObjectRef<LumoText>>& texts() const { return _texts; }

  // Raised with the new effective interactability, when it changes.
  engine::Event<bool> InteractableChangedEvent;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCanvasGroupChanged() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  void ApplySettings();

  ButtonSettings _interactableSettings;
  ButtonSettings _uninteractableSettings;
  engine::ObjectRef<engine::Image> _buttonImage;
  engine::ObjectRef<engine::Image> _highlight;
  std::vector<engine::ObjectRef<LumoText>> _texts;
  std::vector<engine::ObjectRef<engine::Image>> _icons;
  bool _hasEvaluatedCanvasGroup = false;
  std::optional<bool> _wasInteractable;
  int _lastFrameClicked = 0;
};

}  // namespace isle
