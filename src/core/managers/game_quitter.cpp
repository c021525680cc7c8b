/*
 * Holds one flag for an open quit request, announces its opening by event and builds the popup
 * whose buttons and dismissal clear the flag again.
 */
#include "src/core/managers/game_quitter.h"

#include "src/core/session_restarter/lumo_app.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

void GameQuitter::RequestQuitGame() {
  if (_hasQuitGameRequest) return;
  _hasQuitGameRequest = true;
  RequestQuitGameEvent.Fire();
}

void GameQuitter::AcceptRequest() {
  // The game lives on after this, so the flag must be cleared or RequestQuitGame would ignore the
  // next request.
  _hasQuitGameRequest = false;
  // Into the background with the game kept, as a phone's back button leaves an app; not an end.
  LumoApp::Quit();
}

std::shared_ptr<GenericPopupRequest> GameQuitter::GetPopupRequest() {
  auto request = std::make_shared<GenericPopupRequest>("quit_game_confirm", GameContext::Default);
  // The callbacks capture this, and no button texts are passed, which leaves the popup's own.
  request->SetTexts(Localization::Key("confirm_exit.title"), Localization::Key("confirm_exit.body"), std::nullopt,
                    TextStyleType::Default_Black)
      .SetDismissable(PopupDismissableType::All, [this] { DenyRequest(); })
      .SetLeftOkButton([this] { AcceptRequest(); }, ButtonStyleType::RectangleLarge_Green)
      .SetRightCancelButton([this] { DenyRequest(); }, ButtonStyleType::RectangleLarge_Red);
  return request;
}

}  // namespace isle
