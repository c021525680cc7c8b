// The shop's building-pack tab: one card per pack that can be offered now, in the manager's order,
// with its picture, price button and sale timer; a card's info button opens the pack's popup. The
// tab's header shows the first running pack sale.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/popups/shop_popup/shop_popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace isle {

class BuildingPack;
class BuildingPackManager;
class DateTimeTimerView;
class IAPSaleButton;
class LumoText;
class PopupManager;
class PurchaseHandler;

class ShopPopupBuildingPackElementView : public engine::Component {
 public:
  struct Parts {
    LumoText* titleText = nullptr;
    engine::Image* buildingPackImage = nullptr;
    engine::GameObject* newBannerRoot = nullptr;
    IAPSaleButton* saleButton = nullptr;
    engine::GameObject* saleTimerRoot = nullptr;
    DateTimeTimerView* saleTimer = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(std::shared_ptr<BuildingPack> pack, PopupManager& popupManager, PurchaseHandler* purchaseHandler);
  void Deinitialize();
  // The info button: the pack's popup alone, in the shop's sequence.
  void OnInfoClicked();
  const std::shared_ptr<BuildingPack>& Pack() const { return _buildingPack; }

 private:
  Parts _parts;
  std::shared_ptr<BuildingPack> _buildingPack;
  PopupManager* _popupManager = nullptr;
};

class ShopPopupBuildingPackContent : public ShopPopupContentBase {
 public:
  using ItemTemplate = std::function<ShopPopupBuildingPackElementView*(engine::Transform& parent)>;
  void Configure(ItemTemplate itemTemplate, engine::RectTransform* itemParent, engine::ScrollRect* scrollView) {
    _itemTemplate = std::move(itemTemplate);
    _itemParent = itemParent;
    _scrollView = scrollView;
  }

  bool CanShowContent() const override;
  void Initialize(const ShopPopupContentDependencies& dependencies) override;
  void SetVisible(bool visible) override;
  const std::vector<ShopPopupBuildingPackElementView*>& Items() const { return _items; }

 protected:
  void OnDestroy() override;

 private:
  void ShowBuildingPacks();
  void ClearItems();

  ItemTemplate _itemTemplate;
  engine::RectTransform* _itemParent = nullptr;
  engine::ScrollRect* _scrollView = nullptr;
  BuildingPackManager* _buildingPackManager = nullptr;
  engine::LifeGuard _managerGuard;
  PopupManager* _popupManager = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  std::vector<ShopPopupBuildingPackElementView*> _items;
};

class ShopPopupBuildingPackTabView : public ShopPopupTabView {
 public:
  using ShopPopupTabView::Initialize;
  void Initialize(const ShopPopupTabDependencies& dependencies) override;
  // The pack whose sale the header shows, or none.
  const BuildingPack* ShownSalePack() const { return _shownPack; }

 protected:
  void ShowInternal() override;
  void HideInternal() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void Unsubscribe();

  BuildingPackManager* _buildingPackManager = nullptr;
  engine::LifeGuard _managerGuard;
  const BuildingPack* _shownPack = nullptr;
  engine::EventHandle _handle = 0;
};

}  // namespace isle
