#include "src/economy/key_deals/views/key_deals_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/timers/timer_views.h"
#include "src/services/localization/localization.h"

namespace isle {

void KeyDealView::Initialize(std::shared_ptr<KeyDeal> deal, const XPLevel& xpLevel, KeyDealsManager& manager) {
  Deinitialize();
  _deal = std::move(deal);
  _manager = &manager;
  if (_deal == nullptr) return;
  const BuildingProperties& building = _deal->BuildingProperties();
  if (_parts.nameText != nullptr) _parts.nameText->SetLocalizedString(building.LocalizedName());
  if (_parts.priceButton != nullptr && _parts.priceButton->mainText() != nullptr) {
    _parts.priceButton->mainText()->SetLocalizedString(Localization::Integer(_deal->Price().Value()));
  }
  if (_parts.priceIcon != nullptr) {
    _parts.priceIcon->SetSprite(engine::SpriteLibrary::Load("currencies/" + _deal->Price().Name() + "_default"));
  }
  const bool unlocked = building.IsUnlocked(xpLevel.Level());
  if (_parts.unlockLevelText != nullptr) {
    _parts.unlockLevelText->gameObject()->SetActive(!unlocked);
    const std::int32_t level = building.UnlockLevels().empty() ? 0 : building.UnlockLevels().front();
    _parts.unlockLevelText->SetLocalizedString(
        Localization::Format(Localization::Key("shop.unlock_level"), {Localization::Integer(level)}));
  }
  _deal->OnViewed();
  _purchasedHandle = _deal->PurchasedEvent.Add([this] { Draw(); });
  Draw();
}

void KeyDealView::Draw() {
  if (_deal == nullptr) return;
  const bool bought = _deal->Purchased();
  // A bought deal's building is greyed out.
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->Initialize(&_deal->BuildingProperties(), _deal->BuildingImageData().get(),
                                     bought ? MaterialType::UI_ClipGreyscale : MaterialType::UI_Clip);
  }
  if (_parts.priceButton != nullptr) _parts.priceButton->gameObject()->SetActive(!bought);
  if (_parts.purchasedRoot != nullptr) _parts.purchasedRoot->SetActive(bought);
}

void KeyDealView::Deinitialize() {
  if (_deal != nullptr && _purchasedHandle != 0) _deal->PurchasedEvent.Remove(_purchasedHandle);
  _purchasedHandle = 0;
  _deal.reset();
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
}

void KeyDealView::OnBuyPressed() {
  if (_manager != nullptr && _deal != nullptr) _manager->ShowKeyDeal(_deal);
}

void KeyDealsPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _manager = &model->GetGame()->KeyDealsManager();
    _managerGuard = _manager->Guard();
    _xpLevel = &model->GetGame()->XPLevel();
  }
}

void KeyDealsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  if (_manager == nullptr || !_managerGuard) return;
  Unsubscribe();
  _changedHandle = _manager->KeyDealsChangedEvent.Add([this] { Fill(); });
  if (_parts.refreshButton != nullptr && _parts.refreshButton->mainText() != nullptr) {
    _parts.refreshButton->mainText()->SetLocalizedString(Localization::Integer(_manager->RefreshCost().Value()));
  }
  Fill();
}

void KeyDealsPopup::Fill() {
  Clear();
  if (_manager == nullptr || !_managerGuard || _xpLevel == nullptr) return;
  if (_parts.timer != nullptr) _parts.timer->StartTimer(_manager->RefreshTime(), true);
  if (!_parts.makeCard || _parts.cardParent == nullptr) return;
  for (const std::shared_ptr<KeyDeal>& deal : _manager->KeyDeals()) {
    if (!deal->HasBuilding()) continue;
    KeyDealView* card = _parts.makeCard(*_parts.cardParent);
    if (card == nullptr) continue;
    card->Initialize(deal, *_xpLevel, *_manager);
    _cards.push_back(card);
  }
}

void KeyDealsPopup::Clear() {
  for (KeyDealView* card : _cards) {
    card->Deinitialize();
    engine::Destroy(card->gameObject());
  }
  _cards.clear();
}

void KeyDealsPopup::OnRefreshPressed() {
  if (_manager != nullptr && _managerGuard) _manager->BuyKeyDealsRefresh();
}

void KeyDealsPopup::Unsubscribe() {
  if (_manager != nullptr && _managerGuard && _changedHandle != 0) _manager->KeyDealsChangedEvent.Remove(_changedHandle);
  _changedHandle = 0;
}

void KeyDealsPopup::OnPopupClosed() {
  Unsubscribe();
  if (_parts.timer != nullptr) _parts.timer->StopTimer();
  Clear();
  Popup::OnPopupClosed();
}

void KeyDealsPopup::OnDestroy() {
  Unsubscribe();
  _cards.clear();
  Popup::OnDestroy();
}

}  // namespace isle
