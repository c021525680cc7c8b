/*
 * Runs the two account forms from the confirm button to the server's answer. A confirm reads the
 * fields, validates them, blocks the form and calls the authentication controller; a success goes
 * on through AllowSocialAuthentication to the social login manager, while a failure shows an error
 * popup and unblocks the form. Replies come back through callbacks bound to _lifetime, which
 * OnDestroy cancels.
 */
#include "src/popups/vardel_login_popup/vardel_login_popups.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/backend/social/social_login_manager.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/backend/vardel/vardel_webservice.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

void VardelCredentialsPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  // Without a model the controller stays null, and the confirm handlers return at once.
  if (model == nullptr) return;
  _authenticationController = &model->GetForever().GetGameServer().VardelServer().AuthenticationController();
  Game* game = model->GetGame();
  // The social login manager belongs to the game, which may not exist yet, so each use checks for
  // null.
  _socialLoginManager = game != nullptr ? &game->SocialLoginManager() : nullptr;
}

void VardelCredentialsPopup::OnDestroy() {
  // Pending replies hold this popup's pointer; cancelling keeps them from running on a destroyed
  // form.
  _lifetime.Cancel();
  ToggleableInteractionPopup::OnDestroy();
}

std::string VardelCredentialsPopup::Username() const {
  // A missing field reads as empty text and so goes through the same validation as a field left
  // blank.
  return _parts.usernameField != nullptr ? _parts.usernameField->text() : std::string();
}

std::string VardelCredentialsPopup::Password() const {
  return _parts.passwordField != nullptr ? _parts.passwordField->text() : std::string();
}

void VardelCredentialsPopup::ShowError(std::optional<LocalizedString> text) {
  if (GetPopupManager() == nullptr) return;
  GetPopupManager()->RequestInActiveSequence(GenericPopupRequest::VardelErrorPopup(std::move(text)));
}

void VardelCredentialsPopup::AllowSocialAuthentication(LocalizedString successMessage) {
  // The controller is not checked here because this is reached only from replies to calls made
  // through it. The message is captured by value, since the answer may come after this function
  // has returned.
  _authenticationController->SetSocialAuthenticationAllowed(
      true,
      _lifetime.Bind([this, successMessage] {
        if (_socialLoginManager != nullptr) _socialLoginManager->UsernameLoginSuccess(successMessage);
      }),
      // The account exists but signing in to it failed: the form would otherwise stay blocked.
      _lifetime.Bind([this] {
        ShowError(std::nullopt);
        SetInteractable(true);
      }));
}

void VardelUserPassLoginPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  VardelCredentialsPopup::OnPopupOpen(request);
  if (_parts.bodyText != nullptr) {
    // This form signs in with the user-name account, whatever the run's social kind.
    _parts.bodyText->SetLocalizedString(Localization::Format(
        Localization::Key("login_text"), {Localization::Literal(LumoGameConstants::GetSocialName(
                                              static_cast<std::int32_t>(VardelAuthenticationType::UsernamePassword)))}));
  }
}

void VardelUserPassLoginPopup::OnConfirmButtonClicked() {
  if (_authenticationController == nullptr) return;
  const std::string username = Username();
  const std::string password = Password();
  // The last argument is where registration passes its terms box; this form has no box and passes
  // true. The result is a localization key for the problem, or empty when the input may be sent.
  if (std::optional<std::string> problem = VardelUtils::ValidateUsernamePasswordInput(username, password, true)) {
    ShowError(Localization::Key(*problem));
    return;
  }
  // Blocked only after validation, so rejected input leaves the form usable, and before the call,
  // so a second tap cannot start another sign-in while one is pending.
  SetInteractable(false);
  _authenticationController->AuthenticateUserName(
      username, SecurityUtils::ToHashedString(password),
      _lifetime.Bind([this](const UserAuthenticateUsernamePasswordResponse& reply, VardelAuthenticationType) {
        // Greets with the name in the server's reply, not the text typed.
        AllowSocialAuthentication(Localization::Format(Localization::Key("login_user_success"), {Localization::Literal(reply.Username)}));
      }),
      _lifetime.Bind([this](const VardelErrorResponse& error) { OnLoginError(error); }));
}

void VardelUserPassLoginPopup::OnLoginError(const VardelErrorResponse& error) {
  std::optional<LocalizedString> text;
  // An unknown account and a wrong password share one message, so the player is not told which it
  // was. Other codes are logged and leave the text empty.
  if (error.ErrorCode == static_cast<std::int32_t>(VardelAPIResponseCode::AccountNotFound) ||
      error.ErrorCode == static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential)) {
    text = Localization::Key("QVP_INVALID_USERNAME_OR_PASSWORD");
  } else {
    LogErrorResponse(error, "VardelUserPassLoginPopup", "Unhandled login errorcode");
  }
  ShowError(std::move(text));
  SetInteractable(true);
}

void VardelUserPassLoginPopup::OnRegisterClicked() {
  if (_socialLoginManager != nullptr) _socialLoginManager->Register();
}

void VardelRegisterPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  VardelCredentialsPopup::OnPopupOpen(request);
  // The flag is cleared directly and does not wait for the toggle's event, so each opening starts
  // without consent even if there is no toggle or it was already off.
  _termsAccepted = false;
  if (_parts.touToggle != nullptr) _parts.touToggle->SetIsOn(false);
}

void VardelRegisterPopup::OnTermsOfServiceClicked() { engine::Application::OpenURL(LumoGameConstants::TermsOfServiceUrl()); }

void VardelRegisterPopup::OnConfirmButtonClicked() {
  if (_authenticationController == nullptr) return;
  const std::string username = Username();
  const std::string password = Password();
  // The terms flag goes into the same check as the two fields, before anything is sent.
  if (std::optional<std::string> problem = VardelUtils::ValidateUsernamePasswordInput(username, password, _termsAccepted)) {
    ShowError(Localization::Key(*problem));
    return;
  }
  SetInteractable(false);
  _authenticationController->RegisterUsernamePassword(
      username, SecurityUtils::ToHashedString(password),
      _lifetime.Bind([this](const CreateAccountUsernamePasswordResponse&) {
        AllowSocialAuthentication(Localization::Key("QVP_ACCOUNT_CREATED"));
      }),
      _lifetime.Bind([this](const VardelErrorResponse& error) { OnRegisterError(error); }));
}

void VardelRegisterPopup::OnRegisterError(const VardelErrorResponse& error) {
  std::optional<LocalizedString> text;
  // Only a name already taken has its own message; any other code is logged and shown without
  // specific text.
  if (error.ErrorCode == static_cast<std::int32_t>(VardelAPIResponseCode::AccountExists)) {
    text = Localization::Key("QVP_DUPLICATE_USER");
  } else {
    LogErrorResponse(error, "VardelRegisterPopup", "Unhandled login errorcode");
  }
  ShowError(std::move(text));
  SetInteractable(true);
}

}  // namespace isle
