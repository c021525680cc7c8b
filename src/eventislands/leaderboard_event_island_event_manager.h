// The leaderboard event-island events: at most one at a time, kept in step with the live event of
// type LeaderboardEventIsland, saved under "CurrentEvent" in its own branch of the game root.
#pragma once

#include <memory>
#include <utility>

#include "src/eventislands/i_event_island_event_manager.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_manager.h"

namespace isle {

class LeaderboardEventIslandEventManager final
    : public GameplayEventManager<LeaderboardEventIslandEvent, LeaderboardEventIslandLiveOpsEvent>,
      public IEventIslandEventManager {
 public:
  static constexpr std::string_view StorageKey = "LeaderboardEventIslandEventManager";

  // The factory outlives the manager.
  LeaderboardEventIslandEventManager(StorageDictionary storage, LiveOpsEventQuery& query,
                                     const LeaderboardEventIslandEventFactory& factory)
      : GameplayEventManager(
            std::move(storage), query,
            [&factory](const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& event) {
              return factory.CreateNewEventIslandEvent(event);
            },
            [&factory](StorageDictionary stored, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& event) {
              return factory.TryLoadEventIslandEvent(std::move(stored), event);
            }) {}

  GameContext Context() const override { return GameContext::LeaderboardEventIslandEvent; }
  IEventIslandEvent* CurrentEvent() override { return GameplayEventManager::CurrentEvent(); }
  LeaderboardEventIslandEvent* CurrentLeaderboardEventIslandEvent() const { return GameplayEventManager::CurrentEvent(); }
};

}  // namespace isle
