// How the game signs the player in to the backend. It follows the player's social sign-in switch:
// on signs in with this platform's social kind, off signs out and forgets the stored user-name
// account. This desktop has no platform game service, so its social kind is the user-name account.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/backend/vardel_server/vardel_account_storage.h"

namespace isle {

class ISocialAuthenticationSetting;
class VardelBackendInstance;

class VardelAuthenticationController {
 public:
  using AuthSuccess = std::function<void(const VardelAuthenticationDataBase*)>;
  using ErrorCallback = std::function<void(const VardelErrorResponse&)>;

  // The setting and the instance outlive the controller.
  VardelAuthenticationController(ISocialAuthenticationSetting& setting, VardelBackendInstance& instance,
                                 VardelAccountStorage accountStorage = VardelAccountStorage());
  ~VardelAuthenticationController();
  VardelAuthenticationController(const VardelAuthenticationController&) = delete;
  VardelAuthenticationController& operator=(const VardelAuthenticationController&) = delete;

  static constexpr VardelAuthenticationType SocialAuthenticationType = VardelAuthenticationType::UsernamePassword;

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

 private:
  void ApplyTypeRule();
  void OnSettingChanged();
  void AutoAuthenticateInternal(AuthSuccess onSuccess, ErrorCallback onError);
  void HandleAutoAuthenticationError(const VardelErrorResponse& error);
  void OnSignInSucceeded(const AuthSuccess& onSuccess);
  void OnSignInFailed(const VardelErrorResponse& error, const ErrorCallback& onError);
  void SwitchSettingQuietly(bool on);

  ISocialAuthenticationSetting& _setting;
  VardelBackendInstance& _instance;
  VardelAccountStorage _accountStorage;
  VardelAuthenticationType _currentType = VardelAuthenticationType::None;
  engine::EventHandle _settingHandle = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
