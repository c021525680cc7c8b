/*
 * Works out the currencies of the event's building profit once, at construction, and hands out
 * that stored list afterwards. The call to action queues the warehouse popup for the same event.
 */
#include "src/eventislands/buildings/event_building_profit_feature.h"

#include <memory>

#include "src/buildings/properties/building_properties_list_extensions.h"
#include "src/eventislands/event_island_event_base.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

EventBuildingProfitFeature::EventBuildingProfitFeature(EventIslandEventBase& event, isle::GameplayFeatureType type,
                                                       PopupManager* popupManager)
    : _event(event),
      _type(type),
      _popupManager(popupManager),
      _supportedCurrencies(BuildingPropertiesListExtensions::GetBuildingProfitCurrencyTypes(
          event.EventProperties().BuildingPropertiesList())) {}

void EventBuildingProfitFeature::OnCallToAction() {
  // The popup manager may be null; the call to action then does nothing.
  if (_popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<EventIslandBuildingWarehousePopupRequest>(_event));
}

}  // namespace isle
