#include "src/eventislands/views/event_island_hud_view.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "src/core/wallet/balance.h"
#include "src/eventislands/event_island_event_base.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

void EventIslandHUDView::Initialize(EventIslandEventBase& event, Balance& balance, PopupManager& popupManager,
                                    IslandsManager& islandsManager, HUDController& hudController,
                                    const FeatureFlagProperties* featureFlags) {
  Deinitialize();
  _event = &event;
  _islandsManager = &islandsManager;
  _hudController = &hudController;
  if (_objects.titleLabel != nullptr) {
    _objects.titleLabel->SetLocalizedString(event.LocalizedTitle().value_or(Localization::LiteralEmpty()));
  }
  if (_objects.timer != nullptr) {
    _objects.timer->StartTimer(event.EndTime(), Localization::Key("event_island_ends_in"), true);
  }
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Initialize();
  for (HUDCurrencyBar* bar : {_objects.goldBar, _objects.cashBar, _objects.craneBar}) {
    if (bar != nullptr) bar->Initialize(balance, popupManager);
  }
  if (_objects.settingsButton != nullptr) _objects.settingsButton->Initialize(popupManager);
  if (EventIsland* island = EventIslandOpener::IslandOf(event); island != nullptr && _objects.cityStatsBars != nullptr) {
    _objects.cityStatsBars->Initialize(event, island->IslandState(), popupManager, featureFlags);
  }
  EventIslandBuildingWarehouseManager& warehouse = event.BuildingWarehouseManager();
  _addedHandle = warehouse.WarehouseBuildingAddedEvent.Add(
      [this](const EventIslandBuildingProperties&, const IBuildingImageData&, const FlyingCurrenciesData&) {
        UpdateWarehouseBadge();
      });
  _removedHandle = warehouse.WarehouseBuildingRemovedEvent.Add(
      [this](const EventIslandBuildingProperties&, std::int32_t, std::int32_t) { UpdateWarehouseBadge(); });
  if (_objects.warehouseButton != nullptr) {
    _warehouseClickHandle = _objects.warehouseButton->ClickedEvent.Add([this, &popupManager] {
      if (_event != nullptr) {
        popupManager.RequestInActiveSequence(std::make_shared<EventIslandBuildingWarehousePopupRequest>(*_event));
      }
    });
  }
  if (_objects.worldMapButton != nullptr) {
    _worldMapClickHandle = _objects.worldMapButton->ClickedEvent.Add([this] {
      if (_islandsManager != nullptr) _islandsManager->CloseEventIsland();
    });
  }
  UpdateWarehouseBadge();
  hudController.RegisterHUD(*this);
}

void EventCityStatsBars::Initialize(EventIslandEventBase& event, IslandState& islandState, PopupManager& popupManager,
                                    const FeatureFlagProperties* featureFlagProperties) {
  Deinitialize();
  CityStatsBarsGroup::Initialize(islandState);
  if (_tooltipHandlerGroup == nullptr || featureFlagProperties == nullptr) return;
  _tooltipHandlerGroup->Initialize(islandState, *featureFlagProperties,
                                   [event = &event, guard = event.Guard(), popups = &popupManager](BuildingType) {
                                     if (!guard) return;
                                     popups->RequestInActiveSequence(
                                         std::make_shared<EventIslandBuildingWarehousePopupRequest>(*event));
                                   });
}

void EventCityStatsBars::Deinitialize() {
  if (_tooltipHandlerGroup != nullptr) _tooltipHandlerGroup->Deinitialize();
  CityStatsBarsGroup::Deinitialize();
}

void EventIslandHUDView::Deinitialize() {
  if (_event == nullptr) return;
  EventIslandBuildingWarehouseManager& warehouse = _event->BuildingWarehouseManager();
  warehouse.WarehouseBuildingAddedEvent.Remove(_addedHandle);
  warehouse.WarehouseBuildingRemovedEvent.Remove(_removedHandle);
  if (_objects.worldMapButton != nullptr) _objects.worldMapButton->ClickedEvent.Remove(_worldMapClickHandle);
  if (_objects.warehouseButton != nullptr) _objects.warehouseButton->ClickedEvent.Remove(_warehouseClickHandle);
  for (HUDCurrencyBar* bar : {_objects.goldBar, _objects.cashBar, _objects.craneBar}) {
    if (bar != nullptr) bar->Deinitialize();
  }
  if (_objects.cityStatsBars != nullptr) _objects.cityStatsBars->Deinitialize();
  if (_objects.settingsButton != nullptr) _objects.settingsButton->Deinitialize();
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Deinitialize();
  if (_objects.timer != nullptr) _objects.timer->StopTimer();
  if (HUDController* controller = _hudController.get()) controller->RemoveHUD(*this);
  _hudController = nullptr;
  _event = nullptr;
  _islandsManager = nullptr;
}

void EventIslandHUDView::UpdateVisibility() {
  HUDController* controller = _hudController.get();
  IslandsManagerView* islands = controller != nullptr ? controller->GetIslandsManagerView() : nullptr;
  const auto* view = islands != nullptr ? dynamic_cast<EventIslandView*>(islands->CurrentIslandView()) : nullptr;
  const bool shown = _event != nullptr && view != nullptr && view->EventIsland() != nullptr &&
                     view->EventIsland() == EventIslandOpener::IslandOf(*_event);
  gameObject()->SetActive(shown);
}

void EventIslandHUDView::UpdateWarehouseBadge() {
  const std::int32_t count = _event != nullptr ? _event->BuildingWarehouseManager().AllBuildingsCount() : 0;
  if (_objects.warehouseBadge != nullptr) _objects.warehouseBadge->SetActive(count > 0);
  if (_objects.warehouseCount != nullptr) _objects.warehouseCount->SetLocalizedString(Localization::Integer(count));
}

}  // namespace isle
