// The account section of the settings: signs the player in and out of the backend's social sign-in,
// opens the user-name forms, hands out and uses link codes, and raises one event whenever anything the
// views show may have changed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class ISocialAuthenticationSetting;
class PopupManager;
class PopupRequest;
class SocialServicesManager;
class VardelServer;
class VardelRegisterPopupRequest;
class VardelUserPassLoginPopupRequest;

class SocialLoginManager {
 public:
  using ErrorCallback = std::function<void(const VardelErrorResponse&)>;

  // All of them outlive the manager.
  SocialLoginManager(VardelServer& server, PopupManager& popupManager, ISocialAuthenticationSetting& settings,
                     SocialServicesManager& socialServices);
  ~SocialLoginManager();
  SocialLoginManager(const SocialLoginManager&) = delete;
  SocialLoginManager& operator=(const SocialLoginManager&) = delete;
  void Release();

  VardelAuthenticationType AuthenticationType() const;
  bool IsLoggedIn() const;
  // Ends when the manager goes.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }
  bool IsBusy() const;

  void Login();
  void Register();
  void Logout();
  void UsernameLoginSuccess(LocalizedString message);

  void GetLinkCode(std::function<void(const AccountLinkingCode&)> onSuccess, ErrorCallback onError);
  void LinkAccount(const std::string& linkCode, std::function<void()> onSuccess, ErrorCallback onError);
  void GetLinkCodeMetadata(const std::string& linkCode,
                           std::function<void(const std::string&, const AccountLinkingMetadata&)> onSuccess,
                           ErrorCallback onError);

  engine::Event<> StateChangedEvent;

 private:
  void FireStateChanged() { StateChangedEvent.Fire(); }
  void OnPopupOpenedOrClosed(const std::shared_ptr<PopupRequest>& request, bool closed);
  void OnLoginFailed();

  VardelServer& _server;
  PopupManager& _popupManager;
  ISocialAuthenticationSetting& _settings;
  SocialServicesManager& _socialServices;
  std::shared_ptr<VardelUserPassLoginPopupRequest> _loginPopupRequest;
  std::shared_ptr<VardelRegisterPopupRequest> _registerPopupRequest;
  bool _waitingForController = false;
  engine::EventHandle _settingHandle = 0;
  engine::EventHandle _authenticatingHandle = 0;
  engine::EventHandle _accountDataHandle = 0;
  engine::EventHandle _popupOpenedHandle = 0;
  engine::EventHandle _popupClosedHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
