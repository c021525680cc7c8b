/*
 * Keeps a login button in step with the login manager and logs the player in or out on a tap.
 * Initialize stores the manager, showing subscribes to its state changes, and hiding or destroying
 * unsubscribes; while subscribed, each change redraws the button. The icon is added in a separate
 * step, once the button has its face.
 */
#include "src/popups/social_login_button/social_login_button.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/social/social_login_manager.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void SocialLoginElementBase::Initialize(SocialLoginManager& socialLoginManager) {
  // Must come before the assignment: the handle belongs to the previous manager and has to be
  // removed from that one.
  HideInternal();
  _socialLoginManager = &socialLoginManager;
  Show();
}

void SocialLoginElementBase::ShowInternal() {
  if (_socialLoginManager == nullptr) return;
  // A handle of 0 means not subscribed, so showing twice in a row still leaves a single handler.
  if (_stateHandle == 0) _stateHandle = _socialLoginManager->StateChangedEvent.Add([this] { UpdateVisuals(true); });
  UpdateVisuals(false);
}

void SocialLoginElementBase::HideInternal() {
  if (_socialLoginManager != nullptr && _stateHandle != 0) _socialLoginManager->StateChangedEvent.Remove(_stateHandle);
  _stateHandle = 0;
}

void SocialLoginElementBase::OnDestroy() {
  // The handler captures this, so it must be gone before the element is.
  HideInternal();
  _socialLoginManager = nullptr;
  ActivatableBehaviour::OnDestroy();
}

void SocialLoginElementBase::OnClicked() {
  // Taps are ignored while a login or logout is still running.
  if (_socialLoginManager == nullptr || _socialLoginManager->IsBusy()) return;
  if (_socialLoginManager->IsLoggedIn()) {
    _socialLoginManager->Logout();
  } else {
    _socialLoginManager->Login();
  }
  // Redraws at once, without relying on the manager to have raised its event during the call.
  UpdateVisuals(true);
}

void SocialLoginButton::UpdateVisuals(bool) {
  if (_socialLoginManager == nullptr || _button == nullptr) return;
  _button->SetInteractable(!_socialLoginManager->IsBusy());
  const bool loggedIn = _socialLoginManager->IsLoggedIn();
  if (_buttonIcon != nullptr) {
    const std::string& sprite = loggedIn ? _loggedInSprite : _loggedOutSprite;
    // With no sprite name set, the icon keeps the picture it has.
    if (!sprite.empty()) _buttonIcon->SetSprite(engine::SpriteLibrary::Load(sprite));
  }
  if (loggedIn) {
    _button->SetInteractableStyle(ButtonStyleType::RectangleLarge_Red);
    if (_text != nullptr) _text->SetLocalizedString(Localization::Key("log_out"));
  } else {
    _button->SetInteractableStyle(ButtonStyleType::RectangleLarge_Green);
    if (_text != nullptr) {
      _text->SetLocalizedString(Localization::Format(
          Localization::Key("login_with_x"), {Localization::Literal(LumoGameConstants::GetSocialName(static_cast<std::int32_t>(
                                                 _socialLoginManager->AuthenticationType())))}));
    }
  }
}

void AddSocialLoginIcon(SocialLoginButton& button, float size) {
  if (button.Button() == nullptr) return;
  auto* face = button.Button()->GetComponent<engine::RectTransform>();
  if (face == nullptr) return;
  engine::RectTransform* rect = engine::RectTransform::Create("Icon", face);
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({size, size});
  rect->SetAnchoredPosition({size * 0.3f, 0});
  auto* icon = rect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  // Taps on the picture pass through to the button's face beneath it.
  icon->SetRaycastTarget(false);
  // The label keeps clear of the picture.
  for (LumoText* label : face->gameObject()->GetComponentsInChildren<LumoText>()) {
    if (auto* labelRect = label->GetComponent<engine::RectTransform>()) {
      // Adds to the inset the label already has, so a second call would shift it again. With a
      // size of 40 the left edge moves right by 44.
      labelRect->SetOffsetMin({labelRect->offsetMin().x + size * 1.1f, labelRect->offsetMin().y});
    }
  }
  button.SetIcon(icon, "icons/log_out", "icons/log_in");
}

}  // namespace isle
