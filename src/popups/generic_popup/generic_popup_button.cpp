/*
 * Fills one button slot of the popup from optional settings and tells which of its two variants is
 * on screen. SetParts has to run first, because the other methods work through the references it
 * stores, and a part that is null is skipped. SetButton picks the variant by whether the settings
 * name an icon; the queries read the answer back from the scene objects' active flags, so no
 * separate state can drift from them.
 */
#include "src/popups/generic_popup/generic_popup_button.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component != nullptr) component->gameObject()->SetActive(active);
}

}  // namespace

void GenericPopupButton::SetParts(const Parts& parts) {
  _root = parts.root;
  _upperText = parts.upperText;
  _buttonWithIcon = parts.buttonWithIcon;
  _buttonWithIconText = parts.buttonWithIconText;
  _icon = parts.icon;
  _buttonWithoutIcon = parts.buttonWithoutIcon;
  _buttonWithoutIconText = parts.buttonWithoutIconText;
}

std::function<void()> GenericPopupButton::SetButton(const std::optional<ButtonSettings>& settings) {
  engine::GameObject* root = _root.get();
  // The variants keep their old flags when the slot is hidden, which is why ShownButton asks
  // IsShown before it looks at them.
  if (!settings) {
    if (root != nullptr) root->SetActive(false);
    return {};
  }
  if (root != nullptr) root->SetActive(true);
  const bool withIcon = settings->HasIcon();
  // Both flags are set on each call, so a slot reused for new settings cannot show two variants at
  // once.
  SetActive(_buttonWithIcon.get(), withIcon);
  SetActive(_buttonWithoutIcon.get(), !withIcon);
  LumoButton* button = withIcon ? _buttonWithIcon.get() : _buttonWithoutIcon.get();
  LumoText* text = withIcon ? _buttonWithIconText.get() : _buttonWithoutIconText.get();

  if (button != nullptr) button->SetInteractableStyle(settings->Style);
  if (text != nullptr) text->SetLocalizedString(settings->Text);
  if (LumoText* upper = _upperText.get()) {
    upper->gameObject()->SetActive(settings->UpperText.has_value());
    if (settings->UpperText) upper->SetLocalizedString(*settings->UpperText);
  }
  if (engine::Image* icon = _icon.get()) {
    icon->gameObject()->SetActive(withIcon);
    if (withIcon) icon->SetSprite(engine::SpriteLibrary::Load(*settings->Icon));
  }
  // The action is not attached to the button here; the caller has to run it. It can be empty for a
  // visible button too, so only IsShown tells whether the slot is hidden.
  return settings->Action;
}

bool GenericPopupButton::IsShown() const {
  engine::GameObject* root = _root.get();
  return root != nullptr && root->activeSelf();
}

LumoButton* GenericPopupButton::ShownButton() const {
  if (!IsShown()) return nullptr;
  LumoButton* withIcon = _buttonWithIcon.get();
  if (withIcon != nullptr && withIcon->gameObject()->activeSelf()) return withIcon;
  LumoButton* withoutIcon = _buttonWithoutIcon.get();
  return withoutIcon != nullptr && withoutIcon->gameObject()->activeSelf() ? withoutIcon : nullptr;
}

}  // namespace isle
