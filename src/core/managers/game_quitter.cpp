#include "src/core/managers/game_quitter.h"

#include "engine/core/application.h"

namespace isle {

void GameQuitter::RequestQuitGame() {
  if (_hasQuitGameRequest) return;
  _hasQuitGameRequest = true;
  RequestQuitGameEvent.Fire();
}

void GameQuitter::AcceptRequest() {
  _hasQuitGameRequest = false;
  engine::Application::Quit();
}

}  // namespace isle
