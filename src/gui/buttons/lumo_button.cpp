/*
 * Keeps a button's sprite, text styles and materials in step with whether it can be pressed. The
 * style setters store one part of a look and then call ApplySettings, which picks the look by
 * IsInteractable(). The engine drives the rest through DoStateTransition: it compares the
 * effective state with _wasInteractable and, when they differ, applies the other look before it
 * raises InteractableChangedEvent. Clicks and submits share _lastFrameClicked, so together they
 * pass on at most one press a frame.
 */
#include "src/gui/buttons/lumo_button.h"

#include "engine/core/time.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/buttons/button_style_settings.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

void LumoButton::SetTexts(std::vector<LumoText*> texts) {
  // The old list is dropped and no look is applied here, so texts set after a style stay unstyled
  // until the next ApplySettings. Set them before the styles, as BuildLumoButton does.
  _texts.clear();
  for (LumoText* text : texts) _texts.emplace_back(text);
}

void LumoButton::SetIcons(std::vector<engine::Image*> icons) {
  _icons.clear();
  for (engine::Image* icon : icons) _icons.emplace_back(icon);
}

LumoText* LumoButton::mainText() const { return _texts.empty() ? nullptr : _texts.front().get(); }

void LumoButton::SetInteractableStyle(ButtonStyleType buttonStyleType) {
  if (buttonStyleType == ButtonStyleType::None) return;
  SetInteractableStyle(ButtonStyleAssetCollection::GetAsset(buttonStyleType));
}

void LumoButton::SetInteractableStyle(const std::shared_ptr<const ButtonStyleSettings>& buttonStyleSettings) {
  if (buttonStyleSettings == nullptr) return;
  _interactableSettings.ButtonStyleSettings = buttonStyleSettings;
  ApplySettings();
}

void LumoButton::SetInteractableStyle(MaterialType materialType) {
  if (materialType == MaterialType::None) return;
  SetInteractableStyle(MaterialAssetCollection::GetAsset(materialType));
}

void LumoButton::SetInteractableStyle(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  if (materialAssetSettings == nullptr) return;
  _interactableSettings.MaterialAssetSettings = materialAssetSettings;
  ApplySettings();
}

void LumoButton::SetUninteractableStyle(ButtonStyleType buttonStyleType) {
  if (buttonStyleType == ButtonStyleType::None) return;
  SetUninteractableStyle(ButtonStyleAssetCollection::GetAsset(buttonStyleType));
}

void LumoButton::SetUninteractableStyle(const std::shared_ptr<const ButtonStyleSettings>& buttonStyleSettings) {
  if (buttonStyleSettings == nullptr) return;
  _uninteractableSettings.ButtonStyleSettings = buttonStyleSettings;
  ApplySettings();
}

void LumoButton::SetUninteractableStyle(MaterialType materialType) {
  if (materialType == MaterialType::None) return;
  SetUninteractableStyle(MaterialAssetCollection::GetAsset(materialType));
}

void LumoButton::SetUninteractableStyle(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  if (materialAssetSettings == nullptr) return;
  _uninteractableSettings.MaterialAssetSettings = materialAssetSettings;
  ApplySettings();
}

void LumoButton::SetMainTextFontSizeOverride(FontSize fontSize) {
  if (LumoText* text = mainText()) text->ApplyFontSize(fontSize);
}

// Works through the style first and the material second. A look without a style goes straight on
// to its material, and one without a material ends after its style. Each reference is checked
// before use, so a button without a highlight or label is fine.
void LumoButton::ApplySettings() {
  const ButtonSettings& settings = IsInteractable() ? _interactableSettings : _uninteractableSettings;
  if (const auto& style = settings.ButtonStyleSettings) {
    const engine::Sprite sprite = style->ButtonImage();
    if (engine::Image* image = _buttonImage.get()) image->SetSprite(sprite);
    if (engine::Image* highlight = _highlight.get()) highlight->SetSprite(sprite);
    for (const auto& text : _texts) {
      if (LumoText* shown = text.get()) shown->ApplyStyle(style->TextStyleSettings());
    }
  }
  const auto& material = settings.MaterialAssetSettings;
  if (material == nullptr) return;
  if (engine::Image* image = _buttonImage.get()) MaterialExtensions::ApplyMaterial(*image, *material);
  // The highlight takes only the maskable flag, not the material itself.
  if (engine::Image* highlight = _highlight.get()) highlight->SetMaskable(material->IsMaskable());
  for (const auto& text : _texts) {
    if (LumoText* shown = text.get()) shown->ApplyMaterial(material);
  }
  for (const auto& icon : _icons) {
    if (engine::Image* image = icon.get()) MaterialExtensions::ApplyMaterial(*image, *material);
  }
}

void LumoButton::Awake() {
  // A button whose groups agree with its flag keeps the look its builder gave it until a real change.
  _wasInteractable = interactable();
  Button::Awake();
}

void LumoButton::OnEnable() {
  Button::OnEnable();
  // Runs the evaluation only if no group change has reached the button yet. The flag is not
  // cleared again, so later enables skip this.
  if (!_hasEvaluatedCanvasGroup) OnCanvasGroupChanged();
}

void LumoButton::OnCanvasGroupChanged() {
  _hasEvaluatedCanvasGroup = true;
  Button::OnCanvasGroupChanged();
}

void LumoButton::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  const bool isInteractable = IsInteractable();
  // Transitions between hover, press and normal end here. Before Awake the optional is empty,
  // which equals neither true nor false, so a transition that early counts as a change.
  if (_wasInteractable == isInteractable) return;
  ApplySettings();
  // Stored before the event fires, so a listener that causes another transition is compared with
  // the new state and does not raise the same change twice.
  _wasInteractable = isInteractable;
  InteractableChangedEvent.Fire(isInteractable);
}

void LumoButton::OnPointerClick(engine::PointerEventData& eventData) {
  if (eventData.button != engine::PointerEventData::InputButton::Left) return;
  const int frame = engine::Time::frameCount();
  if (frame == _lastFrameClicked) return;
  // The frame is claimed before the base class handles the click, so a submit or second click that
  // arrives while listeners run is already refused.
  _lastFrameClicked = frame;
  Button::OnPointerClick(eventData);
}

void LumoButton::OnSubmit(engine::BaseEventData& eventData) {
  const int frame = engine::Time::frameCount();
  if (frame == _lastFrameClicked) return;
  _lastFrameClicked = frame;
  Button::OnSubmit(eventData);
}

}  // namespace isle
