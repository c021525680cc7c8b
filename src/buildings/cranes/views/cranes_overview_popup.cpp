/*
 * Fills one popup from the request it is opened with: the title or sale countdown, the store
 * frame, the room of the list and the list itself. Initialize takes the game's managers;
 * OnPopupOpen takes the crane manager from the request and subscribes to its two count events,
 * which both rerun Fill. Unsubscribe undoes this on closing, on destruction and before another
 * opening. If the popup manager is released first, the pointers are dropped without unsubscribing.
 */
#include "src/buildings/cranes/views/cranes_overview_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/crane_offers/crane_offer.h"
#include "src/buildings/crane_offers/crane_offer_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/cranes/views/crane_iap_frame_view.h"
#include "src/buildings/cranes/views/cranes_overview_entry_views.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

void CranesOverviewPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (Game* game = model != nullptr ? model->GetGame() : nullptr) {
    _craneIAPManager = &game->CraneIAPManager();
    _craneOfferManager = &game->CraneOfferManager();
    _balance = &game->Balance();
    _gameStats = &game->GameStats();
  }
  _purchaseHandler = popupViewModel.purchaseHandler;
  // The game goes before the scene: its managers are gone then, so nothing is touched again.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    // With the handles at zero and the manager null, a later Unsubscribe or OnDestroy makes no
    // Remove call on an event that may be gone.
    _releasedHandle = _buildCountHandle = _craneCountHandle = 0;
    _craneManager = nullptr;
    _craneIAPManager = nullptr;
    _craneOfferManager = nullptr;
    if (_parts.iapFrameView != nullptr) _parts.iapFrameView->Forget();
  });
  if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->SetPopupManager(&popupManager);
}

void CranesOverviewPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  // A second opening without a close would otherwise overwrite the handles and leave the first
  // handlers subscribed for good.
  Unsubscribe();
  auto typed = GetRequest<CranesOverviewPopupRequest>();
  _craneManager = &typed->CraneManager();
  _buildCountHandle = _craneManager->BuildCountChangedEvent.Add([this](std::int32_t) { Fill(); });
  _craneCountHandle = _craneManager->CraneCountChangedEvent.Add([this](std::int32_t, CurrencyType) { Fill(); });

  CraneOffer* offer = _craneOfferManager != nullptr ? _craneOfferManager->CraneOffer() : nullptr;
  // A running offer alone is not enough: when the request does not ask for the store, the popup
  // keeps its plain title.
  const bool sale = offer != nullptr && typed->ShowIAP();
  if (PopupWindow* window = _parts.popupWindow) {
    window->ToggleTitle(!sale);
    if (!sale) {
      window->SetTitle(CurrencySpriteAssetCollection::GetLocalization(_craneManager->PermanentCraneCurrencyType(), std::int64_t{2}));
    }
  }
  if (_parts.salePopupWindow != nullptr) {
    _parts.salePopupWindow->gameObject()->SetActive(sale);
    if (sale) {
      _parts.salePopupWindow->StartTimer(offer->EndDateTime(), true);
    } else {
      _parts.salePopupWindow->StopTimer();
    }
  }
  if (_parts.saleBannerRoot != nullptr) _parts.saleBannerRoot->SetActive(sale);

  // Balance and stats are dereferenced below without a check of their own: Initialize sets them
  // together with the two managers tested here.
  const bool showFrame = typed->ShowIAP() && _craneIAPManager != nullptr && _craneOfferManager != nullptr;
  if (_parts.iapFrameRoot != nullptr) _parts.iapFrameRoot->SetActive(showFrame);
  if (_parts.iapFrameView != nullptr) {
    if (showFrame) {
      _parts.iapFrameView->Initialize(_purchaseHandler, *_craneIAPManager, *_craneOfferManager, *_balance, *_gameStats,
                                      [this] {
                                        if (IsOpen()) ClosePopupRequest();
                                      });
    } else {
      _parts.iapFrameView->Deinitialize();
    }
  }
  // Without the store frame (not asked for, or nothing to sell) the list reaches over its place.
  const bool frameShown = showFrame && _parts.iapFrameView != nullptr && _parts.iapFrameView->gameObject()->activeSelf();
  if (_parts.listRect != nullptr) {
    // With insets of 300 and 20 and the frame shown, the left offset is 300 and the right one -20;
    // read from the right they become 20 and -300. The right offset is negated because it points
    // inwards from the right edge.
    const float frameSide = frameShown ? _parts.listInsetWithFrame : _parts.listInsetWithoutFrame;
    const float otherSide = _parts.listInsetWithoutFrame;
    const bool rightToLeft = Localization::CurrentCulture().Info().IsRightToLeft();
    const engine::Vector2 min = _parts.listRect->offsetMin();
    const engine::Vector2 max = _parts.listRect->offsetMax();
    _parts.listRect->SetOffsetMin({rightToLeft ? otherSide : frameSide, min.y});
    _parts.listRect->SetOffsetMax({-(rightToLeft ? frameSide : otherSide), max.y});
  }
  Fill();
}

void CranesOverviewPopup::Fill() {
  // After a close or a release the manager is null, and the list is left as it is.
  if (_parts.recyclerScrollRect != nullptr && _craneManager != nullptr) _parts.recyclerScrollRect->Show(*_craneManager);
}

void CranesOverviewPopup::Unsubscribe() {
  // Zero means no subscription and null no manager, so a repeated call does nothing.
  if (_craneManager != nullptr) {
    if (_buildCountHandle != 0) _craneManager->BuildCountChangedEvent.Remove(_buildCountHandle);
    if (_craneCountHandle != 0) _craneManager->CraneCountChangedEvent.Remove(_craneCountHandle);
  }
  _buildCountHandle = 0;
  _craneCountHandle = 0;
  _craneManager = nullptr;
}

void CranesOverviewPopup::OnPopupClosed() {
  Unsubscribe();
  if (_parts.iapFrameView != nullptr) _parts.iapFrameView->Deinitialize();
  if (_parts.salePopupWindow != nullptr) _parts.salePopupWindow->StopTimer();
  Popup::OnPopupClosed();
}

void CranesOverviewPopup::OnDestroy() {
  // The released handler captures this popup, so it must be removed before the popup goes; after a
  // release the handle is already zero.
  if (_releasedHandle != 0 && GetPopupManager() != nullptr) GetPopupManager()->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  Unsubscribe();
  Popup::OnDestroy();
}

}  // namespace isle
