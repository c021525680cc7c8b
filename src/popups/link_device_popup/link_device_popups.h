// Moving the signed-in account to another device with a short code: the choice, the code made here
// with its countdown, entering a code from another device, and confirming whose account it is. A
// confirmed link restarts the session on the linked account.
#pragma once

#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
// Declares the popup views and the error-to-text mapping they use. A view gets its widgets through
// SetParts, its services in Initialize and its data in OnPopupOpen, in that order; Initialize of
// the code-entry popup already reads _parts. The pointers to services and widgets are not owned,
// and the code tests them for null before use.
class InputField;
}

namespace isle {

class LumoButton;
class LumoText;
class SessionRestarter;
class SocialLoginManager;

struct LinkVardelErrorPopupConverter {
  // The text key shown for a refused link.
  static std::string ToUserErrorMessage(VardelAPIResponseCode code);
};

class LinkDevicePopup : public ToggleableInteractionPopup {
 public:
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "link_device"; }
  void OnGetCode();
  void OnUseCode();

 protected:
  void OnDestroy() override;

 private:
  SocialLoginManager* _socialLoginManager = nullptr;
  // Binds the callbacks that capture this; declared last, so it is also the first member
  // destroyed.
  engine::Lifetime _lifetime;
};

// Makes no server call, so it has neither a login manager nor a _lifetime; its repeating
// UpdateTimeLeft is cancelled by hand on close and destroy.
class LinkGetCodePopup : public Popup {
 public:
  // Widgets may be left null: the matching label is then skipped, while the countdown still runs
  // and closes the popup.
  struct Parts {
    LumoText* codeLabel = nullptr;
    LumoText* bodyText = nullptr;
    LumoText* timerLabel = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  std::string AnalyticsScreenName() const override { return "link_get_code"; }
  void UpdateTimeLeft();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  Parts _parts;
  engine::DateTime _expiration;
  // True from opening until expiry, closing or destruction; while false, UpdateTimeLeft does
  // nothing.
  bool _counting = false;
};

class LinkUseCodePopup : public ToggleableInteractionPopup {
 public:
  // Without both widgets OnInputChanged leaves the button as it is, and without inputField a
  // confirm click does nothing.
  struct Parts {
    engine::InputField* inputField = nullptr;
    LumoButton* confirmButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "link_use_code"; }
  void OnConfirmClicked();
  void OnInputChanged();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnDestroy() override;

 private:
  void ShowError(VardelAPIResponseCode code);

  Parts _parts;
  SocialLoginManager* _socialLoginManager = nullptr;
  engine::Lifetime _lifetime;
};

class LinkConfirmPopup : public ToggleableInteractionPopup {
 public:
  struct Parts {
    LumoText* displayNameLabel = nullptr;
    LumoText* levelLabel = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "link_confirm"; }
  void OnConfirm();
  void OnCancel() { ClosePopupRequest(); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnDestroy() override;

 private:
  Parts _parts;
  SocialLoginManager* _socialLoginManager = nullptr;
  SessionRestarter* _sessionRestarter = nullptr;
  // Empty until a LinkConfirmPopupRequest arrives in OnPopupOpen.
  std::string _linkCode;
  engine::Lifetime _lifetime;
};

}  // namespace isle
