#include "src/core/managers/game_quitter.h"

#include "src/core/session_restarter/lumo_app.h"

namespace isle {

void GameQuitter::RequestQuitGame() {
  if (_hasQuitGameRequest) return;
  _hasQuitGameRequest = true;
  RequestQuitGameEvent.Fire();
}

void GameQuitter::AcceptRequest() {
  _hasQuitGameRequest = false;
  // Into the background with the game kept, as a phone's back button leaves an app; not an end.
  LumoApp::Quit();
}

}  // namespace isle
