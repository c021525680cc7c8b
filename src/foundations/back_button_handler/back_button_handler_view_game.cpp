/*
 * Connects the shared back-key logic to the game scene's popups: the view supplies the top popup,
 * and its manager queues the quit confirmation.
 */
#include "src/foundations/back_button_handler/back_button_handler_view_game.h"

#include "src/core/managers/game_quitter.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

void BackButtonHandlerViewGame::Initialize(GameQuitter& gameQuitter, PopupManagerView& popupManagerView) {
  // Set before the base call, which opens the confirmation at once if a quit is already requested;
  // without the view that popup would be dropped.
  _popupManagerView = &popupManagerView;
  BackButtonHandlerViewBase::Initialize(gameQuitter);
}

IBackButtonReceiver* BackButtonHandlerViewGame::GetTopReceiver() {
  PopupManagerView* view = _popupManagerView.get();
  return view != nullptr ? view->TopPopup() : nullptr;
}

void BackButtonHandlerViewGame::OpenQuitGamePopup() {
  PopupManagerView* view = _popupManagerView.get();
  // The view's manager, which is none once the game that owned it has gone.
  PopupManager* popups = view != nullptr ? view->PopupManager() : nullptr;
  // With no manager nothing opens, but a request that stays open is tried again at the next
  // unanswered Escape press.
  if (popups != nullptr && _gameQuitter != nullptr) popups->RequestInActiveSequence(_gameQuitter->GetPopupRequest());
}

}  // namespace isle
