// The contents popup of a chest, before paying: its frame with name, picture and ways of paying
// (keys and the store price, or the free video with its cool-down), a banner of landmarks when one
// is guaranteed, and one pooled frame per possible reward with the odds published in the balance
// data. The window and every frame take the look of what they show.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/properties/building_enums.h"
#include "src/foundations/utilities/object_template.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;
class BuildingProperties;
class BuildingPropertiesList;
class CurrencyView;
class FrameViewBase;
class LumoText;
class PopupWindow;
class PurchaseHandler;
class SwappingContent;
class TreasureChest;
class TreasureChestButtons;
class TreasureChestItemProperties;
template <class T>
class GameObjectPool;

// A frame's look: its picture and the colours of its style.
struct TreasureChestContentsFrame {
  FrameViewBase* frameView = nullptr;
  engine::Image* frameImage = nullptr;
};

class TreasureChestContentsChestFrameView : public engine::Component {
 public:
  struct Parts {
    TreasureChestContentsFrame frame;
    LumoText* titleText = nullptr;
    engine::Image* icon = nullptr;
    TreasureChestButtons* treasureChestButtons = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(TreasureChest& treasureChest, PopupManager& popupManager, PurchaseHandler* purchaseHandler,
                  const std::optional<bool>& isOnSaleOverride);
  void Deinitialize();

 private:
  Parts _parts;
};

// Landmarks the chest may give, cycling through its slots without soon showing one again.
class TreasureChestContentsBannerFrameView : public engine::Component {
 public:
  struct BuildingData {
    SwappingContent* swappingContent = nullptr;
    BuildingImage* building = nullptr;
    LumoText* name = nullptr;
  };
  struct Parts {
    engine::GameObject* root = nullptr;
    TreasureChestContentsFrame frame;
    std::vector<BuildingData> buildings;
  };
  void SetParts(Parts parts);
  const Parts& GetParts() const { return _parts; }

  // Cycles through the chest's landmarks.
  void Initialize(const BuildingPropertiesList& buildings);
  // Cycles through the buildings given.
  void Initialize(std::vector<const BuildingProperties*> candidates);
  void Deinitialize();
  // The next landmark to show: one not shown lately while there is one.
  const BuildingProperties* GetBuilding();
  // What each slot shows now.
  const std::vector<const BuildingProperties*>& ShownBuildings() const { return _shown; }

 protected:
  void OnDestroy() override;

 private:
  void ShowBuilding(std::size_t slot);

  Parts _parts;
  std::vector<const BuildingProperties*> _buildingCandidates;
  std::list<const BuildingProperties*> _buildingHistory;
  std::vector<const BuildingProperties*> _shown;
  std::vector<ManualBuildingImageData> _imageData;
};

// One possible reward: a building of a rarity (cycling) or a currency, and its odds when below 1.
class TreasureChestContentsItemFrameView : public engine::Component, public IObjectPoolElement {
 public:
  struct Parts {
    TreasureChestContentsFrame frame;
    SwappingContent* swappingContent = nullptr;
    BuildingImage* buildingImage = nullptr;
    LumoText* buildingName = nullptr;
    std::vector<engine::GameObject*> buildingObjects;
    CurrencyView* currencyView = nullptr;
    std::vector<engine::GameObject*> currencyObjects;
    engine::GameObject* chanceBannerRoot = nullptr;
    LumoText* chanceBannerText = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  // Both outlive the view.
  void Initialize(const TreasureChestItemProperties& item, const BuildingPropertiesList& buildings);
  void Deinitialize() override;
  const TreasureChestItemProperties* Item() const { return _item; }
  const BuildingProperties* CurrentBuilding() const { return _currentBuilding; }
  // The odds as the player reads them: whole per cent, or none at 1 or more.
  std::optional<int> ShownPercent() const { return _shownPercent; }
  void ShowAnotherBuilding();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void DisableAll();

  Parts _parts;
  const TreasureChestItemProperties* _item = nullptr;
  std::vector<const BuildingProperties*> _candidates;
  const BuildingProperties* _currentBuilding = nullptr;
  ManualBuildingImageData _imageData{-1, 0};
  std::optional<int> _shownPercent;
};

class TreasureChestContentsPopup : public Popup {
 public:
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    TreasureChestContentsChestFrameView* chestFrameView = nullptr;
    TreasureChestContentsBannerFrameView* bannerFrameView = nullptr;
    engine::RectTransform* itemFrameViewParent = nullptr;
    ObjectTemplate<TreasureChestContentsItemFrameView> itemFrameViewPrefab;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  TreasureChestContentsPopup();
  ~TreasureChestContentsPopup() override;

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "treasure_chest_contents"; }

  const TreasureChest* Chest() const { return _chestGuard ? _chest : nullptr; }
  const std::vector<TreasureChestContentsItemFrameView*>& ItemViews() const { return _items; }
  // Frames made so far, shown or parked.
  int PooledFrames() const;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void ClearItems();
  void Unsubscribe();

  Parts _parts;
  const BuildingPropertiesList* _buildingPropertiesList = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  std::unique_ptr<GameObjectPool<TreasureChestContentsItemFrameView>> _gameObjectPool;
  int _madeFrames = 0;
  TreasureChest* _chest = nullptr;
  engine::LifeGuard _chestGuard;
  engine::EventHandle _openedHandle = 0;
  std::vector<TreasureChestContentsItemFrameView*> _items;
};

}  // namespace isle
