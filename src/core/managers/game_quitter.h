// Turns the back button into a confirmed quit: a request stays open until it is accepted or denied.
#pragma once

#include <memory>

#include "engine/base/event.h"

namespace isle {

class GenericPopupRequest;

class GameQuitter {
 public:
  bool HasQuitGameRequest() const { return _hasQuitGameRequest; }

  // Opens a request and raises RequestQuitGameEvent, unless one is open already.
  void RequestQuitGame();
  void AcceptRequest();
  void DenyRequest() { _hasQuitGameRequest = false; }
  // The confirmation: OK accepts, cancel and every dismissal deny. The quitter must outlive it.
  std::shared_ptr<GenericPopupRequest> GetPopupRequest();

  engine::Event<> RequestQuitGameEvent;

 private:
  bool _hasQuitGameRequest = false;
};

}  // namespace isle
