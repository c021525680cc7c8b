// The leaderboard event island's views while its event shows (enabled or expired): the event's
// button on the town's display, which takes the player to the island, and the island's own display
// with the event's points and the board's button. Entering the island shows the board by itself
// once a run, after the island's introduction.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/liveops/events/gameplay_event/views/gameplay_event_view.h"
#include "src/liveops/views/live_ops_event_currency_sprites.h"

namespace isle {

class Balance;
class BaseIsland;
class EventIslandHUDView;
class FeatureFlagProperties;
class HUDButton;
class HUDController;
class HUDCurrencyBar;
class IslandsManager;
class LEILeaderboardHUDButton;
class PopupManager;
class TutorialManager;

// The manager as the gameplay event views follow it: its events as the leaderboard events they are.
class LeaderboardEventIslandEvents {
 public:
  explicit LeaderboardEventIslandEvents(LeaderboardEventIslandEventManager& manager)
      : EventChangedEvent(manager.EventChangedEvent), _manager(manager) {}
  LeaderboardEventIslandEvent* CurrentEvent() const { return _manager.CurrentLeaderboardEventIslandEvent(); }
  engine::Event<LeaderboardEventIslandEvent*>& EventChangedEvent;

 private:
  LeaderboardEventIslandEventManager& _manager;
};

class LeaderboardEventIslandEventView final
    : public GameplayEventView<LeaderboardEventIslandEvents, LeaderboardEventIslandEvent> {
 public:
  struct Dependencies {
    Balance* balance = nullptr;
    PopupManager* popupManager = nullptr;
    IslandsManager* islandsManager = nullptr;
    HUDController* hudController = nullptr;
    // Null: the island's statistics' warnings wait for a tap.
    const FeatureFlagProperties* featureFlags = nullptr;
    // Null, or without the island's introduction: the board shows by itself on the first visit.
    const TutorialManager* tutorialManager = nullptr;    // The town's video offer, roads and photo mode, for the island's display's buttons.
    EventIslandHUDView::SharedServices townServices;
  };
  struct SceneObjects {
    // On the town's display.
    HUDButton* hudButton = nullptr;
    // The island's display and what it adds to the event island's.
    EventIslandHUDView* hud = nullptr;
    HUDCurrencyBar* pointsBar = nullptr;
    LEILeaderboardHUDButton* leaderboardButton = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects);

  // Everything outlives the view, or the view is deinitialised first.
  void Initialize(LeaderboardEventIslandEventManager& manager, const Dependencies& dependencies);

  // The island's display while the event is set up, else null.
  EventIslandHUDView* HUDInstance() const { return _hudInstance; }
  LEILeaderboardHUDButton* LeaderboardButton() const { return _leaderboardButton.get(); }
  HUDCurrencyBar* PointsBar() const { return _pointsBar.get(); }
  const LiveOpsEventCurrencySprites& CurrencySprites() const { return _currencySprites; }
  HUDButton* EventButton() const { return _hudButton.get(); }
  engine::Event<> HUDInstanceChangedEvent;

 protected:
  void InitializeEvent(LeaderboardEventIslandEvent& event) override;
  void DeinitializeEvent() override;
  // The island's display is set up while hidden at home, and a display never shown gets no destroy
  // call of its own: it is taken down with this view, so that the game's managers, which outlive the
  // scene, keep no handler of it.
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnIslandChanged(BaseIsland* island);
  bool IsIntroFinished() const;

  engine::ObjectRef<HUDButton> _hudButton;
  engine::ObjectRef<EventIslandHUDView> _hud;
  engine::ObjectRef<HUDCurrencyBar> _pointsBar;
  engine::ObjectRef<LEILeaderboardHUDButton> _leaderboardButton;
  EventIslandHUDView* _hudInstance = nullptr;
  Dependencies _dependencies;
  std::unique_ptr<LeaderboardEventIslandEvents> _events;
  engine::EventHandle _clickedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  LiveOpsEventCurrencySprites _currencySprites;
};

}  // namespace isle
