// The game's usage and health trackers in one stored object on the game root's "Trackers" branch:
// the daily first-app-open tracker (the only one with saved state), the performance monitor, the
// engagement tracker and the network-state tracker.
#pragma once

#include <memory>
#include <string_view>

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class DailyFirstAppOpenTracker;
class DailyFirstAppOpenTrackerProperties;
class EngagementTracker;
class GameState;
class NetworkStateTracker;
class PerformanceMonitor;
class PerformanceMonitorProperties;
class RoutineRunner;

class Trackers : public IStorable {
 public:
  static constexpr std::string_view DailyFirstAppOpenTrackerStorageKey = "DailyFirstAppOpenTracker";

  // The properties objects, the runner and the game state outlive the trackers.
  Trackers(StorageDictionary storage, RoutineRunner& routineRunner,
           const DailyFirstAppOpenTrackerProperties& dailyFirstAppOpenTrackerProperties,
           const PerformanceMonitorProperties& performanceMonitorProperties, GameState& gameState,
           const AntiCheatDateTime& clock);
  ~Trackers() override;
  Trackers(const Trackers&) = delete;
  Trackers& operator=(const Trackers&) = delete;

  EngagementTracker& GetEngagementTracker() const { return *_engagementTracker; }
  DailyFirstAppOpenTracker& GetDailyFirstAppOpenTracker() const { return *_dailyFirstAppOpenTracker; }
  NetworkStateTracker& GetNetworkStateTracker() const { return *_networkStateTracker; }
  PerformanceMonitor& GetPerformanceMonitor() const { return *_performanceMonitor; }

  void ApplicationPaused(bool paused);
  void ApplicationQuit();

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  std::unique_ptr<EngagementTracker> _engagementTracker;
  std::unique_ptr<DailyFirstAppOpenTracker> _dailyFirstAppOpenTracker;
  std::unique_ptr<NetworkStateTracker> _networkStateTracker;
  std::unique_ptr<PerformanceMonitor> _performanceMonitor;
};

}  // namespace isle
