#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ads/ads.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

void TreasureChestPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _manager = &model->GetGame()->TreasureChestManager();
    _balance = &model->GetGame()->Balance();
    _videoAdsManager = &model->GetGame()->Ads().VideoAds3Manager();
  }
}

void TreasureChestPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  Unsubscribe();
  auto chest = std::dynamic_pointer_cast<TreasureChestPopupRequest>(request);
  _rewards = chest != nullptr ? chest->Rewards() : nullptr;
  if (_rewards == nullptr) return;
  _doubledHandle = _rewards->RewardsDoubledEvent.Add([this] {
    CollectItems();
    FillOverview();
    UpdateLook();
  });
  const std::string sprite =
      "currencies/" +
      std::string(CurrencyEnumExtensions::ToCurrencyString(
          TreasureChestEnumExtensions::ToCurrencyType(_rewards->TreasureChestType()))) +
      "_default";
  if (_parts.chestImage != nullptr) _parts.chestImage->SetSprite(engine::SpriteLibrary::Load(sprite));
  if (_parts.window != nullptr && _manager != nullptr) {
    if (const TreasureChest* opened = _manager->GetTreasureChest(_rewards->TreasureChestType())) {
      _parts.window->SetTitle(opened->LocalizedName());
    }
  }
  CollectItems();
  _revealed = 0;
  _lastCountedTap = -1000;
  if (chest->SkipToOverview()) {
    ShowOverview();
  } else {
    ShowOpening();
  }
}

void TreasureChestPopup::CollectItems() {
  _items.clear();
  if (_rewards == nullptr) return;
  const Currencies& currencies = _rewards->Reward().Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    // What the wallet cannot hold now has no card; it still goes to the player when collected.
    if (currency.Value() <= 0 || (_balance != nullptr && !_balance->IsCurrencyAvailable(currency.ToCurrencyType()))) {
      continue;
    }
    _items.push_back({"currencies/" + currency.Name() + "_default",
                      Localization::Integer(currency.Value(), NumberFormatting::TimesX), false});
  }
  for (const auto& building : _rewards->Reward().Buildings()) {
    _items.push_back({"buildings/" + building->BuildingProperties().PrefabName(),
                      building->BuildingProperties().LocalizedName(), true});
  }
}

void TreasureChestPopup::ShowOpening() {
  _content = Content::Opening;
  if (_parts.openingRoot != nullptr) _parts.openingRoot->SetActive(true);
  if (_parts.overviewRoot != nullptr) _parts.overviewRoot->SetActive(false);
  if (_parts.cardRoot != nullptr) _parts.cardRoot->SetActive(false);
  if (_parts.collectButton != nullptr) _parts.collectButton->gameObject()->SetActive(false);
  if (_parts.videoButton != nullptr) _parts.videoButton->gameObject()->SetActive(false);
  if (_parts.multiplierBadge != nullptr) _parts.multiplierBadge->SetActive(false);
  if (_parts.hintText != nullptr) _parts.hintText->SetLocalizedString(Localization::Key("treasure_chest_tap_to_open"));
  PlaceChest(false);
}

void TreasureChestPopup::PlaceChest(bool besideCard) {
  if (_parts.chestButton == nullptr) return;
  auto* rect = _parts.chestButton->gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  if (!_chestHome) _chestHome = rect->anchoredPosition();
  // Closed it stands alone in the middle; open, it steps aside for the cards.
  rect->SetAnchoredPosition(besideCard ? *_chestHome : engine::Vector2{0, _chestHome->y});
}

void TreasureChestPopup::OnChestTapped() {
  if (_content != Content::Opening) return;
  const float now = engine::Time::unscaledTime();
  if (now - _lastCountedTap < TapCooldownSeconds) return;
  _lastCountedTap = now;
  // The tap after the last card, or the first of an empty chest, leads to the overview.
  if (_revealed >= _items.size()) {
    ShowOverview();
    return;
  }
  const Item& item = _items[_revealed++];
  PlaceChest(true);
  if (_parts.cardRoot != nullptr) _parts.cardRoot->SetActive(true);
  if (_parts.cardImage != nullptr) _parts.cardImage->SetSprite(engine::SpriteLibrary::Load(item.sprite));
  if (_parts.cardText != nullptr) _parts.cardText->SetLocalizedString(item.label);
  if (_parts.hintText != nullptr) _parts.hintText->SetLocalizedString(Localization::Key("treasure_chest_tap_for_more"));
}

void TreasureChestPopup::ShowOverview() {
  _content = Content::Overview;
  if (_parts.openingRoot != nullptr) _parts.openingRoot->SetActive(false);
  if (_parts.overviewRoot != nullptr) _parts.overviewRoot->SetActive(true);
  if (_parts.collectButton != nullptr) _parts.collectButton->gameObject()->SetActive(true);
  FillOverview();
  UpdateLook();
}

void TreasureChestPopup::ClearOverview() {
  for (engine::GameObject* entry : _entries) engine::Destroy(entry);
  _entries.clear();
}

void TreasureChestPopup::FillOverview() {
  if (_content != Content::Overview) return;
  ClearOverview();
  if (!_parts.makeItem) return;
  for (const Item& item : _items) {
    engine::RectTransform* parent = item.isBuilding ? _parts.buildingParent : _parts.currencyParent;
    if (parent == nullptr) continue;
    if (engine::GameObject* entry = _parts.makeItem(*parent, item)) _entries.push_back(entry);
  }
  if (_parts.buildingParent != nullptr) {
    bool anyBuilding = false;
    for (const Item& item : _items) anyBuilding = anyBuilding || item.isBuilding;
    _parts.buildingParent->gameObject()->SetActive(anyBuilding);
  }
}

void TreasureChestPopup::UpdateLook() {
  if (_content != Content::Overview || _rewards == nullptr) return;
  const bool wooden = _rewards->TreasureChestType() == TreasureChestType::Wooden;
  const bool offerVideo = wooden && !_rewards->IsDoubled() && _rewards->Reward().HasCurrencies();
  if (_parts.videoButton != nullptr) _parts.videoButton->gameObject()->SetActive(offerVideo);
  if (_parts.multiplierBadge != nullptr) _parts.multiplierBadge->SetActive(wooden && _rewards->IsDoubled());
  if (_parts.collectButton != nullptr) {
    // Alone, the collect button takes the middle; beside the video button, the right.
    if (auto* rect = _parts.collectButton->gameObject()->GetComponent<engine::RectTransform>()) {
      const engine::Vector2 at = rect->anchoredPosition();
      rect->SetAnchoredPosition({offerVideo ? rect->sizeDelta().x / 2 + 20 : 0, at.y});
    }
    _parts.collectButton->SetInteractableStyle(offerVideo ? ButtonStyleType::RectangleLarge_Blue
                                                          : ButtonStyleType::RectangleLarge_Green);
  }
}

void TreasureChestPopup::OnMultiplyClicked() {
  if (_rewards == nullptr || _videoAdsManager == nullptr) return;
  _rewards->MultiplyRewardsWithVideo(*_videoAdsManager);
}

void TreasureChestPopup::OnCollectClicked() {
  if (_rewards == nullptr || _content != Content::Overview) return;
  const std::shared_ptr<TreasureChestRewards> rewards = _rewards;
  Unsubscribe();
  _rewards.reset();
  if (_manager != nullptr) _manager->ConsumeRewards(*rewards);
  ClosePopupRequest();
}

void TreasureChestPopup::Unsubscribe() {
  if (_rewards != nullptr && _doubledHandle != 0) _rewards->RewardsDoubledEvent.Remove(_doubledHandle);
  _doubledHandle = 0;
}

void TreasureChestPopup::OnPopupClosed() {
  Unsubscribe();
  _rewards.reset();
  ClearOverview();
  _content = Content::None;
  Popup::OnPopupClosed();
}

void TreasureChestPopup::OnDestroy() {
  Unsubscribe();
  _rewards.reset();
  Popup::OnDestroy();
}

}  // namespace isle
