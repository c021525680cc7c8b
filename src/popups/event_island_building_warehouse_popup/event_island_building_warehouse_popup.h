// An event island's warehouse: the buildings the player earned for the event and never placed, and
// those put away from its island, on two tabs with the main warehouse's filter bar. A card places
// its building through the event's warehouse builder; its info button shows the building's popup
// with its figures. The player's filter choices are kept per event while the popup object lives.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/eventislands/island/event_island_stored_building_builder_request.h"
#include "src/eventislands/properties/event_island_building_properties.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/popups/building_warehouse_popup/building_filter.h"
#include "src/popups/building_warehouse_popup/building_warehouse_item_view.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;

class BuildingWarehousePopupFilterView;
class EventIslandEventBase;
class LevelLabelView;
class LumoButton;
class LumoText;

using EventIslandWarehouseGroup = GroupedWarehouseBuildings<EventIslandBuildingProperties>;
using EventIslandBuildingFilter = BuildingFilter<EventIslandBuildingProperties>;
using EventIslandBuildingWarehousePopupTabView = BuildingWarehousePopupTabView;
using EventIslandBuildingWarehousePopupTabController = BuildingWarehousePopupTabController;

// Shows the popup of a card's building; given whether it is new.
using EventIslandWarehouseBuildingInfo =
    std::function<void(const std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>&, bool)>;

struct EventIslandBuildingWarehouseItemElement {
  // None for the empty slot.
  std::optional<EventIslandWarehouseGroup> GroupedWarehouseBuildings;
  bool IsNewBuilding = false;
  engine::Vector2 Size() const { return {215, 394}; }
  friend bool operator==(const EventIslandBuildingWarehouseItemElement& a,
                         const EventIslandBuildingWarehouseItemElement& b) {
    return a.GroupedWarehouseBuildings == b.GroupedWarehouseBuildings && a.IsNewBuilding == b.IsNewBuilding;
  }
};

class EventIslandBuildingWarehousePlaceButtonView final : public BuildingWarehouseBaseButtonView {
 public:
  void Configure(LumoButton* button) { _button = button; }
  void Initialize(EventIslandBuildingWarehouseBuilder* builder, const EventIslandWarehouseGroup& group,
                  bool isNewBuilding);
  void OnClicked() override;
  void SetInteractable(bool interactable) override;

 private:
  LumoButton* _button = nullptr;
  EventIslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  std::optional<EventIslandWarehouseGroup> _groupedWarehouseBuildings;
  bool _isNewBuilding = false;
};

class EventIslandBuildingWarehouseItemView final : public engine::Component {
 public:
  enum class FrameType : int { Building = 0, Empty = 1 };

  struct Parts {
    BuildingImage* buildingImage = nullptr;
    engine::GameObject* buildingFrameObject = nullptr;
    engine::GameObject* buildingImageBottomParent = nullptr;
    engine::GameObject* newBannerContainer = nullptr;
    BuildingWarehouseItemSlotView* slotView = nullptr;
    LevelLabelView* levelLabelView = nullptr;
    engine::GameObject* amountRoot = nullptr;
    LumoText* amountText = nullptr;
    engine::RectTransform* tutorialMaskTransform = nullptr;
    EventIslandBuildingWarehousePlaceButtonView* placeButtonView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  engine::RectTransform* TutorialMaskTransform() const { return _parts.tutorialMaskTransform; }

  void InitializePopulatedSlot(EventIslandBuildingWarehouseBuilder* builder, const EventIslandWarehouseGroup& group,
                               bool isNewBuilding);
  void InitializeEmptySlot();
  void Deinitialize();
  // What the info button calls; empty, it does nothing.
  void SetBuildingInfo(EventIslandWarehouseBuildingInfo showInfo) { _showInfo = std::move(showInfo); }

  // Bound to the card and to its info button.
  void OnItemClicked();
  void OnBuildingInfoClicked();

  BuildingWarehouseBaseButtonView* ActiveButton() const { return _activeButton; }
  // Null for the empty slot.
  const std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>& StoredBuilding() const { return _storedBuilding; }

 private:
  void ToggleFrame(FrameType frameType);
  void SetBuilding(const EventIslandWarehouseGroup& group, bool isNewBuilding);
  void SetActiveButton(BuildingWarehouseBaseButtonView* button);
  void DisableAllButtons();

  Parts _parts;
  EventIslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  std::optional<EventIslandWarehouseGroup> _groupedWarehouseBuildings;
  bool _isNewBuilding = false;
  std::shared_ptr<EventIslandBuildingWarehouseManager::Entry> _storedBuilding;
  BuildingWarehouseBaseButtonView* _activeButton = nullptr;
  EventIslandWarehouseBuildingInfo _showInfo;
};

class EventIslandBuildingWarehousePopupRecyclerLayout final
    : public RecyclerScrollRect<EventIslandBuildingWarehouseItemElement, EventIslandBuildingWarehouseItemView> {
 public:
  // The builder may be null (cards then place nothing); the filter outlives the layout's use of it.
  void Initialize(EventIslandBuildingWarehouseBuilder* builder, EventIslandBuildingFilter& buildingFilter,
                  bool showStoredBuildings);
  void Deinitialize() override;
  // Empties the list and lets go of the filter and the builder.
  void Forget();
  // Handed to every card of the list.
  void SetBuildingInfo(EventIslandWarehouseBuildingInfo showInfo) { _showInfo = std::move(showInfo); }
  void OnBeginDrag(engine::PointerEventData& eventData) override;

  engine::Event<> BeginDragEvent;

 protected:
  void InitializeElementView(EventIslandBuildingWarehouseItemView& view,
                             const EventIslandBuildingWarehouseItemElement& element) override;
  void DeinitializeElementView(EventIslandBuildingWarehouseItemView& view) override;
  void OnDestroy() override;

 private:
  void RefreshElements();
  std::vector<EventIslandBuildingWarehouseItemElement> CreateElements() const;
  void Unsubscribe();

  EventIslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  EventIslandBuildingFilter* _buildingFilter = nullptr;
  bool _showStoredBuildings = false;
  engine::EventHandle _filterHandle = 0;
  EventIslandWarehouseBuildingInfo _showInfo;
};

class EventIslandBuildingWarehousePopup final : public Popup {
 public:
  using BuildingWarehouseTab = isle::BuildingWarehouseTab;

  struct Parts {
    BuildingWarehousePopupFilterView* filterView = nullptr;
    engine::GameObject* messageContainer = nullptr;
    LumoText* messageText = nullptr;
    engine::GameObject* messageButtonContainer = nullptr;
    EventIslandBuildingWarehousePopupRecyclerLayout* rewardedRecyclerLayout = nullptr;
    EventIslandBuildingWarehousePopupRecyclerLayout* storedRecyclerLayout = nullptr;
    EventIslandBuildingWarehousePopupTabController* tabController = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "event_island_building_warehouse"; }

  // Bound to the message's button: shows every building again.
  void OnMessageButtonClicked();
  void SetActiveTab(BuildingWarehouseTab tab);

  BuildingWarehouseTab ActiveTab() const { return _activeTab; }
  EventIslandBuildingFilter* RewardedFilter() const { return _rewardedBuildingFilter; }
  EventIslandBuildingFilter* StoredFilter() const { return _storedBuildingFilter; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  struct Filters {
    // The warehouse they were made over: an event read anew makes new ones.
    const EventIslandBuildingWarehouseManager* warehouse = nullptr;
    engine::LifeGuard eventGuard;
    std::unique_ptr<EventIslandBuildingFilter> rewarded;
    std::unique_ptr<EventIslandBuildingFilter> stored;
  };

  void OnTabChanged(BuildingWarehouseTab tab);
  void ShowBuildingInfo(const std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>& storedBuilding,
                        bool isNewBuilding);
  void OnScroll();
  void UpdateMessage(const EventIslandBuildingFilter* filter);
  void ConfirmBuildingsViewed();
  void Unbind();
  void Unsubscribe();

  Parts _parts;
  Model* _model = nullptr;
  // Per live event: its filters read its warehouse's lists, so they go when the event does.
  std::map<std::int64_t, Filters> _filterCache;
  EventIslandEventBase* _event = nullptr;
  // The filters read the event's lists: nothing reads them once the event is gone.
  engine::LifeGuard _eventGuard;
  EventIslandBuildingFilter* _rewardedBuildingFilter = nullptr;
  EventIslandBuildingFilter* _storedBuildingFilter = nullptr;
  BuildingWarehouseTab _activeTab = BuildingWarehouseTab::Rewarded;
  engine::EventHandle _rewardedDragHandle = 0;
  engine::EventHandle _storedDragHandle = 0;
  engine::EventHandle _tabHandle = 0;
  engine::EventHandle _rewardedFilterHandle = 0;
  engine::EventHandle _storedFilterHandle = 0;
  engine::EventHandle _releasedHandle = 0;
  bool _unlimitedFrameRate = false;
};

}  // namespace isle
