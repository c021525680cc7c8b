// Gives the back key one meaning per scene: the topmost popup gets it; with none showing it asks to
// quit, and the quit confirmation comes from the game quitter. Each scene's handler says which
// popup is on top and how the confirmation opens.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class GameQuitter;
class IBackButtonReceiver;

class BackButtonHandlerViewBase : public engine::Component {
 protected:
  // The shared part of the scenes' Initialize: a quit request still open from another scene shows
  // its confirmation again at once.
  void Initialize(GameQuitter& gameQuitter);

  // The receiver that gets the back key, or null.
  virtual IBackButtonReceiver* GetTopReceiver() = 0;
  virtual void OpenQuitGamePopup() = 0;

  void Update() override;
  // Subclasses that override it call it too.
  void OnDestroy() override;

  GameQuitter* _gameQuitter = nullptr;

 private:
  void OnRequestQuitGame() { OpenQuitGamePopup(); }

  engine::EventHandle _requestQuitGameHandle = 0;
};

}  // namespace isle
