// The settings' account-deletion button: shown only while signed in to the backend, it asks twice,
// covers the screen while the deletion runs, then tells the outcome; after a deletion the session
// restarts and the player goes on with the local save.
#pragma once

#include <memory>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class AccountsDeleter;
class PopupManager;
class SessionRestarter;
class SpinnerPopupRequest;
class VardelServer;

class AccountsDeleterButton : public engine::Component {
 public:
  // All but the restarter outlive the button; without a restarter the session is not restarted.
  void Initialize(AccountsDeleter& deleter, PopupManager& popupManager, SessionRestarter* sessionRestarter,
                  VardelServer& vardelServer);
  void UpdateVisibility();
  void OnClicked();

 protected:
  void OnDestroy() override;

 private:
  void ShowConfirmation();
  void StartDeletion();
  void OnRequestFinished(bool success);
  void RestartSession();
  void Unsubscribe();

  AccountsDeleter* _deleter = nullptr;
  PopupManager* _popupManager = nullptr;
  engine::ObjectRef<SessionRestarter> _sessionRestarter;
  VardelServer* _vardelServer = nullptr;
  std::shared_ptr<SpinnerPopupRequest> _spinner;
  engine::EventHandle _finishedHandle = 0;
  engine::EventHandle _accountHandle = 0;
  // The popups' buttons may be pressed after the button is gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
