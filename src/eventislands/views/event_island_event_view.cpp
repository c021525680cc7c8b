/*
 * Sets up the town button, the island's display and the currency pictures when an event starts to
 * show, and takes them down when it stops. The base view follows the manager through the
 * EventIslandEvents adapter and calls InitializeEvent and DeinitializeEvent. Scene objects are
 * given first, since a missing button or display is simply passed over during setup.
 */
#include "src/eventislands/views/event_island_event_view.h"

#include "engine/core/game_object.h"
#include "src/eventislands/views/event_island_event_button.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/liveops/event_island_event/event_island_live_ops_event.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud_regions/hud_region.h"

namespace isle {

void EventIslandEventView::SetSceneObjects(HUDButton* hudButton, EventIslandHUDView* hud) {
  _hudButton = hudButton;
  _hud = hud;
  // The button's region shows it while the event is set up.
  if (HUDRegion* region = hudButton != nullptr ? hudButton->GetComponent<HUDRegion>() : nullptr) {
    region->SetEnabled(false, true);
  }
}

void EventIslandEventView::Initialize(EventIslandEventManager& manager, const Dependencies& dependencies) {
  _dependencies = dependencies;
  // The base view lets go of the old adapter before the next line destroys it. The dependencies
  // are stored ahead of the base's Initialize because InitializeEvent reads them.
  GameplayEventView::Deinitialize();
  _events = std::make_unique<EventIslandEvents>(manager);
  GameplayEventView::Initialize(*_events);
}

void EventIslandEventView::InitializeEvent(EventIslandEvent& event) {
  // Before the island's display reads them: the event's currencies take its package's pictures.
  const EventIslandLiveOpsEvent& liveOpsEvent = event.LiveOpsEvent();
  _currencySprites.Initialize(liveOpsEvent.AssetRequester(), liveOpsEvent.ContentAssetKey().value_or(""),
                              liveOpsEvent.StartDateTime(), liveOpsEvent.EndTime(),
                              {{CurrencyType::EventIsland_Crane, EventIslandEventAssets::CraneCurrencyKey, true},
                               {CurrencyType::EventIsland_Currency1, EventIslandEventAssets::CashCurrencyKey, true}});
  if (HUDButton* button = _hudButton.get()) {
    _clickedHandle = WireEventIslandButton(*button, event, EventIslandOpener::IslandOf(event));
  }
  EventIslandHUDView* hud = _hud.get();
  // All four services are needed for the display; lacking one, it is left alone and HUDInstance
  // stays null, while the button still works.
  if (hud != nullptr && _dependencies.balance != nullptr && _dependencies.popupManager != nullptr &&
      _dependencies.islandsManager != nullptr && _dependencies.hudController != nullptr) {
    hud->Initialize(event, *_dependencies.balance, *_dependencies.popupManager, *_dependencies.islandsManager,
                    *_dependencies.hudController, _dependencies.featureFlags, _dependencies.townServices);
    _hudInstance = hud;
  }
  // Fired once the instance is settled, and also when there is no display, so listeners should
  // expect null from HUDInstance.
  HUDInstanceChangedEvent.Fire();
}

void EventIslandEventView::DeinitializeEvent() {
  if (HUDButton* button = _hudButton.get()) UnwireEventIslandButton(*button, _clickedHandle);
  _clickedHandle = 0;
  if (EventIslandHUDView* hud = _hud.get()) {
    hud->Deinitialize();
    // Hidden even if setup passed the display over.
    hud->gameObject()->SetActive(false);
  }
  // Cleared before the event below fires, so listeners no longer find the display that was just
  // taken down.
  _hudInstance = nullptr;
  _currencySprites.Deinitialize();
  HUDInstanceChangedEvent.Fire();
}

}  // namespace isle
