/*
 * Routes the title screen's back key through the scene's popup view. The base class gets the
 * quitter, while this class keeps the view that both overrides ask for the top popup or for the
 * quit confirmation.
 */
#include "src/backend/welcome_scene/back_button_handler_view_welcome.h"

#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"
#include "src/core/managers/game_quitter.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_views/base_popup.h"

namespace isle {

void BackButtonHandlerViewWelcome::Initialize(GameQuitter& gameQuitter, WelcomeScenePopupManagerView& popupManagerView) {
  _popupManagerView = &popupManagerView;
  BackButtonHandlerViewBase::Initialize(gameQuitter);
}

IBackButtonReceiver* BackButtonHandlerViewWelcome::GetTopReceiver() {
  // Without a view there is no receiver, the same answer as for a scene with no popup open.
  WelcomeScenePopupManagerView* view = _popupManagerView.get();
  return view != nullptr ? view->TopPopup() : nullptr;
}

void BackButtonHandlerViewWelcome::OpenQuitGamePopup() {
  WelcomeScenePopupManagerView* view = _popupManagerView.get();
  // The quitter supplies the request and the view shows it, so both must be there; otherwise the
  // key does nothing.
  if (view != nullptr && _gameQuitter != nullptr) view->ShowGenericPopup(_gameQuitter->GetPopupRequest());
}

}  // namespace isle
