/*
 * Shows the current deals as cards and passes presses on to the manager or the popup manager.
 * Opening the popup subscribes to the manager and fills it; a change of the selection throws the
 * cards away and builds new ones, while a purchase only redraws the card of that deal. The popup
 * holds a plain pointer to the manager and tests the life guard before using it, since it may
 * outlive the manager. Closing undoes the subscription, the timer and the cards.
 */
#include "src/economy/key_deals/views/key_deals_popup.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/key_deals/key_deal.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/services/localization/localization.h"

namespace isle {

// A card can be reused for another deal. What stays fixed for a deal is set here, what a purchase
// changes is set in Draw. The deal must have a building, which Fill ensures; a null deal leaves
// the card detached.
void KeyDealView::Initialize(std::shared_ptr<KeyDeal> deal, const XPLevel& xpLevel,
                             const BuildingsManager* buildingsManager,
                             const BuildingPreviewBadgeProperties* badgeProperties, KeyDealsManager& manager,
                             PopupManager* popupManager) {
  // Comes before _deal is replaced, because the purchase handler has to be removed from the deal
  // it was added to.
  Deinitialize();
  _deal = std::move(deal);
  _manager = &manager;
  _popupManager = popupManager;
  _badgeProperties = badgeProperties;
  if (_deal == nullptr) return;
  const BuildingProperties& building = _deal->BuildingProperties();
  if (_parts.nameText != nullptr) _parts.nameText->SetLocalizedString(building.LocalizedName());
  if (_parts.currencyButton != nullptr) _parts.currencyButton->Initialize(_deal->Price(), true);
  const bool unlocked = building.IsUnlocked(xpLevel.Level());
  if (_parts.unlockedRoot != nullptr) _parts.unlockedRoot->SetActive(unlocked);
  if (unlocked && _parts.constructionCostView != nullptr) {
    if (buildingsManager != nullptr) {
      _parts.constructionCostView->Initialize(buildingsManager->GetConstructionCost(building));
    } else {
      _parts.constructionCostView->gameObject()->SetActive(false);
    }
  }
  if (_parts.levelLockedRoot != nullptr) _parts.levelLockedRoot->SetActive(!unlocked);
  if (_parts.unlockLevelText != nullptr) {
    // The first unlock level is shown, so [12,14] gives 12. An empty list gives 0 and spares a
    // call to front() on nothing.
    const std::int32_t level = building.UnlockLevels().empty() ? 0 : building.UnlockLevels().front();
    _parts.unlockLevelText->SetLocalizedString(Localization::Integer(level));
  }
  _deal->OnViewed();
  // The handler captures this, so it must be removed before the card goes; OnDestroy does that
  // through Deinitialize.
  _purchasedHandle = _deal->PurchasedEvent.Add([this] { Draw(); });
  Draw();
}

// Sets every part that depends on the purchase, in both directions, so it gives the right picture
// at the first showing and again when the deal is bought.
void KeyDealView::Draw() {
  if (_deal == nullptr) return;
  const bool bought = _deal->Purchased();
  const BuildingProperties& building = _deal->BuildingProperties();
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->Initialize(&building, _deal->BuildingImageData().get(),
                                     bought ? MaterialType::UI_ClipGreyscale : MaterialType::UI_Clip);
  }
  if (_parts.propertyBadges != nullptr) {
    if (!bought && _badgeProperties != nullptr) {
      _parts.propertyBadges->Show(building, *_badgeProperties);
    } else {
      _parts.propertyBadges->Hide();
    }
  }
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(building, !bought, bought);
  if (_parts.infoButton != nullptr) _parts.infoButton->gameObject()->SetActive(!bought);
  if (_parts.priceButton != nullptr) _parts.priceButton->gameObject()->SetActive(!bought);
  if (_parts.purchasedRoot != nullptr) _parts.purchasedRoot->SetActive(bought);
}

// May be called repeatedly: a handle of 0 means no subscription, and the handler is removed while
// the card still holds the deal.
void KeyDealView::Deinitialize() {
  if (_deal != nullptr && _purchasedHandle != 0) _deal->PurchasedEvent.Remove(_purchasedHandle);
  _purchasedHandle = 0;
  _deal.reset();
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
}

// Buys nothing itself; the manager opens the popup for the deal, and the card learns of a purchase
// through PurchasedEvent.
void KeyDealView::OnBuyPressed() {
  if (_manager != nullptr && _deal != nullptr) _manager->ShowKeyDeal(_deal);
}

void KeyDealView::OnInfoPressed() {
  if (_popupManager == nullptr || _deal == nullptr || !_deal->HasBuilding()) return;
  _popupManager->RequestInActiveSequence(std::make_shared<InfoBuildingPopupRequest>(
      _deal->BuildingProperties(), _deal->BuildingImageData(), BuildingObtainSource::Keydeal, GameContext::Default));
}

// Without a model or a running game the pointers stay null, and opening the popup then does
// nothing.
void KeyDealsPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _manager = &model->GetGame()->KeyDealsManager();
    _managerGuard = _manager->Guard();
    _xpLevel = &model->GetGame()->XPLevel();
    _balance = &model->GetGame()->Balance();
    _buildingsManager = &model->GetGame()->BuildingsManager();
    _badgeProperties = &model->GetGame()->Properties().BuildingPreviewBadgeProperties();
  }
}

void KeyDealsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  // The pointer alone stays non-null after the manager is gone; the guard tells whether it still
  // lives.
  if (_manager == nullptr || !_managerGuard) return;
  // Keeps a second opening without a close between from adding a second handler and losing the
  // first handle.
  Unsubscribe();
  _changedHandle = _manager->KeyDealsChangedEvent.Add([this] { Fill(); });
  if (_balance != nullptr && GetPopupManager() != nullptr) {
    for (CurrencyBarView* bar : _parts.currencyBars) bar->Initialize(*_balance, *GetPopupManager());
  }
  if (_parts.refreshCurrencyButton != nullptr) _parts.refreshCurrencyButton->Initialize(_manager->RefreshCost(), true);
  Fill();
}

void KeyDealsPopup::Fill() {
  // Runs before the checks, so old cards disappear even when the manager is gone and no new ones
  // can be made.
  Clear();
  if (_manager == nullptr || !_managerGuard || _xpLevel == nullptr) return;
  // Restarted on each fill because a renewal moves the time it counts to.
  if (_parts.timer != nullptr) _parts.timer->StartTimer(_manager->RefreshTime(), true);
  if (!_parts.makeCard || _parts.cardParent == nullptr) return;
  for (const std::shared_ptr<KeyDeal>& deal : _manager->KeyDeals()) {
    // A deal whose building is not in the catalogue stays in the selection but gets no card, since
    // a card reads the building's properties.
    if (!deal->HasBuilding()) continue;
    KeyDealView* card = _parts.makeCard(*_parts.cardParent);
    if (card == nullptr) continue;
    card->Initialize(deal, *_xpLevel, _buildingsManager, _badgeProperties, *_manager, GetPopupManager());
    _cards.push_back(card);
  }
}

void KeyDealsPopup::Clear() {
  for (KeyDealView* card : _cards) {
    // Detaches the card from its deal at once, whenever the engine gets to removing the object.
    card->Deinitialize();
    engine::Destroy(card->gameObject());
  }
  _cards.clear();
}

void KeyDealsPopup::OnRefreshPressed() {
  // No refill here: the cards change when KeyDealsChangedEvent arrives, so a refused payment
  // leaves them as they are.
  if (_manager != nullptr && _managerGuard) _manager->BuyKeyDealsRefresh();
}

void KeyDealsPopup::Unsubscribe() {
  // When the manager is gone its event is gone too, so only the handle is forgotten.
  if (_manager != nullptr && _managerGuard && _changedHandle != 0) _manager->KeyDealsChangedEvent.Remove(_changedHandle);
  _changedHandle = 0;
}

void KeyDealsPopup::OnPopupClosed() {
  // First, so that a change of the selection cannot refill a popup that is closing.
  Unsubscribe();
  for (CurrencyBarView* bar : _parts.currencyBars) bar->Deinitialize();
  if (_parts.timer != nullptr) _parts.timer->StopTimer();
  Clear();
  Popup::OnPopupClosed();
}

void KeyDealsPopup::OnDestroy() {
  Unsubscribe();
  // Only forgets the cards, unlike Clear; each card lets go of its deal in its own OnDestroy.
  _cards.clear();
  Popup::OnDestroy();
}

}  // namespace isle
