// The weekly challenges in the display: a button, in its own region while the event shows, with the
// package's picture and a badge while something waits for the player; a tap opens the popup.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/gui/hud/hud_view.h"
#include "src/liveops/events/gameplay_event/views/gameplay_event_view.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class HUDRegion;
class LiveOpsEventButton;

class WeeklyChallengesEventButton : public HUDButton {
 public:
  void Configure(HUDRegion* hudRegion, engine::Image* icon, engine::GameObject* badgeRoot) {
    _hudRegion = hudRegion;
    _icon = icon;
    _badgeRoot = badgeRoot;
  }
  // The package's pictures and the time left; without it the icon takes the picture alone.
  void SetEventButton(LiveOpsEventButton* eventButton) { _eventButton = eventButton; }
  void Initialize(WeeklyChallengesEvent& event);
  void Deinitialize();
  engine::GameObject* BadgeRoot() const { return _badgeRoot; }
  LiveOpsEventButton* EventButton() const { return _eventButton; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  HUDRegion* _hudRegion = nullptr;
  engine::Image* _icon = nullptr;
  engine::GameObject* _badgeRoot = nullptr;
  LiveOpsEventButton* _eventButton = nullptr;
  WeeklyChallengesEvent* _event = nullptr;
  engine::LifeGuard _eventGuard;
  engine::EventHandle _attentionHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

class WeeklyChallengesEventView
    : public GameplayEventView<WeeklyChallengesEventManager, WeeklyChallengesEvent> {
 public:
  void SetHudButton(WeeklyChallengesEventButton* button) { _hudButton = button; }
  WeeklyChallengesEventButton* HUDButton() const { return _hudButton; }

 protected:
  void InitializeEvent(WeeklyChallengesEvent& event) override {
    if (_hudButton != nullptr) _hudButton->Initialize(event);
  }
  void DeinitializeEvent() override {
    if (_hudButton != nullptr) _hudButton->Deinitialize();
  }

 private:
  WeeklyChallengesEventButton* _hudButton = nullptr;
};

}  // namespace isle
