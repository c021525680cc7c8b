// The warehouse: the buildings the player received and has not placed yet, and the buildings put away
// from the map in their slots (with a slot for sale), on two tabs. Each list is built from a filter
// that a bar above it changes; a card places its building through the warehouse builder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/warehouse_builder/island_building_warehouse_builder.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/gui/safe_area/root_canvas.h"
#include "src/gui/tabs/tab_controller.h"
#include "src/gui/tabs/tab_view.h"
#include "src/popups/building_warehouse_popup/building_filter.h"
#include "src/popups/building_warehouse_popup/building_warehouse_item_view.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class BuildingWarehousePopupFilterView;
class LumoText;

enum class BuildingWarehouseTab : int { Rewarded = 0, Stored = 1 };

class BuildingWarehousePopupTabView final : public TabView<BuildingWarehouseTab> {};
class BuildingWarehousePopupTabController final
    : public TabController<BuildingWarehousePopupTabView, BuildingWarehouseTab> {};

// The window at its layout's width, or on a screen too narrow for that as wide as the screen less a
// margin at each side (room for the close button, which juts out over the corner); the parts inside
// hold to the window's edges. It follows the screen when the window is resized or turned.
class BuildingWarehouseWindowWidth : public RootCanvasListener {
 public:
  void Configure(engine::RectTransform* window, float width, float screenMargin);
  // What the window is given on a screen of the width, in canvas units; 0 is a screen not measured yet.
  static float WidthOnScreen(float width, float screenMargin, float screenWidth);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroy() override;

 private:
  void Apply();
  void Unsubscribe();

  engine::ObjectRef<engine::RectTransform> _window;
  float _width = 0;
  float _screenMargin = 0;
  engine::ObjectRef<RootCanvas> _subscribed;
  engine::EventHandle _handle = 0;
};

struct BuildingWarehouseItemElement {
  std::optional<WarehouseGroup> GroupedWarehouseBuildings;
  bool IsNewBuilding = false;
  // For a slot card: an unlocked empty slot, or the slot for sale.
  bool IsUnlocked = false;
  engine::Vector2 Size() const { return {215, 394}; }
  friend bool operator==(const BuildingWarehouseItemElement& a, const BuildingWarehouseItemElement& b) {
    return a.GroupedWarehouseBuildings == b.GroupedWarehouseBuildings && a.IsNewBuilding == b.IsNewBuilding &&
           a.IsUnlocked == b.IsUnlocked;
  }
};

class BuildingWarehousePopupRecyclerLayout final
    : public RecyclerScrollRect<BuildingWarehouseItemElement, BuildingWarehouseItemView> {
 public:
  void Initialize(BuildingWarehouseManager& manager, IslandBuildingWarehouseBuilder* builder,
                  BuildingFilter<BuildingProperties>& buildingFilter, bool showStoredBuildings);
  void Deinitialize() override;
  // The game went away: its manager and the filter's lists are gone, so nothing is touched again.
  void Forget();
  void OnBeginDrag(engine::PointerEventData& eventData) override;

  engine::Event<> BeginDragEvent;

 protected:
  void InitializeElementView(BuildingWarehouseItemView& view, const BuildingWarehouseItemElement& element) override;
  void DeinitializeElementView(BuildingWarehouseItemView& view) override;
  void OnDestroy() override;

 private:
  void RefreshElements();
  std::vector<BuildingWarehouseItemElement> CreateElements() const;
  void Unsubscribe();

  BuildingWarehouseManager* _buildingWarehouseManager = nullptr;
  IslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  BuildingFilter<BuildingProperties>* _buildingFilter = nullptr;
  bool _showStoredBuildings = false;
  engine::EventHandle _slotHandle = 0;
  engine::EventHandle _filterHandle = 0;
};

class BuildingWarehousePopup : public Popup {
 public:
  struct Parts {
    BuildingWarehousePopupFilterView* filterView = nullptr;
    engine::GameObject* emptyRewardedContainer = nullptr;
    BuildingWarehousePopupRecyclerLayout* rewardedRecyclerLayout = nullptr;
    BuildingWarehousePopupRecyclerLayout* storedRecyclerLayout = nullptr;
    BuildingWarehousePopupTabController* tabController = nullptr;
    LumoText* goToChestsText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  // The shop's request on its chests tab; the shop hands it in. Without one the button only closes.
  void SetChestsShopRequest(std::function<std::shared_ptr<PopupRequest>()> chestsShopRequest) {
    _chestsShopRequest = std::move(chestsShopRequest);
  }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override;

  // Bound to the go-to-chests button.
  void OnGoToChestsClicked();
  // For tutorials: the stored tab, scrolled to its first card (the slot for sale while one is left).
  BuildingWarehouseItemView* ScrollToBuyExtraSlotElement();
  void SetActiveTab(BuildingWarehouseTab tab);

  BuildingWarehouseTab ActiveTab() const { return _activeTab; }
  BuildingFilter<BuildingProperties>* RewardedFilter() const { return _rewardedBuildingFilter.get(); }
  BuildingFilter<BuildingProperties>* StoredFilter() const { return _storedBuildingFilter.get(); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void OnTabChanged(BuildingWarehouseTab tab);
  void OnScroll();
  void Unsubscribe();

  Parts _parts;
  std::function<std::shared_ptr<PopupRequest>()> _chestsShopRequest;
  BuildingWarehouseManager* _buildingWarehouseManager = nullptr;
  IslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  std::unique_ptr<BuildingFilter<BuildingProperties>> _rewardedBuildingFilter;
  std::unique_ptr<BuildingFilter<BuildingProperties>> _storedBuildingFilter;
  BuildingWarehouseTab _activeTab = BuildingWarehouseTab::Rewarded;
  engine::EventHandle _rewardedDragHandle = 0;
  engine::EventHandle _storedDragHandle = 0;
  engine::EventHandle _tabHandle = 0;
  engine::EventHandle _releasedHandle = 0;
  bool _unlimitedFrameRate = false;
};

}  // namespace isle
