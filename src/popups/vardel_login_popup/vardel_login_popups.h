// The user-name account's forms: signing in and registering. Both check the input before anything is
// sent, send only the password's hash, take no input while the server answers and report every
// refusal in the backend's error popup.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace isle {

class LumoText;
class SocialLoginManager;
class VardelAuthenticationController;

class VardelCredentialsPopup : public ToggleableInteractionPopup {
 public:
  struct Parts {
    engine::InputField* usernameField = nullptr;
    engine::InputField* passwordField = nullptr;
    LumoText* bodyText = nullptr;       // the login form's
    engine::Toggle* touToggle = nullptr;  // the registration form's
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  virtual void OnConfirmButtonClicked() = 0;

 protected:
  void OnDestroy() override;
  std::string Username() const;
  std::string Password() const;
  void ShowError(std::optional<LocalizedString> text);
  // Switches social sign-in on after a successful call, then shows the success popup; a refusal
  // there gives the form back with the error popup.
  void AllowSocialAuthentication(LocalizedString successMessage);

  Parts _parts;
  VardelAuthenticationController* _authenticationController = nullptr;
  SocialLoginManager* _socialLoginManager = nullptr;
  engine::Lifetime _lifetime;
};

class VardelUserPassLoginPopup : public VardelCredentialsPopup {
 public:
  std::string AnalyticsScreenName() const override { return "vardel_userpass_login"; }
  void OnConfirmButtonClicked() override;
  void OnRegisterClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;

 private:
  void OnLoginError(const VardelErrorResponse& error);
};

class VardelRegisterPopup : public VardelCredentialsPopup {
 public:
  std::string AnalyticsScreenName() const override { return "vardel_register"; }
  void OnConfirmButtonClicked() override;
  void OnTOUToggleClicked(bool isOn) { _termsAccepted = isOn; }
  void OnTermsOfServiceClicked();
  bool TermsAccepted() const { return _termsAccepted; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;

 private:
  void OnRegisterError(const VardelErrorResponse& error);

  bool _termsAccepted = false;
};

}  // namespace isle
