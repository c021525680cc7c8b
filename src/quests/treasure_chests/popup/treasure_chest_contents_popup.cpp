/*
 * Shows what a treasure chest can contain: the chest with its buttons, an optional banner of
 * legendary buildings, and one frame per possible reward with its odds. Opening the popup takes
 * the chest from the request, fills the frames from the chest's content and listens for the chest
 * being opened, which closes the popup. Item frames come from a pool and are handed back when the
 * popup closes or is opened again, so each one clears its earlier state before use. Building
 * frames change their picture over time through callbacks that must be stopped before the frame
 * goes away.
 */
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/currencies/views/currency_asset_settings.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"
#include "src/services/localization/localization.h"
#include "src/services/object_pools/game_object_pool.h"

namespace isle {

namespace {

// The amount a currency frame stands for: enough to name the currency in the plural.
constexpr std::int64_t CurrencyFrameAmount = 99;

// Maps an item's key to the rarity it stands for. No value means that the item is not a building,
// and the item frame then treats the key as a currency.
std::optional<BuildingRarity> RarityOf(const std::string& key) {
  if (key == TreasureChestContentProperties::BuildingCommonKey) return BuildingRarity::Common;
  if (key == TreasureChestContentProperties::BuildingRareKey) return BuildingRarity::Rare;
  if (key == TreasureChestContentProperties::BuildingLandmarkKey) return BuildingRarity::Legendary;
  return std::nullopt;
}

// Either part of the frame may be missing and is then left out. A style of None keeps the present
// look, and returning early avoids loading a sprite for it.
void ApplyFrame(const TreasureChestContentsFrame& frame, FrameStyleType type, bool interactable) {
  if (type == FrameStyleType::None) return;
  if (frame.frameImage != nullptr) {
    frame.frameImage->SetSprite(engine::SpriteLibrary::Load("ui/frames/" + std::string(NameOf(type))));
  }
  if (frame.frameView != nullptr) frame.frameView->ApplyStyle(type, interactable);
}

void SetShown(const std::vector<engine::GameObject*>& objects, bool shown) {
  for (engine::GameObject* object : objects) {
    if (object != nullptr) object->SetActive(shown);
  }
}

// Asks whether the asset exists before fetching it, so callers get null for a chest without
// settings and choose their own fallback.
TreasureChestAssetSettingsPtr AssetSettings(TreasureChestType type) {
  return TreasureChestAssetSettingsAssetCollection::ContainsAsset(type)
             ? TreasureChestAssetSettingsAssetCollection::GetAsset(type)
             : nullptr;
}

}  // namespace

// Shows the chest itself. With asset settings the frame and the icon come from them; without, the
// frame is styled by the chest's type and the icon is the chest's currency sprite. Title and
// buttons do not depend on the settings.
void TreasureChestContentsChestFrameView::Initialize(TreasureChest& treasureChest, PopupManager& popupManager,
                                                     PurchaseHandler* purchaseHandler,
                                                     const std::optional<bool>& isOnSaleOverride) {
  const TreasureChestType type = treasureChest.TreasureChestType();
  const TreasureChestAssetSettingsPtr settings = AssetSettings(type);
  if (settings != nullptr) {
    ApplyFrame(_parts.frame, settings->FrameStyle(false), true);
  } else if (_parts.frame.frameView != nullptr) {
    _parts.frame.frameView->ApplyStyle(type, true, false);
  }
  if (_parts.titleText != nullptr) _parts.titleText->SetLocalizedString(treasureChest.LocalizedName());
  if (_parts.icon != nullptr) {
    _parts.icon->SetSprite(settings != nullptr
                               ? engine::SpriteLibrary::Load(settings->Icon())
                               : CurrencySpriteAssetCollection::GetCurrencySprite(type, CurrencySpriteType::Default));
  }
  if (_parts.treasureChestButtons != nullptr) {
    _parts.treasureChestButtons->Initialize(treasureChest, popupManager, purchaseHandler, isOnSaleOverride);
  }
}

void TreasureChestContentsChestFrameView::Deinitialize() {
  if (_parts.treasureChestButtons != nullptr) _parts.treasureChestButtons->HideAll();
}

// Sizes the per-slot lists to match the slots, so one index is valid in all three. ShowBuilding
// hands out addresses of entries in _imageData, so the parts must not be replaced while buildings
// are shown.
void TreasureChestContentsBannerFrameView::SetParts(Parts parts) {
  _parts = std::move(parts);
  _shown.assign(_parts.buildings.size(), nullptr);
  _imageData.assign(_parts.buildings.size(), ManualBuildingImageData(-1, 0));
}

void TreasureChestContentsBannerFrameView::Initialize(const BuildingPropertiesList& buildings) {
  Initialize(TreasureChestBuildingsManager::GetTreasureChestBuildings(buildings, BuildingRarity::Legendary));
}

// Takes any list of candidates, so the banner can be filled without the building list. An empty
// list still shows the banner, but its slots get no building.
void TreasureChestContentsBannerFrameView::Initialize(std::vector<const BuildingProperties*> candidates) {
  _buildingCandidates = std::move(candidates);
  if (_parts.root != nullptr) _parts.root->SetActive(true);
  ApplyFrame(_parts.frame, FrameStyleType::Rarity_Legendary, true);
  for (std::size_t slot = 0; slot < _parts.buildings.size(); ++slot) {
    if (SwappingContent* swapping = _parts.buildings[slot].swappingContent) {
      // The callback serves the later swaps. It captures this, so it has to be stopped in
      // Deinitialize or OnDestroy before the view is gone.
      swapping->Play([this, slot] { ShowBuilding(slot); });
    }
    // Fills the slot straight away, so that it does not depend on the first swap.
    ShowBuilding(slot);
  }
}

// Also called for a chest without a banner, so it must work when nothing was shown before. The
// history of shown buildings is kept, which lets the next opening begin with other buildings.
void TreasureChestContentsBannerFrameView::Deinitialize() {
  if (_parts.root != nullptr) _parts.root->SetActive(false);
  for (std::size_t slot = 0; slot < _parts.buildings.size(); ++slot) {
    const BuildingData& data = _parts.buildings[slot];
    if (data.swappingContent != nullptr) data.swappingContent->Stop();
    if (data.building != nullptr) data.building->Deinitialize();
    _shown[slot] = nullptr;
  }
  _buildingCandidates.clear();
}

void TreasureChestContentsBannerFrameView::OnDestroy() {
  for (const BuildingData& data : _parts.buildings) {
    if (data.swappingContent != nullptr) data.swappingContent->Stop();
  }
}

// Picks a building that was not shown lately: it shuffles the candidates and takes the first one
// missing from the history. If all of them are in the history, any candidate will do, so a short
// list repeats buildings rather than leaving a slot empty.
const BuildingProperties* TreasureChestContentsBannerFrameView::GetBuilding() {
  if (_buildingCandidates.empty()) return nullptr;
  ListExtensions::ShuffleNonAlloc(_buildingCandidates);
  const BuildingProperties* building = nullptr;
  for (const BuildingProperties* candidate : _buildingCandidates) {
    if (std::find(_buildingHistory.begin(), _buildingHistory.end(), candidate) == _buildingHistory.end()) {
      building = candidate;
      break;
    }
  }
  if (building == nullptr) {
    building = _buildingCandidates[engine::Random::Range(0, static_cast<int>(_buildingCandidates.size()))];
  }
  _buildingHistory.push_back(building);
  // The history keeps at most one less than twice the number of slots. With 3 slots the sixth
  // entry pushes out the oldest and five remain, so with enough candidates a building does not
  // appear in two slots at once.
  if (_buildingHistory.size() >= 2 * _parts.buildings.size()) _buildingHistory.pop_front();
  return building;
}

void TreasureChestContentsBannerFrameView::ShowBuilding(std::size_t slot) {
  if (slot >= _parts.buildings.size()) return;
  const BuildingProperties* building = GetBuilding();
  _shown[slot] = building;
  if (building == nullptr) return;
  const BuildingData& data = _parts.buildings[slot];
  // Stored in the slot's own entry because the image is given its address and not a temporary. The
  // accessory is drawn anew each time, so the same building can look different.
  _imageData[slot] = ManualBuildingImageData(AccessoryUtilities::GetRandomAccessoryIndex(*building), 0);
  if (data.building != nullptr) data.building->Initialize(building, &_imageData[slot], MaterialType::UI_Clip);
  if (data.name != nullptr) data.name->SetLocalizedString(building->LocalizedName());
}

void TreasureChestContentsItemFrameView::Initialize(const TreasureChestItemProperties& item,
                                                    const BuildingPropertiesList& buildings) {
  // The frame may come from the pool with the last item's state. Without this a currency could
  // show over an old building, or a certain reward could keep an old percentage.
  DisableAll();
  _item = &item;
  // Building items cycle through all chest buildings of their rarity, while a currency item shows
  // one fixed picture.
  if (const std::optional<BuildingRarity> rarity = RarityOf(item.Key())) {
    _candidates = TreasureChestBuildingsManager::GetTreasureChestBuildings(buildings, *rarity);
    SetShown(_parts.buildingObjects, true);
    if (_parts.swappingContent != nullptr) _parts.swappingContent->Play([this] { ShowAnotherBuilding(); });
    ShowAnotherBuilding();
  } else {
    const CurrencyType currency = CurrencyEnumExtensions::ToCurrencyType(item.Key());
    const auto settings =
        CurrencySpriteAssetCollection::ContainsAsset(currency) ? CurrencySpriteAssetCollection::GetAsset(currency) : nullptr;
    if (settings != nullptr) {
      ApplyFrame(_parts.frame, settings->FrameStyle(), true);
    } else if (_parts.frame.frameView != nullptr) {
      _parts.frame.frameView->ApplyStyle(currency, true);
    }
    SetShown(_parts.currencyObjects, true);
    if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(currency, CurrencyFrameAmount);
  }
  // A certain reward needs no odds; an item without published odds reads 0.
  const float odds = item.VisibleOdds().Odds;
  // The fraction is rounded to whole percent: 0.125 reads 13, and 0.004 reads 0. At odds of 1 or
  // more no value is set, and the banner stays hidden.
  if (odds < 1) _shownPercent = static_cast<int>(std::lround(static_cast<double>(odds) * 100));
  if (_parts.chanceBannerRoot != nullptr) _parts.chanceBannerRoot->SetActive(_shownPercent.has_value());
  if (_shownPercent.has_value() && _parts.chanceBannerText != nullptr) {
    _parts.chanceBannerText->SetLocalizedString(
        Localization::Format(Localization::Key("percent_chance"), {Localization::Integer(std::int32_t{*_shownPercent})}));
  }
}

// Takes the first shuffled candidate that differs from the one on show, so with two candidates the
// frame simply alternates. The pointer to the current building is only compared.
void TreasureChestContentsItemFrameView::ShowAnotherBuilding() {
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
  // The style depends on the building, so the frame is set again on each swap.
  ApplyFrame(_parts.frame, BuildingFrameStyleType(*next, false), true);
  _imageData = ManualBuildingImageData(AccessoryUtilities::GetRandomAccessoryIndex(*next), 0);
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Initialize(next, &_imageData, MaterialType::UI_Clip);
  if (_parts.buildingName != nullptr) _parts.buildingName->SetLocalizedString(next->LocalizedName());
}

// Stops the swapping first, so no callback can fill the frame while it is being emptied. The
// percentage is reset here because Initialize sets it only for odds below 1.
void TreasureChestContentsItemFrameView::DisableAll() {
  if (_parts.swappingContent != nullptr) _parts.swappingContent->Stop();
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  SetShown(_parts.buildingObjects, false);
  SetShown(_parts.currencyObjects, false);
  if (_parts.chanceBannerRoot != nullptr) _parts.chanceBannerRoot->SetActive(false);
  _currentBuilding = nullptr;
  _candidates.clear();
  _shownPercent.reset();
}

void TreasureChestContentsItemFrameView::Deinitialize() {
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  if (_parts.swappingContent != nullptr) _parts.swappingContent->Stop();
  _currentBuilding = nullptr;
  // The item belongs to the chest's properties, so the pointer is dropped once the frame is no
  // longer in use.
  _item = nullptr;
}

TreasureChestContentsPopup::TreasureChestContentsPopup() = default;
TreasureChestContentsPopup::~TreasureChestContentsPopup() = default;

void TreasureChestContentsPopup::Initialize(PopupManager& popupManager, Model* model,
                                            const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _purchaseHandler = popupViewModel.purchaseHandler;
  // Without a running game there is no building list to take. OnPopupOpen checks for that and then
  // leaves out the banner and the items.
  if (model != nullptr && model->GetGame() != nullptr) {
    _buildingPropertiesList = &model->GetGame()->Properties().BuildingPropertiesList();
  }
  ObjectTemplate<TreasureChestContentsItemFrameView> counted(
      _parts.itemFrameViewPrefab.name(), [this, prefab = _parts.itemFrameViewPrefab](engine::Transform* parent) {
        // Counts the frames really created. A frame reused from the pool does not pass through
        // here, so the count shows whether reuse works.
        TreasureChestContentsItemFrameView* frame = prefab.Instantiate(parent);
        if (frame != nullptr) ++_madeFrames;
        return frame;
      });
  _gameObjectPool = std::make_unique<GameObjectPool<TreasureChestContentsItemFrameView>>(std::move(counted), transform());
}

int TreasureChestContentsPopup::PooledFrames() const { return _madeFrames; }

void TreasureChestContentsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  // The popup can be opened again without having been closed, so the old subscription and the old
  // frames go first. Otherwise the earlier chest could still close this popup.
  Unsubscribe();
  ClearItems();
  auto contents = std::dynamic_pointer_cast<TreasureChestContentsPopupRequest>(request);
  if (contents == nullptr) return;
  _chest = &contents->Chest();
  // The guard tells later whether the chest still exists. The pointer alone cannot, and
  // Unsubscribe needs to know before touching the event.
  _chestGuard = _chest->Guard();
  if (!_chestGuard) return;
  const TreasureChestContent& content = _chest->Content();
  if (const TreasureChestAssetSettingsPtr settings = AssetSettings(_chest->TreasureChestType())) {
    if (_parts.popupWindow != nullptr) _parts.popupWindow->ApplyStyle(settings->PopupWindowStyleSettings());
  }
  if (_parts.chestFrameView != nullptr && GetPopupManager() != nullptr) {
    _parts.chestFrameView->Initialize(*_chest, *GetPopupManager(), _purchaseHandler, contents->IsOnSaleOverride());
  }
  // Paying opens the chest: its own popup follows this one.
  _openedHandle = _chest->OpenedEvent.Add([this](TreasureChestType) { ClosePopupRequest(); });

  // The same flag shows the banner and leaves the landmark out of the items below, so a guaranteed
  // landmark is not listed twice.
  const bool banner = content.ContainsGuaranteedLandmark() && _buildingPropertiesList != nullptr;
  if (_parts.bannerFrameView != nullptr) {
    if (banner) {
      _parts.bannerFrameView->Initialize(*_buildingPropertiesList);
    } else {
      // Hides a banner left over from an earlier chest when this one has no guaranteed landmark.
      _parts.bannerFrameView->Deinitialize();
    }
  }
  if (_buildingPropertiesList == nullptr || _gameObjectPool == nullptr || _parts.itemFrameViewParent == nullptr) return;
  for (const TreasureChestItemProperties* item : content.GetAllRewards()) {
    if (banner && item->Key() == TreasureChestContentProperties::BuildingLandmarkKey) continue;
    TreasureChestContentsItemFrameView* view = _gameObjectPool->Pop(_parts.itemFrameViewParent->transform());
    if (view == nullptr) continue;
    // Parked frames come back last, so the shown ones keep the items' order.
    view->transform()->SetAsLastSibling();
    view->Initialize(*item, *_buildingPropertiesList);
    _items.push_back(view);
  }
}

// Hands the frames back to the pool instead of destroying them. The list is emptied in any case,
// so calling this twice does not return a frame twice.
void TreasureChestContentsPopup::ClearItems() {
  if (_gameObjectPool != nullptr) {
    for (TreasureChestContentsItemFrameView* item : _items) _gameObjectPool->Push(item);
  }
  _items.clear();
}

// Removes the listener only while the chest is still alive. Resetting all three fields makes
// further calls harmless, which matters because closing and destroying both come through here.
void TreasureChestContentsPopup::Unsubscribe() {
  if (_chest != nullptr && _chestGuard) _chest->OpenedEvent.Remove(_openedHandle);
  _openedHandle = 0;
  _chest = nullptr;
  _chestGuard = {};
}

void TreasureChestContentsPopup::OnPopupClosed() {
  Unsubscribe();
  if (_parts.chestFrameView != nullptr) _parts.chestFrameView->Deinitialize();
  if (_parts.bannerFrameView != nullptr) _parts.bannerFrameView->Deinitialize();
  ClearItems();
  Popup::OnPopupClosed();
}

void TreasureChestContentsPopup::OnDestroy() {
  Unsubscribe();
  // The frames are forgotten and not pushed back, since the pool itself is released on the next
  // step. The pool's factory captures this, so the pool must not outlive the popup.
  _items.clear();
  if (_gameObjectPool != nullptr) _gameObjectPool->Release();
  _gameObjectPool.reset();
  Popup::OnDestroy();
}

}  // namespace isle
