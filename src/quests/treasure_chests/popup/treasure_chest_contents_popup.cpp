#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup.h"

#include <cmath>
#include <typeinfo>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

std::string CurrencySprite(CurrencyType type) {
  return "currencies/" + std::string(CurrencyEnumExtensions::ToCurrencyString(type)) + "_default";
}

std::optional<BuildingRarity> RarityOf(const std::string& key) {
  if (key == TreasureChestContentProperties::BuildingCommonKey) return BuildingRarity::Common;
  if (key == TreasureChestContentProperties::BuildingRareKey) return BuildingRarity::Rare;
  if (key == TreasureChestContentProperties::BuildingLandmarkKey) return BuildingRarity::Legendary;
  return std::nullopt;
}

}  // namespace

void TreasureChestContentsItemView::Initialize(const TreasureChestItemProperties& item,
                                               const BuildingPropertiesList& buildings) {
  Deinitialize();
  _item = &item;
  const std::optional<BuildingRarity> rarity = RarityOf(item.Key());
  if (rarity.has_value()) {
    _candidates = TreasureChestBuildingsManager::GetTreasureChestBuildings(buildings, *rarity);
    if (_parts.buildingImage != nullptr) _parts.buildingImage->gameObject()->SetActive(true);
    if (_parts.buildingName != nullptr) _parts.buildingName->gameObject()->SetActive(true);
    ShowNextBuilding();
  } else if (_parts.currencyImage != nullptr) {
    _parts.currencyImage->gameObject()->SetActive(true);
    _parts.currencyImage->SetSprite(engine::SpriteLibrary::Load(CurrencySprite(CurrencyEnumExtensions::ToCurrencyType(item.Key()))));
  }
  // A certain reward needs no odds; an item without published odds reads 0.
  const float odds = item.VisibleOdds().Odds;
  if (odds < 1) _shownPercent = static_cast<int>(std::lround(static_cast<double>(odds) * 100));
  if (_parts.chanceBannerRoot != nullptr) _parts.chanceBannerRoot->SetActive(_shownPercent.has_value());
  if (_shownPercent.has_value() && _parts.chanceBannerText != nullptr) {
    _parts.chanceBannerText->SetLocalizedString(
        Localization::Format(Localization::Key("percent_chance"), {Localization::Integer(std::int32_t{*_shownPercent})}));
  }
}

void TreasureChestContentsItemView::ShowNextBuilding() {
  _sinceSwap = 0;
  if (_candidates.empty()) return;
  ListExtensions::ShuffleNonAlloc(_candidates);
  // With a single candidate the frame keeps it.
  const BuildingProperties* next = _candidates.front();
  for (const BuildingProperties* candidate : _candidates) {
    if (candidate != _currentBuilding) {
      next = candidate;
      break;
    }
  }
  _currentBuilding = next;
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Initialize(next, nullptr, MaterialType::UI_Clip);
  if (_parts.buildingName != nullptr) _parts.buildingName->SetLocalizedString(next->LocalizedName());
}

void TreasureChestContentsItemView::Update() {
  if (_item == nullptr || _candidates.size() < 2) return;
  _sinceSwap += engine::Time::unscaledDeltaTime();
  if (_sinceSwap >= SwapSeconds) ShowNextBuilding();
}

void TreasureChestContentsItemView::Deinitialize() {
  _item = nullptr;
  _candidates.clear();
  _currentBuilding = nullptr;
  _shownPercent.reset();
  for (engine::Component* part : {static_cast<engine::Component*>(_parts.buildingImage),
                                  static_cast<engine::Component*>(_parts.buildingName),
                                  static_cast<engine::Component*>(_parts.currencyImage)}) {
    if (part != nullptr) part->gameObject()->SetActive(false);
  }
  if (_parts.chanceBannerRoot != nullptr) _parts.chanceBannerRoot->SetActive(false);
}

void TreasureChestContentsPopup::Initialize(PopupManager& popupManager, Model* model,
                                            const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _purchaseHandler = popupViewModel.purchaseHandler;
  if (model != nullptr && model->GetGame() != nullptr) _buildings = &model->GetGame()->Properties().BuildingPropertiesList();
}

void TreasureChestContentsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  Unsubscribe();
  ClearItems();
  auto contents = std::dynamic_pointer_cast<TreasureChestContentsPopupRequest>(request);
  if (contents == nullptr) return;
  _chest = &contents->Chest();
  _chestGuard = _chest->Guard();
  if (!_chestGuard) return;
  if (_parts.titleText != nullptr) _parts.titleText->SetLocalizedString(_chest->LocalizedName());
  if (_parts.chestIcon != nullptr) {
    _parts.chestIcon->SetSprite(
        engine::SpriteLibrary::Load(CurrencySprite(TreasureChestEnumExtensions::ToCurrencyType(_chest->TreasureChestType()))));
  }
  InitializeButtons(contents->IsOnSaleOverride());
  // Paying opens the chest: its own popup follows this one.
  _openedHandle = _chest->OpenedEvent.Add([this](TreasureChestType) { ClosePopupRequest(); });

  const TreasureChestContent& content = _chest->Content();
  const bool banner = content.ContainsGuaranteedLandmark();
  if (banner) {
    InitializeBanner();
  } else if (_parts.bannerRoot != nullptr) {
    _parts.bannerRoot->SetActive(false);
  }
  if (_buildings == nullptr || !_parts.makeItem || _parts.itemParent == nullptr) return;
  for (const TreasureChestItemProperties* item : content.GetAllRewards()) {
    if (banner && item->Key() == TreasureChestContentProperties::BuildingLandmarkKey) continue;
    TreasureChestContentsItemView* view = _parts.makeItem(*_parts.itemParent);
    if (view == nullptr) continue;
    view->Initialize(*item, *_buildings);
    _items.push_back(view);
  }
}

void TreasureChestContentsPopup::InitializeButtons(const std::optional<bool>& isOnSaleOverride) {
  if (_parts.keysRoot != nullptr) _parts.keysRoot->SetActive(false);
  if (_parts.videoRoot != nullptr) _parts.videoRoot->SetActive(false);
  const bool unlocked = _chest->LevelRequirement().IsUnlocked();
  if (auto* keys = dynamic_cast<KeysTreasureChest*>(_chest)) {
    if (_parts.keysRoot != nullptr) _parts.keysRoot->SetActive(unlocked);
    const Currency& cost = keys->KeysProperties().Cost();
    if (_parts.keysButton != nullptr) {
      if (_parts.keysButton->mainText() != nullptr) _parts.keysButton->mainText()->SetLocalizedString(Localization::Integer(cost.Value()));
      _parts.keysButton->SetInteractable(true);
    }
    if (_parts.keysIcon != nullptr) _parts.keysIcon->SetSprite(engine::SpriteLibrary::Load("currencies/" + cost.Name() + "_default"));
    // Until the store has delivered both of the chest's products there is nothing to sell.
    const ChestShopProductBundle* bundle = keys->ShopProductBundle();
    if (_parts.storeButton != nullptr) {
      _parts.storeButton->gameObject()->SetActive(bundle != nullptr && _purchaseHandler != nullptr);
      if (bundle != nullptr && _purchaseHandler != nullptr) {
        _parts.storeButton->Initialize(*_purchaseHandler, bundle->NormalStoreProduct, bundle->SaleStoreProduct,
                                       isOnSaleOverride.value_or(bundle->IsOnSale()), IapSource::TreasureChestPopup, {});
      }
    }
  } else if (dynamic_cast<VideoTreasureChest*>(_chest) != nullptr) {
    if (_parts.videoRoot != nullptr) _parts.videoRoot->SetActive(unlocked);
    _openableHandle = _chest->OpenableChangedEvent.Add([this](bool) { UpdateVideoVisuals(); });
    UpdateVideoVisuals();
  } else {
    engine::Log::Error("Unknown ITreasureChest implementation: " + std::string(typeid(*_chest).name()));
  }
}

void TreasureChestContentsPopup::UpdateVideoVisuals() {
  auto* video = _chestGuard ? dynamic_cast<VideoTreasureChest*>(_chest) : nullptr;
  if (video == nullptr) return;
  const bool free = video->IsOpenable() || video->HasCooldownExpired();
  if (_parts.videoButton != nullptr) _parts.videoButton->SetInteractable(video->HasCooldownExpired());
  if (_parts.timer != nullptr) {
    if (free) {
      _parts.timer->StopTimer();
    } else {
      _parts.timer->StartTimer(video->CooldownTime(), true);
    }
  }
  if (_parts.videoUpperText != nullptr) {
    _parts.videoUpperText->gameObject()->SetActive(free);
    _parts.videoUpperText->SetLocalizedString(Localization::Key("free"));
  }
}

void TreasureChestContentsPopup::InitializeBanner() {
  if (_parts.bannerRoot == nullptr) return;
  _parts.bannerRoot->SetActive(true);
  if (_buildings == nullptr) return;
  std::vector<const BuildingProperties*> landmarks =
      TreasureChestBuildingsManager::GetTreasureChestBuildings(*_buildings, BuildingRarity::Legendary);
  if (landmarks.empty()) return;
  ListExtensions::ShuffleNonAlloc(landmarks);
  if (_parts.bannerImage != nullptr) _parts.bannerImage->Initialize(landmarks.front(), nullptr, MaterialType::UI_Clip);
  if (_parts.bannerText != nullptr) _parts.bannerText->SetLocalizedString(landmarks.front()->LocalizedName());
}

void TreasureChestContentsPopup::OnKeysClicked() {
  auto* keys = _chestGuard ? dynamic_cast<KeysTreasureChest*>(_chest) : nullptr;
  if (keys != nullptr) keys->BuyWithKeys();
}

void TreasureChestContentsPopup::OnVideoClicked() {
  auto* video = _chestGuard ? dynamic_cast<VideoTreasureChest*>(_chest) : nullptr;
  if (video != nullptr && video->HasCooldownExpired()) video->TryOpenWithAd();
}

void TreasureChestContentsPopup::ClearItems() {
  for (TreasureChestContentsItemView* item : _items) {
    item->Deinitialize();
    engine::Destroy(item->gameObject());
  }
  _items.clear();
}

void TreasureChestContentsPopup::Unsubscribe() {
  if (_chest != nullptr && _chestGuard) {
    _chest->OpenableChangedEvent.Remove(_openableHandle);
    _chest->OpenedEvent.Remove(_openedHandle);
  }
  _openableHandle = 0;
  _openedHandle = 0;
  _chest = nullptr;
  _chestGuard = {};
}

void TreasureChestContentsPopup::OnPopupClosed() {
  Unsubscribe();
  if (_parts.timer != nullptr) _parts.timer->StopTimer();
  ClearItems();
  Popup::OnPopupClosed();
}

void TreasureChestContentsPopup::OnDestroy() {
  Unsubscribe();
  _items.clear();
  Popup::OnDestroy();
}

}  // namespace isle
