// The contents popup of a chest, before paying: its name, picture and ways of paying (keys and the
// store price, or the free video with its cool-down), a banner of landmarks when one is guaranteed,
// and one frame per possible reward with the odds published in the balance data. Building frames
// cycle through the chest's buildings of their rarity.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/buildings/properties/building_enums.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;
class BuildingProperties;
class BuildingPropertiesList;
class DateTimeTimerView;
class IAPSaleButton;
class LumoButton;
class LumoText;
class PurchaseHandler;
class TreasureChest;
class TreasureChestItemProperties;

// One possible reward: a building of a rarity (cycling) or a currency, and its odds when below 1.
class TreasureChestContentsItemView : public engine::Component {
 public:
  // Seconds between two buildings of a building frame.
  static constexpr float SwapSeconds = 2.5f;

  struct Parts {
    BuildingImage* buildingImage = nullptr;
    LumoText* buildingName = nullptr;
    engine::Image* currencyImage = nullptr;
    engine::GameObject* chanceBannerRoot = nullptr;
    LumoText* chanceBannerText = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Both outlive the view.
  void Initialize(const TreasureChestItemProperties& item, const BuildingPropertiesList& buildings);
  void Deinitialize();
  const TreasureChestItemProperties* Item() const { return _item; }
  const BuildingProperties* CurrentBuilding() const { return _currentBuilding; }
  // The odds as the player reads them: whole per cent, or none at 1 or more.
  std::optional<int> ShownPercent() const { return _shownPercent; }
  void ShowNextBuilding();

 protected:
  void Update() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  Parts _parts;
  const TreasureChestItemProperties* _item = nullptr;
  std::vector<const BuildingProperties*> _candidates;
  const BuildingProperties* _currentBuilding = nullptr;
  std::optional<int> _shownPercent;
  float _sinceSwap = 0;
};

class TreasureChestContentsPopup : public Popup {
 public:
  struct Parts {
    engine::Image* chestIcon = nullptr;
    LumoText* titleText = nullptr;
    // A keys chest's ways of paying.
    engine::GameObject* keysRoot = nullptr;
    LumoButton* keysButton = nullptr;
    engine::Image* keysIcon = nullptr;
    IAPSaleButton* storeButton = nullptr;
    // A video chest's.
    engine::GameObject* videoRoot = nullptr;
    LumoText* videoUpperText = nullptr;
    DateTimeTimerView* timer = nullptr;
    LumoButton* videoButton = nullptr;
    // Landmarks, when the chest guarantees one.
    engine::GameObject* bannerRoot = nullptr;
    BuildingImage* bannerImage = nullptr;
    LumoText* bannerText = nullptr;
    engine::RectTransform* itemParent = nullptr;
    std::function<TreasureChestContentsItemView*(engine::RectTransform& parent)> makeItem;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "treasure_chest_contents"; }

  void OnKeysClicked();
  void OnVideoClicked();
  const TreasureChest* Chest() const { return _chestGuard ? _chest : nullptr; }
  const std::vector<TreasureChestContentsItemView*>& ItemViews() const { return _items; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void InitializeButtons(const std::optional<bool>& isOnSaleOverride);
  void UpdateVideoVisuals();
  void InitializeBanner();
  void ClearItems();
  void Unsubscribe();

  Parts _parts;
  const BuildingPropertiesList* _buildings = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  TreasureChest* _chest = nullptr;
  engine::LifeGuard _chestGuard;
  engine::EventHandle _openableHandle = 0;
  engine::EventHandle _openedHandle = 0;
  std::vector<TreasureChestContentsItemView*> _items;
};

}  // namespace isle
