// The account's sign-in button of the settings and the login gate: it logs in or out through the
// social login manager and follows its state.
#pragma once

#include <string>
#include <utility>

#include "engine/base/event.h"
#include "src/gui/visibility/activatable_behaviour.h"

namespace engine {
class Image;
}

namespace isle {

class LumoButton;
class LumoText;
class SocialLoginManager;

class SocialLoginElementBase : public ActivatableBehaviour {
 public:
  // The manager outlives the element's showing.
  void Initialize(SocialLoginManager& socialLoginManager);
  void OnClicked();
  void UpdateContent() { UpdateVisuals(false); }

 protected:
  void ShowInternal() override;
  void HideInternal() override;
  void OnDestroy() override;
  virtual void UpdateVisuals(bool animated) = 0;

  SocialLoginManager* _socialLoginManager = nullptr;

 private:
  engine::EventHandle _stateHandle = 0;
};

class SocialLoginButton : public SocialLoginElementBase {
 public:
  void Configure(LumoButton* button, LumoText* text) {
    _button = button;
    _text = text;
  }
  // The face's picture while signed in and while signed out.
  void SetIcon(engine::Image* icon, std::string loggedInSprite, std::string loggedOutSprite) {
    _buttonIcon = icon;
    _loggedInSprite = std::move(loggedInSprite);
    _loggedOutSprite = std::move(loggedOutSprite);
  }
  LumoButton* Button() const { return _button; }
  engine::Image* Icon() const { return _buttonIcon; }

 protected:
  void UpdateVisuals(bool animated) override;

 private:
  LumoButton* _button = nullptr;
  LumoText* _text = nullptr;
  engine::Image* _buttonIcon = nullptr;
  std::string _loggedInSprite;
  std::string _loggedOutSprite;
};

// Puts the sign-in picture at the left of the button's face, the label beside it.
void AddSocialLoginIcon(SocialLoginButton& button, float size);

}  // namespace isle
