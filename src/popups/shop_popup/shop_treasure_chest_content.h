// The shop's chests tab: one card per chest of the balance data, in the manager's order. A keys
// chest's card sells it for keys after a confirmation, or for money when the keys are short, at its
// sale price while a chest sale runs; the wooden chest's card opens it after a video, or counts down
// to the next free opening. A chest that shows its contents has an info button for them. Cards follow
// their chest's openable state and store products and are rebuilt each time the tab shows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class Balance;
class FeatureFlagProperties;
class FrameViewBase;
class GameStats;
class IDiscountEvent;
class IapBannerView;
class IapFramesProperties;
class KeysTreasureChest;
class KeysTreasureChestButtons;
class LevelIconViewWithTooltip;
class LumoStoreProduct;
class LumoText;
class PopupManager;
class PurchaseHandler;
class SpawnedParticles;
class SwappingContent;
class TreasureChest;
class TreasureChestManager;
class VideoTreasureChest;
class VideoTreasureChestButtons;

// The chest's picture, grey while it cannot be opened; the diamond chest's sparkles and swaps with the
// landmark it may hold.
class TreasureChestIconView : public engine::Component {
 public:
  struct Parts {
    SwappingContent* swappingContent = nullptr;
    engine::Image* chestImage = nullptr;
    engine::Image* buildingImage = nullptr;
    SpawnedParticles* particles = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Show(TreasureChestType type, bool isOpenable);
  bool IsChestIconShowing() const { return _isChestIconShowing; }

 private:
  void ShowChestIcon(bool show);

  Parts _parts;
  bool _isChestIconShowing = true;
};

// What the content and the tutorials see of a card, whichever its chest's kind.
class TreasureChestBaseShopItemView : public engine::Component {
 public:
  struct Parts {
    FrameViewBase* frameView = nullptr;
    // The card's frame picture, which takes the chest's look.
    engine::Image* frameImage = nullptr;
    LumoText* nameText = nullptr;
    TreasureChestIconView* iconView = nullptr;
    LevelIconViewWithTooltip* levelIconView = nullptr;
    engine::GameObject* infoButtonRoot = nullptr;
    IapBannerView* bannerView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  virtual isle::TreasureChestType TreasureChestType() const;
  // What a tutorial spots when it points at the chest: the whole card.
  engine::RectTransform* MaskArea() const;
  TreasureChest* Chest() const { return _treasureChest; }
  std::int32_t IapIndex() const { return _iapIndex; }

  virtual bool IsOpenable() const;
  virtual void UpdateVisuals();
  // Bound to the card.
  virtual void OnItemClicked() = 0;
  // Bound to the info button.
  void OnContentsClicked();

 protected:
  // The chest and the frames outlive the card.
  void Initialize(TreasureChest& treasureChest, PopupManager& popupManager, const IapFramesProperties& framesProperties,
                  std::int32_t iapIndex);
  // With instant buying off, a chest that shows its contents shows them rather than selling.
  bool ShowsContentsOnClick(const FeatureFlagProperties& featureFlags);
  const IapFramesProperties* FramesProperties() const { return _framesProperties; }
  void OnDestroy() override;

 private:
  Parts _parts;
  TreasureChest* _treasureChest = nullptr;
  PopupManager* _popupManager = nullptr;
  const IapFramesProperties* _framesProperties = nullptr;
  std::int32_t _iapIndex = 0;
  engine::EventHandle _openableHandle = 0;
};

class KeysTreasureChestShopItemView final : public TreasureChestBaseShopItemView {
 public:
  struct KeysParts {
    engine::GameObject* salesParticles = nullptr;
    // The keys price and the money price, shown while the chest's level is reached; their taps
    // come back to the card.
    KeysTreasureChestButtons* buttons = nullptr;
  };
  void SetKeysParts(const KeysParts& parts) { _keysParts = parts; }
  const KeysParts& GetKeysParts() const { return _keysParts; }

  // purchaseHandler may be null (a scene that sells nothing): the money price then stays hidden.
  void Initialize(KeysTreasureChest& treasureChest, const IapFramesProperties& framesProperties, std::int32_t iapIndex,
                  Balance& balance, PopupManager& popupManager, GameStats& gameStats,
                  const FeatureFlagProperties& featureFlags, PurchaseHandler* purchaseHandler);
  // Keys in the wallet do not matter: the money price stands in for them.
  bool IsOpenable() const override;
  void UpdateVisuals() override;
  void OnItemClicked() override;
  void OnKeysClicked();
  void OnIAPClicked();
  LumoStoreProduct* CurrentStoreProduct() const { return _currentStoreProduct; }
  bool IsOnSale() const { return _isOnSale; }

 protected:
  void OnDestroy() override;

 private:
  void RefreshStoreProduct();

  KeysParts _keysParts;
  KeysTreasureChest* _keysChest = nullptr;
  Balance* _balance = nullptr;
  GameStats* _gameStats = nullptr;
  const FeatureFlagProperties* _featureFlags = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  LumoStoreProduct* _currentStoreProduct = nullptr;
  bool _isOnSale = false;
  engine::EventHandle _bundleHandle = 0;
};

class VideoTreasureChestShopItemView final : public TreasureChestBaseShopItemView {
 public:
  struct VideoParts {
    // The watch-video button under its "free" label or cool-down timer.
    VideoTreasureChestButtons* buttons = nullptr;
  };
  void SetVideoParts(const VideoParts& parts) { _videoParts = parts; }
  const VideoParts& GetVideoParts() const { return _videoParts; }

  void Initialize(VideoTreasureChest& treasureChest, const IapFramesProperties& framesProperties, std::int32_t iapIndex,
                  PopupManager& popupManager, const FeatureFlagProperties& featureFlags);
  void UpdateVisuals() override;
  void OnItemClicked() override;

 private:
  VideoParts _videoParts;
  VideoTreasureChest* _videoChest = nullptr;
  const FeatureFlagProperties* _featureFlags = nullptr;
};

class ShopPopupTreasureChestContent : public ShopPopupContentBase {
 public:
  using KeysCardTemplate = std::function<KeysTreasureChestShopItemView*(engine::Transform& parent)>;
  using VideoCardTemplate = std::function<VideoTreasureChestShopItemView*(engine::Transform& parent)>;
  void Configure(KeysCardTemplate keysCard, VideoCardTemplate videoCard, engine::RectTransform* row) {
    _keysCardTemplate = std::move(keysCard);
    _videoCardTemplate = std::move(videoCard);
    _row = row;
  }

  void Initialize(const ShopPopupContentDependencies& dependencies) override;
  void SetVisible(bool visible) override;
  const std::vector<TreasureChestBaseShopItemView*>& Cards() const { return _chestShopItems; }
  // The card of that kind of chest while the tab shows; null otherwise.
  TreasureChestBaseShopItemView* GetChestItem(TreasureChestType type) const;
  // The chest sale running when the tab was last shown, or none.
  const IDiscountEvent* ActiveSaleEvent() const { return _activeSaleEvent; }

 private:
  void CreateItems();
  void DestroyItems();

  KeysCardTemplate _keysCardTemplate;
  VideoCardTemplate _videoCardTemplate;
  engine::RectTransform* _row = nullptr;
  Balance* _balance = nullptr;
  GameStats* _gameStats = nullptr;
  PopupManager* _popupManager = nullptr;
  TreasureChestManager* _treasureChestManager = nullptr;
  const FeatureFlagProperties* _featureFlagProperties = nullptr;
  const IapFramesProperties* _iapFramesProperties = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  const IDiscountEvent* _activeSaleEvent = nullptr;
  std::vector<TreasureChestBaseShopItemView*> _chestShopItems;
};

}  // namespace isle
