// The advent calendar in the display: a button, in its own region, with the package's picture and a
// badge while today's present waits; a tap opens the calendar.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/gui/hud/hud_view.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_manager.h"
#include "src/liveops/events/gameplay_event/views/gameplay_event_view.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class HUDRegion;
class LiveOpsEventButton;

class AdventCalendarEventButton : public HUDButton {
 public:
  void Configure(HUDRegion* hudRegion, engine::Image* icon, engine::GameObject* badgeRoot) {
    _hudRegion = hudRegion;
    _icon = icon;
    _badgeRoot = badgeRoot;
  }
  // The package's picture and the time left; without it the icon takes the picture alone.
  void SetEventButton(LiveOpsEventButton* eventButton) { _eventButton = eventButton; }
  void Initialize(AdventCalendarEvent& calendar);
  void Deinitialize();
  engine::GameObject* BadgeRoot() const { return _badgeRoot; }
  LiveOpsEventButton* EventButton() const { return _eventButton; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateBadge();

  HUDRegion* _hudRegion = nullptr;
  engine::Image* _icon = nullptr;
  engine::GameObject* _badgeRoot = nullptr;
  LiveOpsEventButton* _eventButton = nullptr;
  AdventCalendarEvent* _calendar = nullptr;
  engine::LifeGuard _calendarGuard;
  engine::EventHandle _canClaimHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

class AdventCalendarEventView : public GameplayEventView<AdventCalendarEventManager, AdventCalendarEvent> {
 public:
  void SetHudButton(AdventCalendarEventButton* button) { _hudButton = button; }
  AdventCalendarEventButton* HudButton() const { return _hudButton; }

 protected:
  void InitializeEvent(AdventCalendarEvent& event) override {
    if (_hudButton != nullptr) _hudButton->Initialize(event);
  }
  void DeinitializeEvent() override {
    if (_hudButton != nullptr) _hudButton->Deinitialize();
  }

 private:
  AdventCalendarEventButton* _hudButton = nullptr;
};

}  // namespace isle
