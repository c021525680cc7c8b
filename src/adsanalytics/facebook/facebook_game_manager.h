// Lives with a game: each successful switch of the social login becomes a registration event named
// after the login it switched to ("GooglePlay" on, "None" off).
#pragma once

#include "engine/base/event.h"

namespace isle {

class IFacebookEvents;
class VardelAuthenticationController;

class FacebookGameManager {
 public:
  // Both outlive it.
  // The events are the forever manager's implementation, which the game is handed.
  FacebookGameManager(IFacebookEvents& facebookEvents, VardelAuthenticationController& vardelAuthenticationController);
  ~FacebookGameManager();
  FacebookGameManager(const FacebookGameManager&) = delete;
  FacebookGameManager& operator=(const FacebookGameManager&) = delete;

  void Release();

 private:
  IFacebookEvents& _facebookEvents;
  VardelAuthenticationController& _vardelAuthenticationController;
  engine::EventHandle _toggledHandle = 0;
};

}  // namespace isle
