/*
 * Chooses how the player is signed in to the backend from the social switch and the run's social
 * kind, and keeps the switch, the kind in force and the stored user-name account in step with the
 * backend's answers. Automatic sign-in and switching both go through AutoAuthenticateInternal,
 * which acts on _currentType, so that field has to be set before the call. Platform sign-ins take
 * two steps, first a proof from the platform service and then the backend's authenticator. Answers
 * may come late, so their callbacks are tied to _lifetime before they touch the controller.
 */
#include "src/backend/vardel_server/vardel_authentication_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/game_center/game_center_service.h"
#include "src/backend/google_play_games/google_play_games_service.h"
#include "src/backend/vardel/vardel_authentication_api.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel_server/social_authentication_setting.h"

namespace isle {

namespace {

// A platform service's failure text, as the backend's answers carry errors.
VardelErrorResponse PlatformError(const std::string& message) {
  // The code Unknown is neither of the two that OnSignInFailed acts on, so that method leaves the
  // switch alone when a platform service fails and passes the error on.
  VardelErrorResponse error;
  error.ErrorCode = static_cast<std::int32_t>(VardelAPIResponseCode::Unknown);
  error.ErrorMessage = message;
  return error;
}

}  // namespace

VardelAuthenticationController::VardelAuthenticationController(ISocialAuthenticationSetting& setting,
                                                               VardelBackendInstance& instance,
                                                               GooglePlayGamesService& googlePlay,
                                                               GameCenterService& gameCenter,
                                                               VardelAuthenticationType socialType,
                                                               VardelAccountStorage accountStorage)
    : _setting(setting),
      _instance(instance),
      _googlePlay(googlePlay),
      _gameCenter(gameCenter),
      _socialType(socialType),
      _accountStorage(std::move(accountStorage)) {
  // This callback holds a bare this with no lifetime guard, so the destructor has to remove it
  // while the setting is still alive.
  _settingHandle = _setting.SocialAuthenticationChangedEvent.Add([this] { OnSettingChanged(); });
  // The event reports later changes only, so the type for the switch's present position has to be
  // worked out once here.
  ApplyTypeRule();
}

VardelAuthenticationController::~VardelAuthenticationController() {
  if (_settingHandle != 0) _setting.SocialAuthenticationChangedEvent.Remove(_settingHandle);
}

bool VardelAuthenticationController::AuthenticationAllowed() const { return _setting.SocialAuthenticationAllowed(); }

// This tells only that the switch is on and no session exists. It is therefore also true before
// the first sign-in has been tried and while one is still under way.
bool VardelAuthenticationController::HasConnectionFailure() const {
  return AuthenticationAllowed() && !_instance.IsAuthenticated();
}

// Asks whether the session already matches _currentType, kind included. With GooglePlay in force
// and a user-name session open the answer is false, so AutoAuthenticateInternal signs in again.
// For None the wanted state is the absence of authentication data.
bool VardelAuthenticationController::IsAutoAuthenticated() const {
  switch (_currentType) {
    case VardelAuthenticationType::None:
      return _instance.AuthenticationAPI().CurrentAuthenticationData() == nullptr;
    case VardelAuthenticationType::UsernamePassword:
      return _instance.IsAuthenticated() && _instance.IsAuthenticatedWith<VardelUsernamePasswordAuthData>();
    case VardelAuthenticationType::GooglePlay:
      return _instance.IsAuthenticated() && _instance.IsAuthenticatedWith<VardelGooglePlayAuthData>();
    case VardelAuthenticationType::GameCenter:
      return _instance.IsAuthenticated() && _instance.IsAuthenticatedWith<VardelGameCenterAuthData>();
    default:
      return false;
  }
}

// With the switch on, _currentType is the run's social kind; with it off, None. For example, a
// GameCenter run whose switch is off has None in force, while _socialType stays GameCenter for the
// next switch on.
void VardelAuthenticationController::ApplyTypeRule() {
  _currentType = _setting.SocialAuthenticationAllowed() ? _socialType : VardelAuthenticationType::None;
}

// A change made straight on the setting only updates the type in force. It neither signs in nor
// out; that takes AutoAuthenticate or SetSocialAuthenticationAllowed.
void VardelAuthenticationController::OnSettingChanged() { ApplyTypeRule(); }

// Flips the setting without running this controller's own listener; other listeners stay
// subscribed. Adding it again gives a new handle, which must replace the old one because the
// destructor removes by it. The caller has to set _currentType itself.
void VardelAuthenticationController::SwitchSettingQuietly(bool on) {
  _setting.SocialAuthenticationChangedEvent.Remove(_settingHandle);
  _setting.ToggleSocialAuthenticationAllowed(on);
  _settingHandle = _setting.SocialAuthenticationChangedEvent.Add([this] { OnSettingChanged(); });
}

// Builds the success and failure callbacks for one authenticator, whose reply type is the only
// thing that differs between the sign-in kinds. The return type is deduced, so this definition
// must stay above the functions that use it.
template <class Reply>
auto VardelAuthenticationController::SignInAnswers(AuthSuccess onSuccess, ErrorCallback onError) {
  return std::pair{
      std::function<void(const Reply&, VardelAuthenticationType)>(
          [guard = _lifetime.guard(), this, onSuccess](const Reply&, VardelAuthenticationType) {
            if (guard) OnSignInSucceeded(onSuccess);
          }),
      VardelErrorCallback([guard = _lifetime.guard(), this, onError](const VardelErrorResponse& error) {
        if (guard) OnSignInFailed(error, onError);
      })};
}

// Drops the error's details for callers that only need to know that the sign-in failed; the switch
// has been dealt with by the time onError runs.
void VardelAuthenticationController::AutoAuthenticate(AuthSuccess onSuccess, std::function<void()> onError) {
  AutoAuthenticateInternal(std::move(onSuccess), [onError = std::move(onError)](const VardelErrorResponse&) {
    if (onError) onError();
  });
}

void VardelAuthenticationController::AutoAuthenticateInternal(AuthSuccess onSuccess, ErrorCallback onError) {
  if (IsAutoAuthenticated()) {
    // Nothing is sent when the session already fits, and onSuccess runs before this call returns.
    // Under None the data it receives is null.
    if (onSuccess) onSuccess(_instance.AuthenticationAPI().CurrentAuthenticationData());
    return;
  }
  // The switch and type are corrected before the caller's onError runs, so a caller that reads
  // them there sees the new state. onError is copied in rather than moved, because the default
  // case below still uses it.
  ErrorCallback wrapped = [guard = _lifetime.guard(), this, onError](const VardelErrorResponse& error) {
    if (!guard) return;
    HandleAutoAuthenticationError(error);
    if (onError) onError(error);
  };
  switch (_currentType) {
    case VardelAuthenticationType::None:
      // Being signed out is a successful outcome here. The null data is what keeps
      // SetSocialAuthenticationAllowed from firing SignedInEvent.
      _instance.AuthenticationAPI().Logout();
      _accountStorage.DeleteAccount();
      if (onSuccess) onSuccess(nullptr);
      return;
    case VardelAuthenticationType::UsernamePassword: {
      const VardelAccountStorage::Account account = _accountStorage.LoadAccount();
      auto* authenticator = _instance.AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>();
      if (authenticator == nullptr) return;
      // A refusal passes through OnSignInFailed first and reaches wrapped after it, so the general
      // handling of refused accounts comes before the automatic sign-in's own.
      auto [done, failed] = SignInAnswers<UserAuthenticateUsernamePasswordResponse>(onSuccess, wrapped);
      authenticator->Authenticate(account.Username, account.Password, std::move(done), std::move(failed));
      return;
    }
    case VardelAuthenticationType::GooglePlay:
      SignInWithGooglePlay(std::move(onSuccess), std::move(wrapped));
      return;
    case VardelAuthenticationType::GameCenter:
      SignInWithGameCenter(std::move(onSuccess), std::move(wrapped));
      return;
    default:
      engine::Log::ErrorFormat("Invalid {0}: {1}", "VardelAuthenticationType", VardelAuthenticationTypeName(_currentType));
      if (onError) onError(VardelErrorResponse{});
      return;
  }
}

// The platform's server auth code comes first and is then given to the backend's authenticator. A
// failure in either step ends in OnSignInFailed, the first one carrying the platform's message.
void VardelAuthenticationController::SignInWithGooglePlay(AuthSuccess onSuccess, ErrorCallback onError) {
  _googlePlay.Instance().GetServerAuthCode(
      [guard = _lifetime.guard(), this, onSuccess, onError](const std::string& code) {
        if (!guard) return;
        auto* authenticator = _instance.AuthenticationAPI().GetAuthenticator<VardelGooglePlayAuthentication>();
        if (authenticator == nullptr) return;
        auto [done, failed] = SignInAnswers<UserAuthenticateGooglePlayResponse>(onSuccess, onError);
        authenticator->Authenticate(code, true, std::move(done), std::move(failed));
      },
      [guard = _lifetime.guard(), this, onError](const std::string& message) {
        if (guard) OnSignInFailed(PlatformError(message), onError);
      });
}

// Works like the Google Play sign-in, but the proof is a signature with its key address, salt and
// timestamp. These belong together and are passed on as received, the timestamp only changing to a
// signed type.
void VardelAuthenticationController::SignInWithGameCenter(AuthSuccess onSuccess, ErrorCallback onError) {
  _gameCenter.GetSignatureVerification(
      [guard = _lifetime.guard(), this, onSuccess, onError](const std::string& publicKeyUrl,
                                                            const std::string& signature, const std::string& salt,
                                                            std::uint64_t timestamp) {
        if (!guard) return;
        auto* authenticator = _instance.AuthenticationAPI().GetAuthenticator<VardelGameCenterAuthentication>();
        if (authenticator == nullptr) return;
        auto [done, failed] = SignInAnswers<UserAuthenticateGameCenterResponse>(onSuccess, onError);
        authenticator->Authenticate(_gameCenter.GetDisplayName(), _gameCenter.GetPlayerId(), publicKeyUrl, signature,
                                    salt, static_cast<std::int64_t>(timestamp), true, std::move(done),
                                    std::move(failed));
      },
      [guard = _lifetime.guard(), this, onError](const std::string& message) {
        if (guard) OnSignInFailed(PlatformError(message), onError);
      });
}

// Only InvalidCredential turns the switch off here; after other errors, such as a platform
// failure, it stays as it was so a later attempt can use the same kind. The type is set by hand
// because the quiet switch bypasses the listener that would do it.
void VardelAuthenticationController::HandleAutoAuthenticationError(const VardelErrorResponse& error) {
  if (error.ErrorCode != static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential)) return;
  SwitchSettingQuietly(false);
  _currentType = VardelAuthenticationType::None;
}

void VardelAuthenticationController::OnSignInSucceeded(const AuthSuccess& onSuccess) {
  // The data is read from the API rather than the reply, so each sign-in kind hands callers the
  // same base type.
  if (onSuccess) onSuccess(_instance.AuthenticationAPI().CurrentAuthenticationData());
}

void VardelAuthenticationController::OnSignInFailed(const VardelErrorResponse& error, const ErrorCallback& onError) {
  if (error.ErrorCode == static_cast<std::int32_t>(VardelAPIResponseCode::AccountNotFound) ||
      error.ErrorCode == static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential)) {
    // The backend refused the account itself, so the switch goes off by the ordinary route, which
    // also fires SocialAuthenticationToggledEvent with None. That route makes no new sign-in
    // attempt, so it cannot come back here, and it finishes before onError is called below.
    SetSocialAuthenticationAllowed(false, nullptr, nullptr);
  }
  if (onError) onError(error);
}

// Signs in with an account the player typed in, without changing the switch or _currentType.
// Failures go straight to onError and skip OnSignInFailed, so a mistyped password does not turn
// social sign-in off.
void VardelAuthenticationController::AuthenticateUserName(
    const std::string& username, const std::string& hashedPassword,
    std::function<void(const UserAuthenticateUsernamePasswordResponse&, VardelAuthenticationType)> onSuccess,
    ErrorCallback onError) {
  auto* authenticator = _instance.AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>();
  if (authenticator == nullptr) return;
  authenticator->Authenticate(
      username, hashedPassword,
      [guard = _lifetime.guard(), this, username, hashedPassword, onSuccess](
          const UserAuthenticateUsernamePasswordResponse& reply, VardelAuthenticationType type) {
        if (!guard) return;
        // The account is kept only after an OK reply, so a refused one never replaces a working
        // one. onSuccess receives other replies too, so callers must look at ResponseCode.
        if (reply.ResponseCode == static_cast<std::int32_t>(VardelAPIResponseCode::OK)) {
          _accountStorage.SaveAccount(username, hashedPassword);
        }
        if (onSuccess) onSuccess(reply, type);
      },
      _lifetime.Bind([onError](const VardelErrorResponse& error) {
        if (onError) onError(error);
      }));
}

void VardelAuthenticationController::RegisterUsernamePassword(
    const std::string& username, const std::string& hashedPassword,
    std::function<void(const CreateAccountUsernamePasswordResponse&)> onSuccess, ErrorCallback onError) {
  _instance.UsersAPI().RegisterAccountWithUsernamePassword(
      username, hashedPassword,
      [guard = _lifetime.guard(), this, username, hashedPassword, onSuccess](
          const CreateAccountUsernamePasswordResponse& reply) {
        if (!guard) return;
        // Storing comes before onSuccess, so a callback that turns the switch on at once finds the
        // new account when AutoAuthenticateInternal loads it.
        _accountStorage.SaveAccount(username, hashedPassword);
        if (onSuccess) onSuccess(reply);
      },
      _lifetime.Bind([onError](const VardelErrorResponse& error) {
        if (onError) onError(error);
      }));
}

void VardelAuthenticationController::SetSocialAuthenticationAllowed(bool on, std::function<void()> onSuccess,
                                                                    std::function<void()> onError) {
  // The type changes first because it steers the call below, while the setting waits for the
  // outcome. Turning on in a UsernamePassword run makes that the type in force, signs in, and only
  // then records the switch as on.
  _currentType = on ? _socialType : VardelAuthenticationType::None;
  AutoAuthenticateInternal(
      [guard = _lifetime.guard(), this, on, onSuccess](const VardelAuthenticationDataBase* data) {
        if (!guard) return;
        _setting.ToggleSocialAuthenticationAllowed(on);
        // Applied directly so the type is right whether or not the toggle raised its event, and
        // before it is named in the events below.
        ApplyTypeRule();
        if (data != nullptr) SignedInEvent.Fire(VardelAuthenticationTypeName(_currentType), data->MasterAccountId);
        if (onSuccess) onSuccess();
        SocialAuthenticationToggledEvent.Fire(_currentType);
      },
      [guard = _lifetime.guard(), this, onError](const VardelErrorResponse&) {
        if (!guard) return;
        // A failed switch ends with the setting off, whichever way it was going, so the type falls
        // back to None before the caller hears of it.
        _setting.ToggleSocialAuthenticationAllowed(false);
        ApplyTypeRule();
        if (onError) onError();
      });
}

}  // namespace isle
