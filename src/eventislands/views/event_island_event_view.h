// The event island's views while its event shows (enabled or expired): the event's button on the
// town's display, which takes the player to the island, and the island's own display.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/liveops/events/gameplay_event/views/gameplay_event_view.h"
#include "src/liveops/views/live_ops_event_currency_sprites.h"

namespace isle {

class Balance;
class EventIslandHUDView;
class FeatureFlagProperties;
class HUDButton;
class HUDController;
class IslandsManager;
class PopupManager;

// The manager as the gameplay event views follow it: its events as the event-island events they are.
class EventIslandEvents {
 public:
  explicit EventIslandEvents(EventIslandEventManager& manager)
      : EventChangedEvent(manager.EventChangedEvent), _manager(manager) {}
  EventIslandEvent* CurrentEvent() const { return _manager.CurrentEventIslandEvent(); }
  engine::Event<EventIslandEvent*>& EventChangedEvent;

 private:
  EventIslandEventManager& _manager;
};

class EventIslandEventView final : public GameplayEventView<EventIslandEvents, EventIslandEvent> {
 public:
  struct Dependencies {
    Balance* balance = nullptr;
    PopupManager* popupManager = nullptr;
    IslandsManager* islandsManager = nullptr;
    HUDController* hudController = nullptr;
    // Null: the island's statistics' warnings wait for a tap.
    const FeatureFlagProperties* featureFlags = nullptr;    // The town's video offer, roads and photo mode, for the island's display's buttons.
    EventIslandHUDView::SharedServices townServices;
  };
  // Scene data: the button on the town's display and the island's display.
  void SetSceneObjects(HUDButton* hudButton, EventIslandHUDView* hud);

  // Everything outlives the view, or the view is deinitialised first.
  void Initialize(EventIslandEventManager& manager, const Dependencies& dependencies);

  // The island's display while the event is set up, else null.
  EventIslandHUDView* HUDInstance() const { return _hudInstance; }
  // The event's currencies as drawn from its downloaded package.
  const LiveOpsEventCurrencySprites& CurrencySprites() const { return _currencySprites; }
  HUDButton* EventButton() const { return _hudButton.get(); }
  engine::Event<> HUDInstanceChangedEvent;

 protected:
  void InitializeEvent(EventIslandEvent& event) override;
  void DeinitializeEvent() override;
  // The island's display is set up while hidden at home, and a display never shown gets no destroy
  // call of its own: it is taken down with this view, so that the game's managers, which outlive the
  // scene, keep no handler of it.
  void OnDestroy() override { Deinitialize(); }

 private:
  engine::ObjectRef<HUDButton> _hudButton;
  engine::ObjectRef<EventIslandHUDView> _hud;
  EventIslandHUDView* _hudInstance = nullptr;
  Dependencies _dependencies;
  std::unique_ptr<EventIslandEvents> _events;
  engine::EventHandle _clickedHandle = 0;
  LiveOpsEventCurrencySprites _currencySprites;
};

}  // namespace isle
