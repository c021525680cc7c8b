// The score syncers: a loop on the game's routine runner that posts the local score whenever it has
// changed, looking again a minute after each look, and only while the player is signed in. The
// global syncer posts the town's three-part score (and an unchanged one again once a day); an event
// syncer posts its event's score.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/scheduling/restartable_routine.h"
#include "src/liveops/leaderboards/entries/leaderboard_entries.h"
#include "src/liveops/leaderboards/leaderboard_backend.h"
#include "src/liveops/leaderboards/leaderboards_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class RoutineRunner;

template <class TEntry>
class BaseLeaderboardScoreSyncer : public IStorable {
 public:
  static constexpr double WaitForResyncTimeSeconds = 60.0;
  using Clock = std::function<engine::DateTime()>;  // the trusted clock

  ~BaseLeaderboardScoreSyncer() override = default;

  const std::optional<TEntry>& LastSyncedEntry() const { return _lastSyncedEntry; }
  const std::optional<engine::DateTime>& LastSyncedDateTime() const { return _lastSyncedDateTime; }
  bool IsSyncLoopRunning() const { return _syncLoop && _syncLoop->IsPlaying(); }

  virtual bool CanSyncScore() const { return _backend.IsAuthenticated && _backend.IsAuthenticated(); }
  virtual TEntry GetLocalEntry() const = 0;

  // (Re)starts the loop from its first pass while the score can be synced; otherwise forgets the
  // last post and stops.
  void UpdateSyncScoreLoopRoutine();
  virtual void Release();

  StorageDictionary Serialize() const override;

 protected:
  BaseLeaderboardScoreSyncer(StorageDictionary storage, LeaderboardBackend backend, RoutineRunner& runner, Clock utcNow);
  void SetLastSyncedEntry(std::optional<TEntry> entry);
  virtual engine::Routine SyncScoreRoutine() = 0;
  // The player's name and id for an entry made before any post.
  std::string AccountDisplayName() const;
  std::string AccountUserId() const;

  StorageDictionary _storage;
  LeaderboardBackend _backend;
  Clock _utcNow;
  std::optional<TEntry> _lastSyncedEntry;
  std::optional<engine::DateTime> _lastSyncedDateTime;
  engine::Lifetime _lifetime;  // of the post under way

 private:
  engine::Routine SyncScoreLoopRoutine();

  std::unique_ptr<RestartableRoutine> _syncLoop;
  engine::EventHandle _accountDataHandle = 0;
  bool _released = false;
};

class SimpleLeaderboardScoreSyncer : public BaseLeaderboardScoreSyncer<SimpleLeaderboardEntry> {
 public:
  static constexpr double IdenticalScoreSyncPeriodDays = 1.0;

  // The town's uncapped counts: building kinds at their top level, buildings at their top level,
  // and the town's employees.
  struct ScoreComponents {
    std::int32_t UniqueMaxLevelBuildings = 0;
    std::int32_t MaxLevelBuildings = 0;
    std::int32_t GlobalEmployees = 0;
  };
  using ScoreSource = std::function<ScoreComponents()>;

  // Everything given outlives the syncer.
  SimpleLeaderboardScoreSyncer(StorageDictionary storage, const LeaderboardsProperties& properties, XPLevel& xpLevel,
                               XPLevelUnlockableFeatureManager& unlockableFeatureManager, ScoreSource scores,
                               LeaderboardBackend backend, RoutineRunner& runner, Clock utcNow);
  ~SimpleLeaderboardScoreSyncer() override;

  // Primary, secondary and tertiary score, each capped at its limit.
  void GetLeaderboardScores(std::int32_t& primary, std::int32_t& secondary, std::int32_t& tertiary) const;
  bool CanSyncScore() const override;
  SimpleLeaderboardEntry GetLocalEntry() const override;
  UnlockableFeatureXPLevelRequirement& UnlockRequirement() { return *_unlockRequirement; }
  void Release() override;

 protected:
  engine::Routine SyncScoreRoutine() override;

 private:
  std::shared_ptr<const bool> Post(std::int32_t level, std::int32_t primary, std::int32_t secondary,
                                   std::int32_t tertiary);

  XPLevel& _xpLevel;
  ScoreSource _scores;
  std::unique_ptr<UnlockableFeatureXPLevelRequirement> _unlockRequirement;
  engine::EventHandle _unlockedHandle = 0;
};

class EventLeaderboardScoreSyncer : public BaseLeaderboardScoreSyncer<EventLeaderboardEntry> {
 public:
  using GetLeaderboardScoreDelegate = std::function<std::int32_t()>;
  using LevelSource = std::function<std::int32_t()>;  // the player's experience level

  EventLeaderboardScoreSyncer(StorageDictionary storage, std::int64_t eventId, LevelSource xpLevel,
                              LeaderboardBackend backend, RoutineRunner& runner, Clock utcNow,
                              GetLeaderboardScoreDelegate score);
  ~EventLeaderboardScoreSyncer() override;

  std::int64_t EventId() const { return _eventId; }
  std::int32_t GetLeaderboardScore() const { return _score ? _score() : 0; }
  EventLeaderboardEntry GetLocalEntry() const override;

 protected:
  engine::Routine SyncScoreRoutine() override;

 private:
  std::shared_ptr<const bool> Post(std::int32_t level, std::int32_t score);

  std::int64_t _eventId;
  LevelSource _xpLevel;
  GetLeaderboardScoreDelegate _score;
};

}  // namespace isle
