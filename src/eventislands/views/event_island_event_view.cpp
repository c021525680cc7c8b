#include "src/eventislands/views/event_island_event_view.h"

#include "engine/core/game_object.h"
#include "src/eventislands/views/event_island_hud_view.h"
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
  GameplayEventView::Deinitialize();
  _events = std::make_unique<EventIslandEvents>(manager);
  GameplayEventView::Initialize(*_events);
}

void EventIslandEventView::InitializeEvent(EventIslandEvent& event) {
  if (HUDButton* button = _hudButton.get()) {
    if (auto* region = button->GetComponent<HUDRegion>()) region->SetEnabled(true, true);
    _clickedHandle = button->ClickedEvent.Add([this] {
      EventIslandEvent* tracked = TrackedEvent();
      if (tracked == nullptr) return;
      // The event's help with its play button is still to come, so the first press plays.
      if (tracked->HasClickedPlayNow()) {
        tracked->OnEventButtonClicked();
      } else {
        tracked->OnPlayNowClicked();
      }
    });
  }
  EventIslandHUDView* hud = _hud.get();
  if (hud != nullptr && _dependencies.balance != nullptr && _dependencies.popupManager != nullptr &&
      _dependencies.islandsManager != nullptr && _dependencies.hudController != nullptr) {
    hud->Initialize(event, *_dependencies.balance, *_dependencies.popupManager, *_dependencies.islandsManager,
                    *_dependencies.hudController);
    _hudInstance = hud;
  }
  HUDInstanceChangedEvent.Fire();
}

void EventIslandEventView::DeinitializeEvent() {
  if (HUDButton* button = _hudButton.get()) {
    button->ClickedEvent.Remove(_clickedHandle);
    if (auto* region = button->GetComponent<HUDRegion>()) region->SetEnabled(false, true);
  }
  _clickedHandle = 0;
  if (EventIslandHUDView* hud = _hud.get()) {
    hud->Deinitialize();
    hud->gameObject()->SetActive(false);
  }
  _hudInstance = nullptr;
  HUDInstanceChangedEvent.Fire();
}

}  // namespace isle
