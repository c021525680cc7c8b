// How the game signs the player in to the backend. It follows the player's social sign-in switch:
// on signs in with the run's social kind (the user-name account or a platform's game service), off
// signs out and forgets the stored user-name account.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/backend/vardel_server/vardel_account_storage.h"

namespace isle {

class GameCenterService;
class GooglePlayGamesService;
class ISocialAuthenticationSetting;
class VardelBackendInstance;

class VardelAuthenticationController {
 public:
  using AuthSuccess = std::function<void(const VardelAuthenticationDataBase*)>;
  using ErrorCallback = std::function<void(const VardelErrorResponse&)>;

  // The setting, the instance and the services outlive the controller. socialType: what the switch
  // signs in with (the user-name account, Google Play or Game Center).
  VardelAuthenticationController(ISocialAuthenticationSetting& setting, VardelBackendInstance& instance,
                                 GooglePlayGamesService& googlePlay, GameCenterService& gameCenter,
                                 VardelAuthenticationType socialType,
                                 VardelAccountStorage accountStorage = VardelAccountStorage());
  ~VardelAuthenticationController();
  VardelAuthenticationController(const VardelAuthenticationController&) = delete;
  VardelAuthenticationController& operator=(const VardelAuthenticationController&) = delete;

  VardelAuthenticationType SocialAuthenticationType() const { return _socialType; }
  VardelAuthenticationType CurrentAuthenticationType() const { return _currentType; }
  bool AuthenticationAllowed() const;
  bool HasConnectionFailure() const;
  bool IsAutoAuthenticated() const;
  const VardelAccountStorage& AccountStorage() const { return _accountStorage; }

  void AutoAuthenticate(AuthSuccess onSuccess, std::function<void()> onError);
  void AuthenticateUserName(const std::string& username, const std::string& hashedPassword,
                            std::function<void(const UserAuthenticateUsernamePasswordResponse&, VardelAuthenticationType)> onSuccess,
                            ErrorCallback onError);
  void RegisterUsernamePassword(const std::string& username, const std::string& hashedPassword,
                                std::function<void(const CreateAccountUsernamePasswordResponse&)> onSuccess,
                                ErrorCallback onError);
  void SetSocialAuthenticationAllowed(bool on, std::function<void()> onSuccess, std::function<void()> onError);

  // The type in force after a successful switch.
  engine::Event<VardelAuthenticationType> SocialAuthenticationToggledEvent;
  // A switch that signed in: the type's name and the master account's id, for analytics.
  engine::Event<const std::string&, const std::string&> SignedInEvent;

 private:
  void ApplyTypeRule();
  void OnSettingChanged();
  void AutoAuthenticateInternal(AuthSuccess onSuccess, ErrorCallback onError);
  void HandleAutoAuthenticationError(const VardelErrorResponse& error);
  void OnSignInSucceeded(const AuthSuccess& onSuccess);
  void OnSignInFailed(const VardelErrorResponse& error, const ErrorCallback& onError);
  void SwitchSettingQuietly(bool on);
  void SignInWithGooglePlay(AuthSuccess onSuccess, ErrorCallback onError);
  void SignInWithGameCenter(AuthSuccess onSuccess, ErrorCallback onError);
  template <class Reply>
  auto SignInAnswers(AuthSuccess onSuccess, ErrorCallback onError);

  ISocialAuthenticationSetting& _setting;
  VardelBackendInstance& _instance;
  GooglePlayGamesService& _googlePlay;
  GameCenterService& _gameCenter;
  VardelAuthenticationType _socialType;
  VardelAccountStorage _accountStorage;
  VardelAuthenticationType _currentType = VardelAuthenticationType::None;
  engine::EventHandle _settingHandle = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
