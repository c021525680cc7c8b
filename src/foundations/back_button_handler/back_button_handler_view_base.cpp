/*
 * Turns an Escape press into one of three actions, checked in order in Update: a receiver on top
 * takes it, otherwise a quit is requested, otherwise the confirmation is reopened.
 */
#include "src/foundations/back_button_handler/back_button_handler_view_base.h"

#include "engine/input/input.h"
#include "src/core/managers/game_quitter.h"
#include "src/foundations/back_button_handler/back_button_receiver.h"

namespace isle {

void BackButtonHandlerViewBase::Initialize(GameQuitter& gameQuitter) {
  _gameQuitter = &gameQuitter;
  _requestQuitGameHandle = gameQuitter.RequestQuitGameEvent.Add([this] { OnRequestQuitGame(); });
  // The event fired before this handler subscribed, so an earlier request has to be picked up
  // here.
  if (gameQuitter.HasQuitGameRequest()) OpenQuitGamePopup();
}

void BackButtonHandlerViewBase::Update() {
  if (_gameQuitter == nullptr || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (IBackButtonReceiver* receiver = GetTopReceiver()) {
    receiver->OnBackButtonPressed();
    return;
  }
  if (!_gameQuitter->HasQuitGameRequest()) {
    _gameQuitter->RequestQuitGame();  // its event opens the confirmation
  } else {
    OpenQuitGamePopup();  // requested already, but nothing shows it
  }
}

void BackButtonHandlerViewBase::OnDestroy() {
  if (_gameQuitter == nullptr) return;
  // The callback captures this, so it must leave the longer-lived quitter before the component
  // goes.
  _gameQuitter->RequestQuitGameEvent.Remove(_requestQuitGameHandle);
  _gameQuitter = nullptr;
}

}  // namespace isle
