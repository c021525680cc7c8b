// The gate before a feature that needs a signed-in player: the feature's picture and why, the sign-in
// button, and a line when the server cannot be reached. Once the player is signed in it runs the
// caller's wish and closes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class LumoText;
class Settings;
class SocialLoginButton;
class SocialLoginManager;
class VardelServer;

class LoginPopup final : public Popup {
 public:
  struct Parts {
    engine::Image* icon = nullptr;
    LumoText* descriptionText = nullptr;
    engine::GameObject* genericErrorTextGroup = nullptr;
    SocialLoginButton* socialLoginButton = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "vardel_login"; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void UpdateContent();
  void OnLoginStateChanged();
  void Unsubscribe();

  Parts _parts;
  // The device's settings and the server object outlive the popup; the game's sign-in manager may go
  // first, at a session restart.
  Settings* _settings = nullptr;
  VardelServer* _vardelServer = nullptr;
  SocialLoginManager* _socialLoginManager = nullptr;
  engine::LifeGuard _managerGuard;
  std::function<void()> _loggedInCallback;
  engine::EventHandle _settingHandle = 0;
  engine::EventHandle _stateHandle = 0;
};

}  // namespace isle
