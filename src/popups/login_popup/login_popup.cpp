/*
 * Shows the sign-in gate and watches the settings and the sign-in manager while it is open. Both
 * events lead to UpdateContent; a change of sign-in state can also finish the gate, running the
 * stored callback and then closing. Subscriptions are made on opening and removed on closing or
 * destruction. After Initialize the manager is used only while _managerGuard holds, since the
 * pointer alone does not tell whether it still exists.
 */
#include "src/popups/login_popup/login_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/backend/social/social_login_manager.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/game/game.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/settings/settings.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/popups/social_login_button/social_login_button.h"

namespace isle {

void LoginPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model == nullptr) return;
  _settings = &model->GetDevice().GetSettings();
  _vardelServer = &model->GetForever().GetGameServer().VardelServer();
  Game* game = model->GetGame();
  _socialLoginManager = game != nullptr ? &game->SocialLoginManager() : nullptr;
  if (_socialLoginManager != nullptr) _managerGuard = _socialLoginManager->Guard();
  if (_socialLoginManager != nullptr && _parts.socialLoginButton != nullptr) {
    _parts.socialLoginButton->Initialize(*_socialLoginManager);
  }
}

void LoginPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  const auto login = std::dynamic_pointer_cast<LoginPopupRequest>(request);
  if (login != nullptr) {
    if (_parts.icon != nullptr) _parts.icon->SetSprite(engine::SpriteLibrary::Load(login->Icon()));
    if (_parts.descriptionText != nullptr) _parts.descriptionText->SetLocalizedString(login->DescriptionText());
    // Stored before OnLoginStateChanged below, which may already use it up when the player is
    // signed in.
    _loggedInCallback = login->LoggedInCallback();
  }
  // A second opening without a close would otherwise leave two handlers per event and lose the
  // first handles.
  Unsubscribe();
  if (_settings != nullptr) _settingHandle = _settings->SettingChangedEvent.Add([this](SettingType) { UpdateContent(); });
  if (_socialLoginManager != nullptr && _managerGuard) {
    _stateHandle = _socialLoginManager->StateChangedEvent.Add([this] { OnLoginStateChanged(); });
  }
  // The sign-in form shows in the gate's place; a player who signed in there comes back to a gate
  // that has nothing left to ask.
  OnLoginStateChanged();
}

void LoginPopup::UpdateContent() {
  if (_parts.genericErrorTextGroup != nullptr) {
    _parts.genericErrorTextGroup->SetActive(_vardelServer != nullptr &&
                                            _vardelServer->AuthenticationController().HasConnectionFailure());
  }
  if (_parts.socialLoginButton != nullptr) _parts.socialLoginButton->UpdateContent();
}

void LoginPopup::OnLoginStateChanged() {
  UpdateContent();
  if (_socialLoginManager == nullptr || !_managerGuard || _socialLoginManager->IsBusy() ||
      !_socialLoginManager->IsLoggedIn()) {
    return;
  }
  // Moved out first, so a state event raised from inside the callback finds nothing left to run. A
  // moved-from std::function has no guaranteed state, hence the explicit null.
  std::function<void()> callback = std::move(_loggedInCallback);
  _loggedInCallback = nullptr;
  if (callback) callback();
  OnCloseClicked();
}

void LoginPopup::OnPopupClosed() {
  Unsubscribe();
  // Closing without signing in drops the wish, so it cannot run later.
  _loggedInCallback = nullptr;
  Popup::OnPopupClosed();
}

// Handle 0 means not subscribed, so repeated calls do nothing. When the manager has gone, its
// handle is just forgotten.
void LoginPopup::Unsubscribe() {
  if (_settings != nullptr && _settingHandle != 0) _settings->SettingChangedEvent.Remove(_settingHandle);
  if (_socialLoginManager != nullptr && _managerGuard && _stateHandle != 0) _socialLoginManager->StateChangedEvent.Remove(_stateHandle);
  _settingHandle = 0;
  _stateHandle = 0;
}

void LoginPopup::OnDestroy() {
  // Comes before the pointers are cleared, as Unsubscribe needs them to remove the handlers.
  Unsubscribe();
  _loggedInCallback = nullptr;
  _settings = nullptr;
  _vardelServer = nullptr;
  _socialLoginManager = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
