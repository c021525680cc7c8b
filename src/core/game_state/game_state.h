// GameState: the game-wide state that is not a currency: play time (in total, this session and in
// five-minute sessions), the five city statistics summed over all islands, the time spent online,
// offline, in the background or undetermined, and when the update reminder was last shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/base/date_time.h"
#include "engine/core/routine.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/core/network_state_tracker/network_connection_state.h"
#include "src/core/tracked_property/tracked_int_property.h"
#include "src/economy/shop/shop_menu_tabs.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class GameStats;
class PopupManager;
class RoutineRunner;

class GameState : public ICityStats, public IStorable {
 public:
  // The trusted clock's UTC now; empty for the clock of the running loop (the game hands its own).
  using UtcNowSource = std::function<engine::DateTime()>;

  static constexpr std::int32_t MagicElevenSeconds = 11;
  static constexpr std::int32_t AnalyticsPopulationEmployeesThreshold = 25;
  static constexpr double UpdateReminderIntervalSeconds = 172800;

  // Starts counting play time on the game's routine runner; popupManager and gameStats outlive the
  // state. Tests hand in a clock of their own.
  GameState(StorageDictionary storage, PopupManager& popupManager, RoutineRunner& gameRoutineRunner,
            GameStats& gameStats, UtcNowSource utcNow = {});
  ~GameState() override;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  TrackedPropertyReadOnly<std::int64_t>& TotalMinutesPlayed() { return _totalMinutesPlayed; }
  TrackedPropertyReadOnly<std::int64_t>& TotalFiveMinuteSessions() { return _totalFiveMinuteSessions; }
  TrackedPropertyReadOnly<std::int32_t>& GlobalHappiness() { return _globalHappiness; }
  TrackedPropertyReadOnly<std::int32_t>& GlobalPopulation() { return _globalPopulation; }
  TrackedPropertyReadOnly<std::int32_t>& GlobalHousing() { return _globalHousing; }
  TrackedPropertyReadOnly<std::int32_t>& GlobalEmployees() { return _globalEmployees; }
  TrackedPropertyReadOnly<std::int32_t>& GlobalJobs() { return _globalJobs; }
  std::int32_t MinutesPlayedInThisSession() const { return _minutesPlayedInThisSession; }
  std::int32_t SecondsPlayedInThisSession() const { return _secondsPlayedInThisSession; }
  engine::DateTime FirstPlayTimeDateTime() const { return _firstPlayTimeDateTime; }
  std::int64_t OnlineTime() const { return _onlineTime; }
  std::int64_t OfflineTime() const { return _offlineTime; }
  std::int64_t BackgroundTime() const { return _backgroundTime; }
  std::int64_t UndeterminedTime() const { return _undeterminedTime; }

  std::int32_t Happiness() const override { return _globalHappiness.Value(); }
  std::int32_t Population() const override { return _globalPopulation.Value(); }
  std::int32_t Housing() const override { return _globalHousing.Value(); }
  std::int32_t Employees() const override { return _globalEmployees.Value(); }
  std::int32_t Jobs() const override { return _globalJobs.Value(); }

  // Each adds an island's change, which may be negative.
  void AddGlobalPopulation(std::int32_t pop);
  void AddGlobalHousing(std::int32_t room);
  void AddGlobalHappiness(std::int32_t smiles);
  void AddGlobalEmployees(std::int32_t emp);
  void AddGlobalJobs(std::int32_t jobs);
  // Given the sums over all islands, logs and corrects every total that differs.
  void CorrectGlobalIslandStatsIfNeeded(std::int32_t population, std::int32_t housing, std::int32_t happiness,
                                        std::int32_t employees, std::int32_t jobs);

  // Credits the time since the last report to the state that held during it.
  void TrackNetworkConnectionState(NetworkConnectionState state);

  ShopMenuTabs GetShopMenuTabForLowestStat() const;

  // Shows the reminder when forced, for a new game version, or 48 hours after it was last shown.
  void ShowUpdate(bool forceShow);

  StorageDictionary Serialize() const override;

 private:
  engine::Routine CountGameTime(engine::LifeGuard guard);
  void AddFrameTime(float unscaledDeltaTime);
  void CountMinute();
  void AddToStatistic(TrackedIntProperty& statistic, std::int32_t delta, std::int32_t* absoluteDelta);
  double TimingUtcNow() const;

  StorageDictionary _storage;
  PopupManager& _popupManager;
  GameStats& _gameStats;
  UtcNowSource _utcNow;

  TrackedLongProperty _totalMinutesPlayed;
  TrackedLongProperty _totalFiveMinuteSessions;
  TrackedIntProperty _globalHappiness;
  TrackedIntProperty _globalPopulation;
  TrackedIntProperty _globalHousing;
  TrackedIntProperty _globalEmployees;
  TrackedIntProperty _globalJobs;
  std::int32_t _populationAbsDelta;
  std::int32_t _employeesAbsDelta;
  std::string _shownUpdatePopupVersion;
  double _shownUpdatePopupTimestamp;
  engine::DateTime _firstPlayTimeDateTime;
  std::int64_t _onlineTime;
  std::int64_t _offlineTime;
  std::int64_t _backgroundTime;
  std::int64_t _undeterminedTime;

  float _secondsTimer = 0;
  float _minuteTimer = 0;
  engine::DateTime _lastNetworkStateReport;
  std::int32_t _minutesPlayedInThisSession = 0;
  std::int32_t _secondsPlayedInThisSession = 0;
  // Ends the counting routine should the runner outlive the state.
  engine::Lifetime _lifetime;
};

}  // namespace isle
