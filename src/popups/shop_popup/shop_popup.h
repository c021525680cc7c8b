// The shop: one popup with a row of tabs along its bottom and one content panel per tab (gold and cash
// packs, the four building kinds), the player's bars along its top, and the base every content panel
// derives from. The popup lives on between openings; only the tab seen last survives a close.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
// The tab views' buttons hold their pictures by reference.
#include "engine/ui/image.h"
#include "src/buildings/properties/building_enums.h"
#include "src/economy/shop/shop_menu_tabs.h"
#include "src/gui/tabs/tab_controller.h"
#include "src/gui/tabs/tab_view.h"
#include "src/gui/visibility/activatable_behaviour.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
}

namespace isle {

class Balance;
class BadgeView;
class BuildingShopFilter;
class CurrencyAnimatorTargetFinder;
class CurrencyBarView;
class Game;
class IShopBuildingPicker;
class IShopBuildings;
class InputDisableRequestHandler;
class IslandsManager;
class LevelBarView;
class PopupWindow;
class PurchaseHandler;
class XPLevel;

std::string_view ShopMenuTabName(ShopMenuTabs tab);

// What every content panel is given once, when the popup is made.
struct ShopPopupContentDependencies {
  isle::Game* Game = nullptr;
  // Null where the scene sells no store products.
  isle::PurchaseHandler* PurchaseHandler = nullptr;
  isle::BuildingShopFilter* BuildingShopFilter = nullptr;
  IShopBuildings* ShopBuildings = nullptr;
  // Null: a pick is only logged.
  IShopBuildingPicker* ShopBuildingPicker = nullptr;
};

class ShopPopupContentBase : public engine::Component {
 public:
  // In which places a panel may be offered.
  enum class ContentAvailabilityFlags : std::int32_t { All = -1, None = 0, WorldMap = 1, Island = 2, EventIsland = 4 };

  // Scene data, set by the template's builder.
  void SetContentFields(ShopMenuTabs tab, std::string titleLocalizationKey, ContentAvailabilityFlags availability) {
    _shopMenuTabs = tab;
    _titleLocalizationKey = std::move(titleLocalizationKey);
    _contentAvailabilityFlags = availability;
  }

  ShopMenuTabs ShopMenuTab() const { return _shopMenuTabs; }
  LocalizedString LocalizedTitle() const;
  bool IsVisible() const { return _isVisible; }

  virtual bool CanShowContent() const { return ContentAvailableInCurrentContext(); }
  virtual void Initialize(const ShopPopupContentDependencies& dependencies);
  // Remembers what must survive the panel being left (a scroll position).
  virtual void SaveState() {}
  virtual void SetVisible(bool visible);

 protected:
  bool ContentAvailableInCurrentContext() const;
  IslandsManager* GetIslandsManager() const { return _islandsManager; }

 private:
  ShopMenuTabs _shopMenuTabs = ShopMenuTabs::None;
  std::string _titleLocalizationKey;
  ContentAvailabilityFlags _contentAvailabilityFlags = ContentAvailabilityFlags::All;
  IslandsManager* _islandsManager = nullptr;
  bool _isVisible = false;
};

class ShopPopupTabView : public TabView<ShopMenuTabs> {
 public:
  virtual void InitializeTab(IShopBuildings* /*shopBuildings*/) {}
};

// Counts the unlocked buildings of its kind that the player has not seen in the shop yet.
class ShopNewBuildingsCountBadge : public ActivatableBehaviour {
 public:
  void Configure(BadgeView* badge, BuildingType buildingType) {
    _badge = badge;
    _buildingType = buildingType;
  }
  void Initialize(IShopBuildings* shopBuildings);

 protected:
  void ShowInternal() override;
  void HideInternal() override;
  void OnDestroy() override;

 private:
  void UpdateBadge();
  void Unsubscribe();

  BadgeView* _badge = nullptr;
  BuildingType _buildingType = BuildingType::Residential;
  IShopBuildings* _shopBuildings = nullptr;
  engine::EventHandle _handle = 0;
};

class ShopPopupBuildingTabView : public ShopPopupTabView {
 public:
  void SetNewBuildingCountBadge(ShopNewBuildingsCountBadge* badge) { _newBuildingCountBadge = badge; }
  void InitializeTab(IShopBuildings* shopBuildings) override;

 private:
  ShopNewBuildingsCountBadge* _newBuildingCountBadge = nullptr;
};

class ShopPopupTabController : public TabController<ShopPopupTabView, ShopMenuTabs> {
 public:
  void Initialize(IShopBuildings* shopBuildings);
};

// The level, cash and gold bars along the shop's top; bought currencies fly to them.
class ShopPopupCurrencyBarsView : public engine::Component {
 public:
  void SetBars(LevelBarView* levelView, CurrencyBarView* cashBar, CurrencyBarView* goldBar) {
    _levelView = levelView;
    _cashCurrencyBarView = cashBar;
    _goldCurrencyBarView = goldBar;
  }
  void Initialize(Balance& balance, XPLevel& xpLevel, PopupManager& popupManager,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler);
  void Deinitialize();
  void ToggleCurrencyBars(ShopMenuTabs tab);
  CurrencyBarView* CashBar() const { return _cashCurrencyBarView; }
  CurrencyBarView* GoldBar() const { return _goldCurrencyBarView; }

 private:
  LevelBarView* _levelView = nullptr;
  CurrencyBarView* _cashCurrencyBarView = nullptr;
  CurrencyBarView* _goldCurrencyBarView = nullptr;
};

class ShopPopup : public Popup {
 public:
  struct Parts {
    CurrencyAnimatorTargetFinder* currencyAnimatorTargetFinder = nullptr;
    ShopPopupTabController* tabController = nullptr;
    ShopPopupCurrencyBarsView* currencyBarsView = nullptr;
    PopupWindow* popupWindow = nullptr;
    BuildingShopFilter* buildingShopFilter = nullptr;
    // One per tab.
    std::vector<ShopPopupContentBase*> content;
  };
  // Scene data, set by the template's builder.
  void SetParts(const Parts& parts);
  ~ShopPopup() override;

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override;

  ShopMenuTabs LastOpenedTab() const { return _lastOpenedTab; }
  ShopPopupContentBase* ActiveContent() const { return _activeContent; }
  ShopPopupTabController* TabController() const { return _parts.tabController; }
  ShopPopupCurrencyBarsView* CurrencyBarsView() const { return _parts.currencyBarsView; }
  // Replaces the scene's picker (or its absence) from now on; null goes back to the scene's.
  void SetBuildingPicker(IShopBuildingPicker* picker);

  // The content of that tab as its class; none, with an error, when no content has that tab.
  template <class T>
  T* GetShopContent(ShopMenuTabs tab) const {
    ShopPopupContentBase* content = FindContent(tab);
    return content != nullptr ? dynamic_cast<T*>(content) : nullptr;
  }

  // Bound to the currency bars' plus buttons.
  void OnGoldPlusClicked();
  void OnCashPlusClicked();
  void HideCurrencyBars();

  engine::Event<ShopMenuTabs> TabChangedEvent;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClose(bool instant) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  ShopPopupContentBase* FindContent(ShopMenuTabs tab) const;
  void OnTabChanged(ShopMenuTabs tab);
  void Show(ShopMenuTabs tab);
  void SwitchContent(ShopMenuTabs tab);
  void ReleaseFrameRate();

  Parts _parts;
  Game* _game = nullptr;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  // The scene's services, kept for as long as the cards and badges may call them.
  std::shared_ptr<IShopBuildings> _sceneShopBuildings;
  std::shared_ptr<IShopBuildingPicker> _sceneShopBuildingPicker;
  // The buildings service when the scene gives none; made with the popup.
  std::unique_ptr<IShopBuildings> _ownShopBuildings;
  ShopPopupContentDependencies _dependencies;
  IShopBuildingPicker* _scenePicker = nullptr;
  ShopMenuTabs _lastOpenedTab = ShopMenuTabs::Gold;
  ShopPopupContentBase* _activeContent = nullptr;
  engine::EventHandle _tabChangedHandle = 0;
  bool _holdsFrameRate = false;
};

}  // namespace isle
