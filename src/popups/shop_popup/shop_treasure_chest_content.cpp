#include "src/popups/shop_popup/shop_treasure_chest_content.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/game/game.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/services/localization/localization.h"

namespace isle {

void TreasureChestShopItemView::Initialize(TreasureChest& chest, PopupManager* popupManager, bool instantBuy) {
  _chest = &chest;
  _popupManager = popupManager;
  _instantBuy = instantBuy;
  if (_parts.infoButton != nullptr) {
    _parts.infoButton->gameObject()->SetActive(popupManager != nullptr && chest.Properties().ShowContent());
  }
  const std::string currency(
      CurrencyEnumExtensions::ToCurrencyString(TreasureChestEnumExtensions::ToCurrencyType(chest.TreasureChestType())));
  if (_parts.icon != nullptr) _parts.icon->SetSprite(engine::SpriteLibrary::Load("currencies/" + currency + "_default"));
  if (_parts.nameText != nullptr) _parts.nameText->SetLocalizedString(chest.LocalizedName());
  if (auto* keys = dynamic_cast<KeysTreasureChest*>(&chest)) {
    const Currency& cost = keys->KeysProperties().Cost();
    if (_parts.keysButton != nullptr && _parts.keysButton->mainText() != nullptr) {
      _parts.keysButton->mainText()->SetLocalizedString(Localization::Integer(cost.Value()));
    }
    if (_parts.keysIcon != nullptr) _parts.keysIcon->SetSprite(engine::SpriteLibrary::Load("currencies/" + cost.Name() + "_default"));
  }
  _openableHandle = chest.OpenableChangedEvent.Add([this](bool) { UpdateVisuals(); });
  UpdateVisuals();
}

void TreasureChestShopItemView::UpdateVisuals() {
  if (_chest == nullptr) return;
  const bool unlocked = _chest->LevelRequirement().IsUnlocked();
  auto* video = dynamic_cast<VideoTreasureChest*>(_chest);
  if (_parts.levelText != nullptr) {
    _parts.levelText->gameObject()->SetActive(!unlocked);
    _parts.levelText->SetLocalizedString(
        Localization::Format(Localization::Key("shop.unlock_level"), {Localization::Integer(_chest->LevelRequirement().UnlockLevel())}));
  }
  if (_parts.icon != nullptr) _parts.icon->SetColor(unlocked ? engine::Color{1, 1, 1, 1} : engine::Color{0.55f, 0.55f, 0.6f, 1});
  if (_parts.keysButton != nullptr) {
    _parts.keysButton->gameObject()->SetActive(video == nullptr && unlocked);
  }
  const bool coolingDown = video != nullptr && !video->HasCooldownExpired();
  if (_parts.videoButton != nullptr) {
    _parts.videoButton->gameObject()->SetActive(video != nullptr && unlocked && !coolingDown);
    _parts.videoButton->SetInteractable(_chest->IsOpenable());
  }
  if (_parts.timerRoot != nullptr) _parts.timerRoot->SetActive(unlocked && coolingDown);
  if (coolingDown && _parts.timer != nullptr) _parts.timer->StartTimer(video->CooldownTime(), true);
}

void TreasureChestShopItemView::OnContentsClicked() {
  if (_chest == nullptr || _popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<TreasureChestContentsPopupRequest>(*_chest));
}

void TreasureChestShopItemView::OnItemClicked() {
  if (_chest == nullptr) return;
  if (!_instantBuy && _chest->Properties().ShowContent() && _popupManager != nullptr) {
    OnContentsClicked();
    return;
  }
  if (!_chest->LevelRequirement().IsUnlocked()) return;
  if (auto* keys = dynamic_cast<KeysTreasureChest*>(_chest)) {
    keys->BuyWithKeysWithConfirmation();
  } else if (auto* video = dynamic_cast<VideoTreasureChest*>(_chest)) {
    video->TryOpenWithAd();
  }
}

void TreasureChestShopItemView::OnDestroy() {
  if (_chest != nullptr) _chest->OpenableChangedEvent.Remove(_openableHandle);
  _chest = nullptr;
}

void ShopPopupTreasureChestContent::Initialize(const ShopPopupContentDependencies& dependencies) {
  ShopPopupContentBase::Initialize(dependencies);
  _manager = dependencies.Game != nullptr ? &dependencies.Game->TreasureChestManager() : nullptr;
  _popupManager = dependencies.Game != nullptr ? &dependencies.Game->PopupManager() : nullptr;
  _instantBuy = dependencies.Game == nullptr ||
                dependencies.Game->Properties().FeatureFlagProperties().InstantlyBuyTreasureChestEnabled();
}

engine::RectTransform* TreasureChestShopItemView::MaskArea() const {
  return gameObject()->GetComponent<engine::RectTransform>();
}

TreasureChestShopItemView* ShopPopupTreasureChestContent::GetChestItem(TreasureChestType type) const {
  for (TreasureChestShopItemView* card : _cards) {
    if (card->Chest() != nullptr && card->Chest()->TreasureChestType() == type) return card;
  }
  return nullptr;
}

void ShopPopupTreasureChestContent::SetVisible(bool visible) {
  ShopPopupContentBase::SetVisible(visible);
  if (!visible) {
    DestroyItems();
    return;
  }
  CreateItems();
}

void ShopPopupTreasureChestContent::CreateItems() {
  DestroyItems();
  if (_manager == nullptr || !_makeCard || _row == nullptr) return;
  for (TreasureChest* chest : _manager->AllTreasureChests()) {
    TreasureChestShopItemView* card = _makeCard(*_row->transform());
    if (card == nullptr) continue;
    card->Initialize(*chest, _popupManager, _instantBuy);
    _cards.push_back(card);
  }
}

void ShopPopupTreasureChestContent::DestroyItems() {
  for (TreasureChestShopItemView* card : _cards) engine::Destroy(card->gameObject());
  _cards.clear();
}

}  // namespace isle
