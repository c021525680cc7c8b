// The last content of the chest popup: everything the chest gave, before it is collected. A wooden
// chest lists its currencies in one row and offers to double them by video; the others show a
// landmark or a gold stack, up to two special currencies, the other currencies, the buildings with
// their info buttons and the buildings' total value and rare count.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency_type.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace isle {

class Balance;
class BaseVideoAdsManager;
class BuildingImage;
class BuildingReward;
class Currencies;
class CurrencyView;
class LumoButton;
class LumoText;
class PopupManager;
class Reward;
class TextBadge;
class Tweener;
class TreasureChestRewards;
class WatchVideoButton;

// One building of the reward: its picture, name and info button.
class TreasureChestBuildingItemView : public engine::Component {
 public:
  struct Parts {
    BuildingImage* picture = nullptr;
    LumoText* name = nullptr;
    LumoButton* infoButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(std::shared_ptr<const BuildingReward> buildingReward, PopupManager* popupManager);
  void Deinitialize();
  void OnInfoClicked();
  const BuildingReward* Reward() const { return _buildingReward.get(); }

 private:
  Parts _parts;
  PopupManager* _popupManager = nullptr;
  std::shared_ptr<const BuildingReward> _buildingReward;
};

class TreasureChestPopupContentOverview : public engine::Component {
 public:
  // At most this many currencies get a big place of their own.
  static constexpr std::size_t MaxSpecialCurrencies = 2;

  struct Parts {
    Tweener* openTweener = nullptr;
    engine::GameObject* woodenChestRoot = nullptr;
    engine::RectTransform* woodenCurrencyParent = nullptr;
    engine::ScrollRect* woodenChestScrollRect = nullptr;
    TextBadge* multiplierBadge = nullptr;
    engine::GameObject* otherChestsRoot = nullptr;
    engine::GameObject* specialItemsRoot = nullptr;
    engine::GameObject* goldStackRoot = nullptr;
    CurrencyView* goldStackCurrencyView = nullptr;
    engine::GameObject* landmarkRoot = nullptr;
    TreasureChestBuildingItemView* landmarkBuildingImage = nullptr;
    // The special area and the currencies' column stand side by side, each in the middle when
    // the other is empty.
    engine::RectTransform* currencyColumn = nullptr;
    float currencyColumnShift = 0;
    float specialAreaShift = 0;
    engine::RectTransform* currencyParent = nullptr;
    engine::RectTransform* specialCurrencyParent = nullptr;
    engine::GameObject* buildingsRoot = nullptr;
    engine::ScrollRect* buildingScrollRect = nullptr;
    engine::RectTransform* buildingParent = nullptr;
    engine::GameObject* goldValueGroup = nullptr;
    CurrencyView* goldValueCurrencyView = nullptr;
    engine::GameObject* cashValueGroup = nullptr;
    CurrencyView* cashValueCurrencyView = nullptr;
    engine::GameObject* rareBuildingsGroup = nullptr;
    LumoText* rareBuildingsAmountText = nullptr;
    LumoButton* watchVideoButton = nullptr;
    // On the video button: whether a video is ready, and why not when pressed.
    WatchVideoButton* watchVideo = nullptr;
    LumoButton* collectButton = nullptr;
    // Make an ordinary or a special currency view, or a building item, under the parent.
    std::function<CurrencyView*(engine::RectTransform& parent)> makeCurrency;
    std::function<CurrencyView*(engine::RectTransform& parent)> makeSpecialCurrency;
    std::function<TreasureChestBuildingItemView*(engine::RectTransform& parent)> makeBuilding;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  // The wallet says which currencies can be shown; without one every currency can.
  void Initialize(BaseVideoAdsManager* videoAdsManager, PopupManager* popupManager, const Balance* balance);
  void Show(std::shared_ptr<TreasureChestRewards> rewards);
  void SetActive(bool active);
  void Deinitialize();
  // The video button's callback: whether a video started.
  bool OnMultiplyClicked();

  const std::vector<CurrencyView*>& CurrencyItems() const { return _currencyItems; }
  const std::vector<CurrencyView*>& SpecialCurrencyItems() const { return _specialCurrencyItems; }
  const std::vector<TreasureChestBuildingItemView*>& BuildingItems() const { return _buildingItems; }

 protected:
  void OnDestroy() override;

 private:
  bool CanShowCurrency(CurrencyType type) const;
  void FillCurrencies(const Currencies& currencies, engine::RectTransform* parent);
  void FillBuildings(const std::vector<std::shared_ptr<const BuildingReward>>& buildings, engine::RectTransform* parent);
  bool TryShowSpecialCurrencyGroup(Currencies& currencies, CurrencyType type);
  void SetOtherChestsContent(const Reward& reward);
  void UpdateLook();
  void OnRewardsDoubled();
  void ToggleVideoButton(bool shown);
  void Unsubscribe();

  Parts _parts;
  BaseVideoAdsManager* _videoAdsManager = nullptr;
  PopupManager* _popupManager = nullptr;
  const Balance* _balance = nullptr;
  std::shared_ptr<TreasureChestRewards> _treasureRewards;
  engine::EventHandle _doubledHandle = 0;
  std::vector<TreasureChestBuildingItemView*> _buildingItems;
  std::vector<CurrencyView*> _currencyItems;
  std::vector<CurrencyView*> _specialCurrencyItems;
};

}  // namespace isle
