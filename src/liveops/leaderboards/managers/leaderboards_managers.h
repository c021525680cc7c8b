// The leaderboard managers: they pull their lists through a cache and announce each answer through
// their events. The global manager serves the top of the board and the board around the player; an
// event's manager serves the top of the event's board combined with the part around the player.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/liveops/leaderboards/cached_leaderboard.h"
#include "src/liveops/leaderboards/entries/leaderboard_entries.h"
#include "src/liveops/leaderboards/leaderboard_backend.h"
#include "src/liveops/leaderboards/score_syncers/leaderboard_score_syncers.h"

namespace isle {

class SimpleLeaderboardsManager : public IStorable {
 public:
  static constexpr std::int32_t MaxLeaderboardEntries = 100;
  static constexpr const char* GlobalTopCacheKey = "GlobalTopCache";
  static constexpr const char* GlobalAroundCacheKey = "GlobalAroundCache";
  static const std::vector<std::string>& OptionalProfileDataKeys();

  // The syncer and what the backend hands in outlive the manager.
  SimpleLeaderboardsManager(StorageDictionary storage, LeaderboardBackend backend,
                            SimpleLeaderboardScoreSyncer& scoreSyncer, CachedLeaderboard<SimpleLeaderboardEntry>::Clock utcNow);

  bool AvailableOnPlatform() const { return true; }
  // Answers through LeaderboardChangedEvent or LeaderboardErrorEvent, at once from the cache or later.
  // Throws std::out_of_range for a type other than Top and Around.
  void GetLeaderboard(LeaderboardType leaderboardType, bool forcePull);
  SimpleLeaderboardScoreSyncer& ScoreSyncer() { return _scoreSyncer; }

  StorageDictionary Serialize() const override;

  engine::Event<const Leaderboard<SimpleLeaderboardEntry>&, LeaderboardType> LeaderboardChangedEvent;
  engine::Event<LeaderboardType> LeaderboardErrorEvent;

 private:
  std::vector<SimpleLeaderboardEntry> Convert(const std::vector<SimpleLeaderboardsEntry>& entries);

  StorageDictionary _storage;
  LeaderboardBackend _backend;
  SimpleLeaderboardScoreSyncer& _scoreSyncer;
  CachedLeaderboard<SimpleLeaderboardEntry>::Clock _utcNow;
  CachedLeaderboard<SimpleLeaderboardEntry> _topCache;
  CachedLeaderboard<SimpleLeaderboardEntry> _aroundCache;
  engine::Lifetime _lifetime;
};

class EventLeaderboardsManager : public IStorable {
 public:
  static constexpr std::int32_t TopLeaderboardEntries = 250;
  static constexpr std::int32_t MaxEntries = 290;  // the top plus 40 around the player
  static constexpr const char* TopCacheKey = "TopCache";
  static constexpr const char* LastShownEntryKey = "LastShownEntry";

  EventLeaderboardsManager(StorageDictionary storage, std::int64_t eventId, EventLeaderboardScoreSyncer& scoreSyncer,
                           LeaderboardBackend backend, CachedLeaderboard<EventLeaderboardEntry>::Clock utcNow);

  void GetLeaderboard(bool forcePull);
  const Leaderboard<EventLeaderboardEntry>& GetCachedLeaderboard() const { return _cache.Leaderboard(); }
  const std::optional<LastShownLeaderboardEntry>& LastShownEntry() const { return _lastShownEntry; }
  void SetLastShownEntry(std::optional<LastShownLeaderboardEntry> entry) { _lastShownEntry = std::move(entry); }

  // The top list with the entries around the player laid over it by rank.
  static std::vector<EventLeaderboardEntry> Combine(std::vector<EventLeaderboardEntry> top,
                                                    const std::vector<EventLeaderboardEntry>& around);

  StorageDictionary Serialize() const override;

  engine::Event<const Leaderboard<EventLeaderboardEntry>&> LeaderboardChangedEvent;
  engine::Event<> LeaderboardErrorEvent;

 private:
  StorageDictionary _storage;
  std::int64_t _eventId;
  EventLeaderboardScoreSyncer& _scoreSyncer;
  LeaderboardBackend _backend;
  CachedLeaderboard<EventLeaderboardEntry> _cache;
  std::optional<LastShownLeaderboardEntry> _lastShownEntry;
  engine::Lifetime _lifetime;
};

}  // namespace isle
