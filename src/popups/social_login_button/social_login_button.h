// The account's sign-in button of the settings and the login gate: it logs in or out through the
// social login manager and follows its state.
#pragma once

#include "engine/base/event.h"
#include "src/gui/visibility/activatable_behaviour.h"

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
  LumoButton* Button() const { return _button; }

 protected:
  void UpdateVisuals(bool animated) override;

 private:
  LumoButton* _button = nullptr;
  LumoText* _text = nullptr;
};

}  // namespace isle
