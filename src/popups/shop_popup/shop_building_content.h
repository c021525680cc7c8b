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
#include "src/builder/building_renderer/building_image_data.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/surface_type.h"
#include "src/gui/recycler/recycler_layout.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/popups/shop_popup/shop_buildings.h"
#include "src/popups/shop_popup/shop_popup.h"

namespace engine {
class GameObject;
class Image;
class Toggle;
}  // namespace engine

namespace isle {

class BaseIsland;
class BuildingProperties;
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

  BuildingShopItemElement(const isle::BuildingProperties& building, ManualBuildingImageData imageData, bool isNew,
                          IShopBuildings::UnlockStatus unlockStatus)
      : BuildingProperties(&building), BuildingImageData(imageData), IsNew(isNew), BuildingUnlockStatus(unlockStatus) {}

  engine::Vector2 Size() const override { return ElementSize; }
  bool IsUnlocked() const { return BuildingUnlockStatus.UnlockStatusType == IShopBuildings::UnlockStatus::Type::Unlocked; }
  friend bool operator==(const BuildingShopItemElement& a, const BuildingShopItemElement& b) {
    return a.BuildingProperties == b.BuildingProperties && a.BuildingUnlockStatus == b.BuildingUnlockStatus;
  }

  const isle::BuildingProperties* BuildingProperties;
  ManualBuildingImageData BuildingImageData;
  bool IsNew;
  IShopBuildings::UnlockStatus BuildingUnlockStatus;
};

// Unlocked cards first; locked cards by unlock level; unlocked cards by first unlock level; then by
// translated name in the culture's order.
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

class BuildingShopItemView : public engine::Component {
 public:
  struct Parts {
    engine::Image* frameImage = nullptr;
    FrameViewBase* buildingFrameView = nullptr;
    engine::Image* buildingImage = nullptr;
    LumoText* nameText = nullptr;
    engine::GameObject* buyButtonRoot = nullptr;
    LumoButton* buyButton = nullptr;
    CurrencyView* priceCurrencyView = nullptr;
    BuildingShopItemLevelLockedView* levelLockedView = nullptr;
    engine::GameObject* newBannerRoot = nullptr;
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
  const Currency& Price() const { return _price; }

 private:
  Parts _parts;
  const BuildingProperties* _building = nullptr;
  ManualBuildingImageData _imageData{-1, 0};
  Currency _price = Currency::Invalid;
  bool _unlocked = false;
  const ShopPopupContentDependencies* _dependencies = nullptr;
};

class BuildingShopItemRecyclerLayout : public RecyclerScrollRect<BuildingShopItemElement, BuildingShopItemView> {
 public:
  void Initialize(XPLevel& xpLevel, AccessoryIndexRegistrar& accessoryIndexRegistrar, IShopBuildings& shopBuildings,
                  const BuildingPropertiesList& buildingPropertiesList, const ShopPopupContentDependencies& dependencies);
  // The tab's shop buildings, sorted for the row; surfaceTypeMask None lists every surface.
  void Initialize(BuildingType buildingType, SurfaceType surfaceTypeMask);
  bool IsEmpty() const { return !Elements() || Elements()->empty(); }
  // The first card of the building (the first card when it is not listed).
  BuildingShopItemView* ScrollToBuilding(const BuildingProperties& building);
  // Some building unlocked now cannot stand on the island's ground.
  bool ShouldShowFilter(const BaseIsland* island) const;

  std::vector<BuildingShopItemElement> FilterBuildings(SurfaceType surfaceTypeMask) const;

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

  BuildingShopItemRecyclerLayout* _buildingShopItemRecyclerLayout = nullptr;
  engine::GameObject* _noContentParent = nullptr;
  BuildingType _buildingType = BuildingType::Residential;
  BuildingShopFilter* _buildingShopFilter = nullptr;
  const BuildingPropertiesList* _buildingPropertiesList = nullptr;
  engine::Vector2 _lastScrollPosition{0, 0};
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _filterChangedHandle = 0;
};

}  // namespace isle
