/*
 * Builds the four trackers, forwards application events to them and writes their state back for
 * saving. Pause and quit go to the engagement tracker first and then to the network-state tracker;
 * the other two are not told. Only the daily tracker takes part in loading and saving.
 */
#include "src/core/trackers/trackers.h"

#include <utility>

#include "src/core/game_state/game_state.h"
#include "src/core/network_state_tracker/network_state_tracker.h"
#include "src/core/trackers/engagement_tracker.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"
#include "src/services/performance_monitor/performance_monitor.h"

namespace isle {

Trackers::Trackers(StorageDictionary storage, RoutineRunner& routineRunner,
                   const DailyFirstAppOpenTrackerProperties& dailyFirstAppOpenTrackerProperties,
                   const PerformanceMonitorProperties& performanceMonitorProperties, GameState& gameState,
                   const AntiCheatDateTime& clock)
    : _storage(std::move(storage)) {
  // Reads from _storage because the storage parameter has already been moved from.
  _dailyFirstAppOpenTracker = std::make_unique<DailyFirstAppOpenTracker>(
      _storage.GetStorageDict(DailyFirstAppOpenTrackerStorageKey), dailyFirstAppOpenTrackerProperties, clock);
  _performanceMonitor = std::make_unique<PerformanceMonitor>(performanceMonitorProperties);
  _engagementTracker = std::make_unique<EngagementTracker>(routineRunner, clock);
  _networkStateTracker = std::make_unique<NetworkStateTracker>(
      routineRunner, [&gameState](NetworkConnectionState state) { gameState.TrackNetworkConnectionState(state); });
}

// Defined here, where the tracker types are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
Trackers::~Trackers() = default;

void Trackers::ApplicationPaused(bool paused) {
  _engagementTracker->ApplicationPaused(paused);
  _networkStateTracker->ApplicationPause(paused);
}

void Trackers::ApplicationQuit() {
  _engagementTracker->ApplicationQuit();
  _networkStateTracker->ApplicationQuit();
}

StorageDictionary Trackers::Serialize() const {
  // Starts from the stored object, so keys other than the daily tracker's are carried over into
  // the next save.
  StorageDictionary storage = _storage;
  storage.Set(DailyFirstAppOpenTrackerStorageKey, _dailyFirstAppOpenTracker.get());
  return storage;
}

}  // namespace isle
