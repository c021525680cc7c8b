#include "src/foundations/back_button_handler/back_button_handler_view_game.h"

#include "src/core/managers/game_quitter.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

void BackButtonHandlerViewGame::Initialize(GameQuitter& gameQuitter, PopupManagerView& popupManagerView) {
  _popupManagerView = &popupManagerView;
  _popupManager = popupManagerView.PopupManager();
  BackButtonHandlerViewBase::Initialize(gameQuitter);
}

IBackButtonReceiver* BackButtonHandlerViewGame::GetTopReceiver() {
  PopupManagerView* view = _popupManagerView.get();
  return view != nullptr ? view->TopPopup() : nullptr;
}

void BackButtonHandlerViewGame::OpenQuitGamePopup() {
  if (_popupManager != nullptr && _gameQuitter != nullptr) {
    _popupManager->RequestInActiveSequence(_gameQuitter->GetPopupRequest());
  }
}

}  // namespace isle
