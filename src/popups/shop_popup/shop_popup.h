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
#include "src/gui/text/text_style_type.h"
#include "src/gui/visibility/activatable_behaviour.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

namespace isle {

class AnchoredPositionYTweenerTrack;
class Balance;
class BadgeView;
class CraneManager;
class DateTimeTimerView;
class FeatureFlagProperties;
class ILiveOpsEvent;
class ILiveOpsEventQueryManager;
class LiveOpsEventQuery;
class SafeAreaRect;
class SalePopupWindow;
class TemporaryCraneBarView;
class TextBadge;
class TreasureChestManager;
class Tweener;
class LumoText;
class BuildingShopFilter;
class BuildingPackManager;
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
  // The sale the window shows while this panel is; none while hidden.
  const ILiveOpsEvent* ActiveSaleEvent() const { return _activeSaleEvent.get(); }
  // The rectangle a tutorial highlights over this panel; the panel's own when the scene sets none.
  engine::RectTransform* ContentTutorialMask() const;
  void SetContentTutorialMask(engine::RectTransform* mask) { _contentTutorialMask = mask; }

  virtual bool CanShowContent() const { return ContentAvailableInCurrentContext(); }
  virtual void Initialize(const ShopPopupContentDependencies& dependencies);
  // Remembers what must survive the panel being left (a scroll position).
  virtual void SaveState() {}
  virtual void SetVisible(bool visible);

 protected:
  bool ContentAvailableInCurrentContext() const;
  IslandsManager* GetIslandsManager() const { return _islandsManager; }
  // Held, so cards that point at it stay valid when the query moves on to another sale.
  void SetActiveSaleEvent(std::shared_ptr<const ILiveOpsEvent> saleEvent) { _activeSaleEvent = std::move(saleEvent); }

 private:
  engine::RectTransform* _contentTutorialMask = nullptr;
  std::shared_ptr<const ILiveOpsEvent> _activeSaleEvent;
  ShopMenuTabs _shopMenuTabs = ShopMenuTabs::None;
  std::string _titleLocalizationKey;
  ContentAvailabilityFlags _contentAvailabilityFlags = ContentAvailabilityFlags::All;
  IslandsManager* _islandsManager = nullptr;
  bool _isVisible = false;
};

// What every tab view is given once, when the popup is made. Either may be null: no sale decorates
// the tabs then, or no badge counts new buildings.
struct ShopPopupTabDependencies {
  const ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
  // Null: the chests tab counts no openable chest.
  isle::TreasureChestManager* TreasureChestManager = nullptr;
  IShopBuildings* BuildingsManager = nullptr;
  // Null: the building-pack tab shows no sale.
  isle::BuildingPackManager* BuildingPackManager = nullptr;
};

class ShopPopupTabView : public TabView<ShopMenuTabs> {
 public:
  // Scene data. Exactly one of the two image roots is active.
  struct Decorations {
    engine::RectTransform* tutorialMaskTarget = nullptr;
    engine::GameObject* defaultImageRoot = nullptr;
    engine::GameObject* eventImageRoot = nullptr;
    engine::Image* eventImage = nullptr;
    TextBadge* saleBadge = nullptr;
    DateTimeTimerView* timerView = nullptr;
  };
  void SetDecorations(const Decorations& decorations) { _decorations = decorations; }
  const Decorations& GetDecorations() const { return _decorations; }
  engine::RectTransform* TutorialMaskTarget() const { return _decorations.tutorialMaskTarget; }

  using TabView<ShopMenuTabs>::Initialize;
  virtual void Initialize(const ShopPopupTabDependencies& dependencies) = 0;

 protected:
  Decorations _decorations;
};

// A tab that a running sale decorates: the event's own tab picture when it brought one, the sale's
// percentage and the time left until it ends.
class ShopPopupLiveOpsTabView : public ShopPopupTabView {
 public:
  using ShopPopupTabView::Initialize;
  void Initialize(const ShopPopupTabDependencies& dependencies) override;
  LiveOpsEventQuery* EventQuery() const { return _liveOpsEventQuery; }

 protected:
  // The query whose active event decorates this tab; null when none can run.
  virtual LiveOpsEventQuery* GetEventQuery(const ILiveOpsEventQueryManager& manager) const = 0;
  void ShowInternal() override;
  void HideInternal() override;
  void OnDestroy() override;

 private:
  void ApplyEvent(const ILiveOpsEvent* liveOpsEvent);
  void HideEvent();
  void ShowEvent(const ILiveOpsEvent& liveOpsEvent, const engine::Sprite* sprite);
  void Unsubscribe();

  LiveOpsEventQuery* _liveOpsEventQuery = nullptr;
  engine::EventHandle _handle = 0;
};

// The gold and cash tabs, decorated by sales of their currency's packs.
class ShopPopupCurrencyTabView : public ShopPopupLiveOpsTabView {
 protected:
  LiveOpsEventQuery* GetEventQuery(const ILiveOpsEventQueryManager& manager) const override;
};

// Counts the chests the player can open now.
class ShopChestCountBadge : public engine::Component {
 public:
  void SetBadgeView(BadgeView* badgeView) { _badgeView = badgeView; }
  // Null counts nothing.
  void Initialize(isle::TreasureChestManager* treasureChestManager);

 protected:
  void OnDestroy() override;

 private:
  void UpdateBadge();
  void Unsubscribe();

  BadgeView* _badgeView = nullptr;
  isle::TreasureChestManager* _treasureChestManager = nullptr;
  engine::EventHandle _handle = 0;
};

// The chests tab, decorated by sales of chests and counting the chests that can be opened.
class ShopPopupTreasureChestTabView : public ShopPopupLiveOpsTabView {
 public:
  void SetChestCountBadge(ShopChestCountBadge* badge) { _chestCountBadge = badge; }
  using ShopPopupLiveOpsTabView::Initialize;
  void Initialize(const ShopPopupTabDependencies& dependencies) override;

 protected:
  LiveOpsEventQuery* GetEventQuery(const ILiveOpsEventQueryManager& manager) const override;

 private:
  ShopChestCountBadge* _chestCountBadge = nullptr;
};

// Counts the unlocked buildings of its kind that the player has not seen in the shop yet.
class ShopNewBuildingsCountBadge : public ActivatableBehaviour {
 public:
  void Configure(BadgeView* badge, BuildingType buildingType) {
    _badge = badge;
    _buildingType = buildingType;
  }
  // Null counts nothing.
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

// The four building tabs, decorated by sales of their kind of building.
class ShopPopupBuildingTabView : public ShopPopupLiveOpsTabView {
 public:
  void SetNewBuildingCountBadge(ShopNewBuildingsCountBadge* badge) { _newBuildingCountBadge = badge; }
  using ShopPopupLiveOpsTabView::Initialize;
  void Initialize(const ShopPopupTabDependencies& dependencies) override;

 protected:
  LiveOpsEventQuery* GetEventQuery(const ILiveOpsEventQueryManager& manager) const override;

 private:
  ShopNewBuildingsCountBadge* _newBuildingCountBadge = nullptr;
};

class ShopPopupTabController : public TabController<ShopPopupTabView, ShopMenuTabs> {
 public:
  using TabController<ShopPopupTabView, ShopMenuTabs>::Initialize;
  void Initialize(const ShopPopupTabDependencies& dependencies);
};

// The level, cash and gold bars along the shop's top, with the cranes beside them, or the three keys
// on the chests tab; bought currencies fly to them.
class ShopPopupCurrencyBarsView : public engine::Component {
 public:
  struct Bars {
    LevelBarView* levelView = nullptr;
    CurrencyBarView* cashCurrencyBarView = nullptr;
    CurrencyBarView* goldCurrencyBarView = nullptr;
    TemporaryCraneBarView* craneCurrencyBarView = nullptr;
    CurrencyBarView* goldKeyCurrencyBarView = nullptr;
    CurrencyBarView* silverKeyCurrencyBarView = nullptr;
    CurrencyBarView* diamondKeyCurrencyBarView = nullptr;
  };
  void SetBars(const Bars& bars) { _bars = bars; }
  const Bars& GetBars() const { return _bars; }

  // The crane bar stays empty without a crane manager.
  void Initialize(Balance& balance, XPLevel& xpLevel, CraneManager* craneManager, PopupManager& popupManager,
                  const FeatureFlagProperties& featureFlags,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler);
  void Deinitialize();
  void ToggleCurrencyBars(ShopMenuTabs tab);
  CurrencyBarView* CashBar() const { return _bars.cashCurrencyBarView; }
  CurrencyBarView* GoldBar() const { return _bars.goldCurrencyBarView; }

 private:
  Bars _bars;
};

// Slides the bottom tab bar in on opening and out on closing, to a position raised by the screen's
// unsafe bottom margin.
class ShopPopupAnimation : public engine::Component {
 public:
  void Configure(SafeAreaRect* verticalSafeArea, float defaultBottomTabsOffset, AnchoredPositionYTweenerTrack* openTrack,
                 AnchoredPositionYTweenerTrack* closeTrack) {
    _verticalSafeArea = verticalSafeArea;
    _defaultBottomTabsOffset = defaultBottomTabsOffset;
    _bottomTabsOpenTweenerTrack = openTrack;
    _bottomTabsCloseTweenerTrack = closeTrack;
  }
  void Show();
  // Where the tab bar comes to rest.
  float TargetBottomTabsOffset() const;

 private:
  SafeAreaRect* _verticalSafeArea = nullptr;
  float _defaultBottomTabsOffset = 0;
  AnchoredPositionYTweenerTrack* _bottomTabsOpenTweenerTrack = nullptr;
  AnchoredPositionYTweenerTrack* _bottomTabsCloseTweenerTrack = nullptr;
};

// Buttons along the shop's side that slide away and back; a turn in mid-motion starts where they are.
class ShopPopupSideButtons : public engine::Component {
 public:
  void Configure(Tweener* tweener) { _tweener = tweener; }
  void Show(bool instant);
  void Hide(bool instant);
  void Toggle(bool show, bool instant);
  bool IsShowing() const { return _sideButtonsShowing; }

 private:
  void PlayForward();
  void PlayReverse();

  Tweener* _tweener = nullptr;
  bool _sideButtonsShowing = true;
};

// A line of text on a shop frame that can be switched on with a text and a look.
class ToggleableText : public engine::Component {
 public:
  void Configure(engine::GameObject* root, LumoText* text, TextStyleType defaultTextStyle) {
    _root = root;
    _text = text;
    _defaultTextStyleSettings = defaultTextStyle;
  }
  // TextStyleType::None takes the text's default look.
  void Show(const LocalizedString& text, TextStyleType textStyleType);
  void Hide();

 private:
  engine::GameObject* _root = nullptr;
  LumoText* _text = nullptr;
  TextStyleType _defaultTextStyleSettings = TextStyleType::Default_BlueDark;
};

class ShopPopup : public Popup {
 public:
  struct Parts {
    CurrencyAnimatorTargetFinder* currencyAnimatorTargetFinder = nullptr;
    ShopPopupTabController* tabController = nullptr;
    ShopPopupCurrencyBarsView* currencyBarsView = nullptr;
    PopupWindow* popupWindow = nullptr;
    SalePopupWindow* salePopupWindow = nullptr;
    ShopPopupAnimation* shopPopupAnimation = nullptr;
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
  // The rectangle a tutorial highlights over that tab; none when the shop has no such tab.
  engine::RectTransform* GetTutorialTabTarget(ShopMenuTabs tab) const;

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
  void OnSafeAreaChanged();
  void UnsubscribeSafeArea();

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
  engine::EventHandle _safeAreaChangedHandle = 0;
  bool _holdsFrameRate = false;
};

}  // namespace isle
