// Turns the back button into a confirmed quit: a request stays open until it is accepted or denied.
#pragma once

#include "engine/base/event.h"

namespace isle {

class GameQuitter {
 public:
  bool HasQuitGameRequest() const { return _hasQuitGameRequest; }

  // Opens a request and raises RequestQuitGameEvent, unless one is open already.
  void RequestQuitGame();
  void AcceptRequest();
  void DenyRequest() { _hasQuitGameRequest = false; }

  engine::Event<> RequestQuitGameEvent;

 private:
  bool _hasQuitGameRequest = false;
};

}  // namespace isle
