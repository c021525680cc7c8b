/*
 * Keeps the sign-in state that views read and fires StateChangedEvent when one of its sources
 * changes: the setting, the authentication API, the cached account data or one of its own forms.
 * Login either opens the user-name form or asks the authentication controller, depending on the
 * authentication type. The two form pointers and the waiting flag record what is under way, and
 * IsBusy reads them. Callbacks that touch the manager check a lifetime guard first, since popups
 * and server calls can answer after it has gone.
 */
#include "src/backend/social/social_login_manager.h"

#include <utility>

#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/social/social_services_manager.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel/vardel_users_api.h"
#include "src/backend/vardel_server/social_authentication_setting.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/vardel_login_popup/vardel_login_popup_requests.h"
#include "src/services/localization/localization.h"

namespace isle {

// The handlers capture this, so each handle is kept and removed again, three in Release and the
// two popup ones in the destructor.
SocialLoginManager::SocialLoginManager(VardelServer& server, PopupManager& popupManager,
                                       ISocialAuthenticationSetting& settings, SocialServicesManager& socialServices)
    : _server(server), _popupManager(popupManager), _settings(settings), _socialServices(socialServices) {
  _settingHandle = _settings.SocialAuthenticationChangedEvent.Add([this] { FireStateChanged(); });
  _authenticatingHandle = _server.API().AuthenticationAPI().AuthenticatingStateChangedEvent.Add([this] { FireStateChanged(); });
  _accountDataHandle = _server.CachedMasterAccountDataChangedEvent.Add([this] { FireStateChanged(); });
  _popupOpenedHandle = _popupManager.PopupOpenedEvent.Add(
      [this](const std::shared_ptr<PopupRequest>& request) { OnPopupOpenedOrClosed(request, false); });
  _popupClosedHandle = _popupManager.PopupClosedEvent.Add(
      [this](const std::shared_ptr<PopupRequest>& request, bool) { OnPopupOpenedOrClosed(request, true); });
}

SocialLoginManager::~SocialLoginManager() {
  Release();
  _popupManager.PopupOpenedEvent.Remove(_popupOpenedHandle);
  _popupManager.PopupClosedEvent.Remove(_popupClosedHandle);
}

// May be called ahead of the destructor, which calls it again; the flag makes the second call do
// nothing. The popup handlers stay on until destruction, so a form closed after Release is still
// forgotten.
void SocialLoginManager::Release() {
  if (_released) return;
  _released = true;
  _settings.SocialAuthenticationChangedEvent.Remove(_settingHandle);
  _server.API().AuthenticationAPI().AuthenticatingStateChangedEvent.Remove(_authenticatingHandle);
  _server.CachedMasterAccountDataChangedEvent.Remove(_accountDataHandle);
}

VardelAuthenticationType SocialLoginManager::AuthenticationType() const {
  return _server.AuthenticationController().SocialAuthenticationType();
}

bool SocialLoginManager::IsLoggedIn() const { return _server.IsAuthenticated(); }

// Also true while Game Center refuses sign-ins for this run, even with nothing under way. That
// question comes last, is skipped when an earlier term is true, and can itself clear the refusal
// if the platform now reports the player signed in.
bool SocialLoginManager::IsBusy() const {
  return _waitingForController || _loginPopupRequest != nullptr || _registerPopupRequest != nullptr ||
         _socialServices.GameCenter().GameCenterDisabledThisSession();
}

void SocialLoginManager::OnPopupOpenedOrClosed(const std::shared_ptr<PopupRequest>& request, bool closed) {
  // The null test matters: with no form open both members are null, and a null request would
  // compare equal to them.
  const bool ours = request != nullptr && (request == _loginPopupRequest || request == _registerPopupRequest);
  if (!ours) return;
  // A form the player closed is no longer requested, so the next Login may open it again.
  if (closed) {
    if (request == _loginPopupRequest) _loginPopupRequest.reset();
    if (request == _registerPopupRequest) _registerPopupRequest.reset();
  }
  FireStateChanged();
}

void SocialLoginManager::Login() {
  if (AuthenticationType() == VardelAuthenticationType::UsernamePassword) {
    // A second Login while the form is still requested opens no second one.
    if (!_loginPopupRequest) {
      _loginPopupRequest = std::make_shared<VardelUserPassLoginPopupRequest>();
      _popupManager.RequestInActiveSequence(_loginPopupRequest);
    }
  } else {
    // Set before the call. If the controller answered before returning, setting it afterwards
    // would leave the manager busy with nothing left to clear it.
    _waitingForController = true;
    _server.AuthenticationController().SetSocialAuthenticationAllowed(
        true,
        [guard = _lifetime.guard(), this] {
          if (!guard) return;
          _waitingForController = false;
          FireStateChanged();
        },
        [guard = _lifetime.guard(), this] {
          if (guard) OnLoginFailed();
        });
  }
  FireStateChanged();
}

// Only a Game Center sign-in refused for this run gets its own text. For other failures text stays
// empty and VardelErrorPopup is given no message.
void SocialLoginManager::OnLoginFailed() {
  std::optional<LocalizedString> text;
  if (AuthenticationType() == VardelAuthenticationType::GameCenter &&
      _socialServices.GameCenter().GameCenterDisabledThisSession()) {
    text = Localization::Key("gamecenter_disabled_body");
  }
  _popupManager.RequestInActiveSequence(GenericPopupRequest::VardelErrorPopup(std::move(text)));
  _waitingForController = false;
  FireStateChanged();
}

// Fires no state change itself. The event comes from OnPopupOpenedOrClosed when the form opens,
// which is why the request is stored before it is handed to the popup manager.
void SocialLoginManager::Register() {
  if (_registerPopupRequest) return;
  _registerPopupRequest = std::make_shared<VardelRegisterPopupRequest>();
  _popupManager.RequestInActiveSequence(_registerPopupRequest);
}

void SocialLoginManager::Logout() {
  auto request = std::make_shared<GenericPopupRequest>("logout_confirm", GameContext::Default);
  // Serves as both the success and the failure callback, so a logout that fails just ends the wait
  // and shows no error popup, unlike a failed Login.
  const auto answered = [guard = _lifetime.guard(), this] {
    if (!guard) return;
    _waitingForController = false;
    FireStateChanged();
  };
  request->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(Localization::Key("log_out"), Localization::Key("logout_confirm"))
      .SetBody2(Localization::Key("logout_warning"), TextStyleType::Default_Red)
      .SetLeftButton(
          Localization::Key("log_out"),
          [guard = _lifetime.guard(), this, answered] {
            if (!guard) return;
            // Waiting starts only once the player confirms. Opening the question or choosing to
            // stay logged in leaves the flag as it was.
            _waitingForController = true;
            _server.AuthenticationController().SetSocialAuthenticationAllowed(false, answered, answered);
          },
          ButtonStyleType::RectangleLarge_Red)
      .SetRightButton(Localization::Key("stay_logged_in"), nullptr, ButtonStyleType::RectangleLarge_Green);
  _popupManager.RequestInActiveSequence(std::move(request));
}

void SocialLoginManager::UsernameLoginSuccess(LocalizedString message) {
  auto request = std::make_shared<GenericPopupRequest>("vardel_userpass_login_success", GameContext::Default);
  request->SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("social_login"), std::move(message))
      .SetLeftOkButton([guard = _lifetime.guard(), this] {
        if (!guard) return;
        // Forgotten first, so the close events they raise find nothing of ours.
        std::shared_ptr<PopupRequest> login = std::move(_loginPopupRequest);
        std::shared_ptr<PopupRequest> registration = std::move(_registerPopupRequest);
        _loginPopupRequest.reset();
        _registerPopupRequest.reset();
        // A form the player closed earlier was already reset by OnPopupOpenedOrClosed, so either
        // pointer may be null here. The locals keep the requests alive while they are being
        // removed.
        if (login) _popupManager.RemovePopupRequest(login, false);
        if (registration) _popupManager.RemovePopupRequest(registration, false);
        FireStateChanged();
      });
  _popupManager.RequestInActiveSequence(std::move(request));
}

// The reply goes straight to the caller without a guard, because nothing here touches the manager.
// A caller that may go away first has to guard its own captures.
void SocialLoginManager::GetLinkCode(std::function<void(const AccountLinkingCode&)> onSuccess, ErrorCallback onError) {
  _server.API().UsersAPI().GetAccountLinkCode(
      [onSuccess = std::move(onSuccess)](const GetAccountLinkCodeResponse& reply) {
        if (onSuccess) onSuccess(reply.LinkCode);
      },
      std::move(onError));
}

void SocialLoginManager::LinkAccount(const std::string& linkCode, std::function<void()> onSuccess,
                                     ErrorCallback onError) {
  // A failed link goes to onError and neither holds pushes nor refreshes the account data. On
  // success the guard covers only the steps that use the manager; onSuccess runs even if the
  // manager has gone.
  _server.API().UsersAPI().LinkAccount(
      linkCode,
      [guard = _lifetime.guard(), this, onSuccess = std::move(onSuccess)](const UserLinkAccountResponse&) {
        // The session is now the linked account's: what is shown of the old one is stale, and this
        // town waits for the comparison with that account's cloud town before it may be pushed.
        if (guard) {
          _server.CloudStorage().HoldPushesUntilPulled();
          _server.RefreshCachedMasterAccountData();
        }
        if (onSuccess) onSuccess();
      },
      std::move(onError));
}

// The code passed to onSuccess is the one in the reply, not the argument. As in GetLinkCode, the
// manager isn't used after the request is sent, so no guard is taken.
void SocialLoginManager::GetLinkCodeMetadata(
    const std::string& linkCode, std::function<void(const std::string&, const AccountLinkingMetadata&)> onSuccess,
    ErrorCallback onError) {
  _server.API().UsersAPI().GetAccountLinkMetadata(
      linkCode,
      [onSuccess = std::move(onSuccess)](const GetAccountLinkMetadataResponse& reply) {
        if (onSuccess) onSuccess(reply.LinkCode, reply.AccountLinkMetadata);
      },
      std::move(onError));
}

}  // namespace isle
