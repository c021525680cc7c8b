// The shop's four building tabs: a recycling row of building cards, buildings the player can buy now
// first, then locked ones by the level that unlocks them; a building that can be bought and unlocks
// another copy later is listed twice. A toggle shared by the tabs limits the row to buildings that
// fit the current island. Tapping a buyable card hands it to the shop's building picker.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/buildings/properties/building_enums.h"
#include "src/builder/building_property_lines/building_property_lines.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/surface_type.h"
#include "src/gui/recycler/recycler_layout.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/gui/safe_area/safe_area_listener.h"
#include "src/popups/shop_popup/shop_buildings.h"
#include "src/popups/shop_popup/shop_popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace isle {

class BaseIsland;
class BuildingImage;
class BuildingPreviewBadgeProperties;
class BuildingProperties;
class BuildingSaleEvent;
class ComparisonCurrencyViews;
class LiveOpsEventQuery;
class BuildingPropertiesList;
class CurrencyView;
class FrameViewBase;
class LumoButton;
class LumoText;
class XPLevel;
class AccessoryIndexRegistrar;

class BuildingShopFilter : public engine::Component {
 public:
  void Configure(engine::Toggle* toggle, LumoText* buildingFilterText) {
    _toggle = toggle;
    _buildingFilterText = buildingFilterText;
  }
  // Off without telling anyone, and the label in the player's language.
  void Initialize();
  void Show();
  void Hide();
  bool IsOn() const;
  // The change is reported like a tap on the toggle.
  void SetIsOn(bool on);
  // Bound to the toggle.
  void OnToggleValueChanged(bool newValue);

  engine::Event<> FilterChangedEvent;

 private:
  engine::Toggle* _toggle = nullptr;
  LumoText* _buildingFilterText = nullptr;
};

struct BuildingShopItemElement final : IRecyclerElement {
  static constexpr engine::Vector2 ElementSize{215, 394};

  BuildingShopItemElement(const isle::BuildingProperties& building, ManualBuildingImageData imageData,
                          const isle::BuildingSaleEvent* saleEvent, bool isNew, IShopBuildings::UnlockStatus unlockStatus)
      : BuildingProperties(&building),
        BuildingImageData(imageData),
        BuildingSaleEvent(saleEvent),
        IsNew(isNew),
        BuildingUnlockStatus(unlockStatus) {}

  engine::Vector2 Size() const override { return ElementSize; }
  bool IsUnlocked() const { return BuildingUnlockStatus.UnlockStatusType == IShopBuildings::UnlockStatus::Type::Unlocked; }
  friend bool operator==(const BuildingShopItemElement& a, const BuildingShopItemElement& b) {
    return a.BuildingProperties == b.BuildingProperties && a.BuildingUnlockStatus == b.BuildingUnlockStatus;
  }

  const isle::BuildingProperties* BuildingProperties;
  ManualBuildingImageData BuildingImageData;
  // None when no sale covers the building, and always on a card locked at a later level.
  const isle::BuildingSaleEvent* BuildingSaleEvent;
  bool IsNew;
  IShopBuildings::UnlockStatus BuildingUnlockStatus;
};

// Unlocked cards first; locked cards by unlock level; unlocked cards on sale before the others, then by
// first unlock level; then by translated name in the culture's order.
class ShopPopupComparer {
 public:
  // Names are ordered by the language current when the comparer is made.
  ShopPopupComparer();
  ~ShopPopupComparer();

  // Negative when x comes first.
  int Compare(const BuildingShopItemElement& x, const BuildingShopItemElement& y) const;
  bool operator()(const BuildingShopItemElement& x, const BuildingShopItemElement& y) const { return Compare(x, y) < 0; }

 private:
  std::shared_ptr<const class ShopNameCollator> _collator;
};

class BuildingShopItemLevelLockedView : public engine::Component {
 public:
  void Configure(std::vector<engine::GameObject*> unlockLevelRoots, LumoText* unlockLevelLabel) {
    _unlockLevelRoots = std::move(unlockLevelRoots);
    _unlockLevelLabel = unlockLevelLabel;
  }
  void Initialize(const IShopBuildings::UnlockStatus& status);

 private:
  std::vector<engine::GameObject*> _unlockLevelRoots;
  LumoText* _unlockLevelLabel = nullptr;
};

// One figure of a building on its shop card: the figure's icon and amount.
class BuildingPropertyBadge : public engine::Component {
 public:
  void Configure(engine::Image* icon, LumoText* text) {
    _icon = icon;
    _text = text;
  }
  void Show(const BuildingPropertyLine& line);
  void Hide();
  void Toggle(const std::optional<BuildingPropertyLine>& line);

 private:
  engine::Image* _icon = nullptr;
  LumoText* _text = nullptr;
};

// The figures the balance data picks for the building's kind, as many as the card has slots for.
class BuildingPropertyBadges : public engine::Component {
 public:
  void Configure(std::vector<BuildingPropertyBadge*> badges) { _propertyBadges = std::move(badges); }
  void Show(const BuildingProperties& building, const BuildingPreviewBadgeProperties& badgeProperties);
  void Hide();
  void Toggle(const BuildingProperties& building, const BuildingPreviewBadgeProperties& badgeProperties, bool active);
  const std::vector<BuildingPropertyBadge*>& Badges() const { return _propertyBadges; }

 private:
  std::vector<BuildingPropertyBadge*> _propertyBadges;
};

class BuildingShopItemView : public engine::Component {
 public:
  struct Parts {
    engine::Image* frameImage = nullptr;
    FrameViewBase* buildingFrameView = nullptr;
    BuildingImage* buildingImage = nullptr;
    LumoText* nameText = nullptr;
    engine::GameObject* buyButtonRoot = nullptr;
    LumoButton* buyButton = nullptr;
    CurrencyView* priceCurrencyView = nullptr;
    // The price to pay beside the normal price, which shows only while they differ.
    ComparisonCurrencyViews* priceComparisonViews = nullptr;
    BuildingPropertyBadges* propertyBadges = nullptr;
    engine::GameObject* rays = nullptr;
    BuildingShopItemLevelLockedView* levelLockedView = nullptr;
    engine::GameObject* newBannerRoot = nullptr;
    // The width the picture, its sidewalk included, stays within; none keeps the picture's own limit.
    float pictureWidth = 0;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // An unlocked card marks its building seen. A pick goes to the dependencies' picker of the moment.
  void Initialize(const BuildingShopItemElement& element, const Currency& price, IShopBuildings& shopBuildings,
                  const ShopPopupContentDependencies* dependencies);
  void Deinitialize();
  // Bound to the card.
  void OnItemClicked();

  const BuildingProperties* Building() const { return _building; }
  bool IsUnlocked() const { return _unlocked; }
  // The normal price; the card shows the sale's price to pay beside it.
  const Currency& Price() const { return _price; }
  const Currency& ShownPrice() const { return _shownPrice; }
  const BuildingSaleEvent* SaleEvent() const { return _buildingSaleEvent; }
  // The card's own rectangle, for tutorial masks.
  engine::RectTransform* MaskArea() const;

 private:
  Parts _parts;
  const BuildingProperties* _building = nullptr;
  ManualBuildingImageData _imageData{-1, 0};
  Currency _price = Currency::Invalid;
  Currency _shownPrice = Currency::Invalid;
  const BuildingSaleEvent* _buildingSaleEvent = nullptr;
  bool _unlocked = false;
  const ShopPopupContentDependencies* _dependencies = nullptr;
};

class BuildingShopItemRecyclerLayout : public RecyclerScrollRect<BuildingShopItemElement, BuildingShopItemView> {
 public:
  void Initialize(XPLevel& xpLevel, AccessoryIndexRegistrar& accessoryIndexRegistrar, IShopBuildings& shopBuildings,
                  const BuildingPropertiesList& buildingPropertiesList, const ShopPopupContentDependencies& dependencies);
  // The tab's shop buildings, sorted for the row; surfaceTypeMask None lists every surface. The sale
  // may be null.
  void Initialize(BuildingType buildingType, const BuildingSaleEvent* buildingSaleEvent, SurfaceType surfaceTypeMask);
  bool IsEmpty() const { return !Elements() || Elements()->empty(); }
  // The first card of the building (the first card when it is not listed).
  BuildingShopItemView* ScrollToBuilding(const BuildingProperties& building);
  // Some building unlocked now cannot stand on the island's ground.
  bool ShouldShowFilter(const BaseIsland* island) const;

  std::vector<BuildingShopItemElement> FilterBuildings(const BuildingSaleEvent* buildingSaleEvent,
                                                       SurfaceType surfaceTypeMask) const;

 protected:
  void InitializeElementView(BuildingShopItemView& view, const BuildingShopItemElement& element) override;
  void DeinitializeElementView(BuildingShopItemView& view) override;

 private:
  XPLevel* _xpLevel = nullptr;
  AccessoryIndexRegistrar* _accessoryIndexRegistrar = nullptr;
  IShopBuildings* _shopBuildings = nullptr;
  const BuildingPropertiesList* _buildingPropertiesList = nullptr;
  const ShopPopupContentDependencies* _dependencies = nullptr;
  std::vector<const BuildingProperties*> _buildings;
};

// Keeps the row's first and last cards clear of the screen's unsafe side edges.
class BuildingShopItemRecyclerLayoutSafeAreaHandler final : public RecyclerScrollRectSafeAreaHandler {};

class ShopPopupBuildingContent : public ShopPopupContentBase {
 public:
  void Configure(BuildingShopItemRecyclerLayout* layout, engine::GameObject* noContentParent) {
    _buildingShopItemRecyclerLayout = layout;
    _noContentParent = noContentParent;
  }

  bool CanShowContent() const override;
  void Initialize(const ShopPopupContentDependencies& dependencies) override;
  void SaveState() override;
  void SetVisible(bool visible) override;

  BuildingShopItemView* ScrollToBuilding(const BuildingProperties& building);
  void ToggleScrolling(bool active);
  void ClearFilter();
  BuildingShopItemRecyclerLayout* Layout() const { return _buildingShopItemRecyclerLayout; }

 protected:
  void OnDestroy() override;

 private:
  void RefreshItems();
  void Unsubscribe();
  // The row's position counted from where its reading starts, so a first opening starts there in
  // either reading direction; its own inverse.
  engine::Vector2 FromReadingStart(engine::Vector2 position) const;

  BuildingShopItemRecyclerLayout* _buildingShopItemRecyclerLayout = nullptr;
  engine::GameObject* _noContentParent = nullptr;
  BuildingType _buildingType = BuildingType::Residential;
  LiveOpsEventQuery* _liveOpsEventQuery = nullptr;
  BuildingShopFilter* _buildingShopFilter = nullptr;
  const BuildingPropertiesList* _buildingPropertiesList = nullptr;
  engine::Vector2 _lastScrollPosition{0, 0};
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _filterChangedHandle = 0;
};

}  // namespace isle
