/*
 * Serves leaderboards on request: GetLeaderboard hands a cache the request to run, and the cache
 * decides whether to run it or answer with the board it holds. Fetched records become entries on
 * their way into the cache, and the answer leaves through the changed or error event, possibly
 * before GetLeaderboard returns, so listeners must be added first. The event manager makes two
 * requests in a row and joins them into one list. Serialize puts the cache state back under the
 * keys the constructors read.
 */
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace isle {

namespace {

template <class TEntry>
typename Leaderboard<TEntry>::EntryFactory FactoryOf() {
  return [](const StorageDictionary& storage) { return TEntry(storage); };
}

}  // namespace

const std::vector<std::string>& SimpleLeaderboardsManager::OptionalProfileDataKeys() {
  static const std::vector<std::string> keys = {"Visiting_DataVersion", "LikeAmount"};
  return keys;
}

// The caches are built from _storage and _backend, which works because those members are declared
// before them; the parameters themselves have been moved from by then.
SimpleLeaderboardsManager::SimpleLeaderboardsManager(StorageDictionary storage, LeaderboardBackend backend,
                                                     SimpleLeaderboardScoreSyncer& scoreSyncer,
                                                     CachedLeaderboard<SimpleLeaderboardEntry>::Clock utcNow)
    : _storage(std::move(storage)),
      _backend(std::move(backend)),
      _scoreSyncer(scoreSyncer),
      _utcNow(utcNow),
      _topCache(_storage.GetStorageDict(GlobalTopCacheKey), _backend.IsAuthenticated, utcNow, MaxLeaderboardEntries,
                FactoryOf<SimpleLeaderboardEntry>()),
      _aroundCache(_storage.GetStorageDict(GlobalAroundCacheKey), _backend.IsAuthenticated, utcNow,
                   MaxLeaderboardEntries, FactoryOf<SimpleLeaderboardEntry>()) {}

std::vector<SimpleLeaderboardEntry> SimpleLeaderboardsManager::Convert(
    const std::vector<SimpleLeaderboardsEntry>& entries) {
  // Profiles that came with the entries are stored first, so they are in the profile cache before
  // listeners hear of the board.
  if (_backend.Profiles != nullptr) {
    for (const SimpleLeaderboardsEntry& entry : entries) {
      if (entry.GameProfile) _backend.Profiles->UpsertGameProfileData(*entry.GameProfile, _utcNow());
    }
  }
  std::vector<SimpleLeaderboardEntry> converted;
  converted.reserve(entries.size());
  for (const SimpleLeaderboardsEntry& entry : entries) converted.emplace_back(entry);
  return converted;
}

void SimpleLeaderboardsManager::GetLeaderboard(LeaderboardType leaderboardType, bool forcePull) {
  // Checked before any request, since the code below treats whatever is not Top as Around.
  if (leaderboardType != LeaderboardType::Top && leaderboardType != LeaderboardType::Around) {
    engine::Log::Error("Unknown LeaderboardType: " + std::to_string(static_cast<int>(leaderboardType)));
    throw std::out_of_range("leaderboardType");
  }
  const bool top = leaderboardType == LeaderboardType::Top;
  using Entries = std::function<void(const std::vector<SimpleLeaderboardEntry>&)>;
  using Failure = std::function<void(const VardelErrorResponse&)>;
  auto fetch = [this, top](Entries onSuccess, Failure onError) {
    auto converted = _lifetime.Bind([this, onSuccess](const auto& response) { onSuccess(Convert(response.Entries)); });
    if (top) {
      _backend.Instance->SimpleLeaderboardsAPI().GetLeaderboardTop(MaxLeaderboardEntries, OptionalProfileDataKeys(),
                                                                   converted, onError);
    } else {
      // Asks around the player's current score, taken when the request runs, which may differ from
      // the last one posted.
      _backend.Instance->SimpleLeaderboardsAPI().GetLeaderboardAround40(
          _scoreSyncer.GetLocalEntry().TotalScore(), OptionalProfileDataKeys(), converted, onError);
    }
  };
  CachedLeaderboard<SimpleLeaderboardEntry>& cache = top ? _topCache : _aroundCache;
  // The type is captured by value, so a late answer still names the list it was asked for.
  cache.PullLeaderboard(
      top ? "SLB - Top" : "SLB - AroundMe", forcePull, fetch,
      _lifetime.Bind([this, leaderboardType](const Leaderboard<SimpleLeaderboardEntry>& leaderboard) {
        LeaderboardChangedEvent.Fire(leaderboard, leaderboardType);
      }),
      _lifetime.Bind([this, leaderboardType] { LeaderboardErrorEvent.Fire(leaderboardType); }));
}

StorageDictionary SimpleLeaderboardsManager::Serialize() const {
  // Starts from the loaded dictionary, so keys not written here are kept.
  StorageDictionary storage = _storage;
  storage.Set(GlobalTopCacheKey, static_cast<const IStorable*>(&_topCache));
  storage.Set(GlobalAroundCacheKey, static_cast<const IStorable*>(&_aroundCache));
  return storage;
}

EventLeaderboardsManager::EventLeaderboardsManager(StorageDictionary storage, std::int64_t eventId,
                                                   EventLeaderboardScoreSyncer& scoreSyncer, LeaderboardBackend backend,
                                                   CachedLeaderboard<EventLeaderboardEntry>::Clock utcNow)
    : _storage(std::move(storage)),
      _eventId(eventId),
      _scoreSyncer(scoreSyncer),
      _backend(std::move(backend)),
      _cache(_storage.GetStorageDict(TopCacheKey), _backend.IsAuthenticated, std::move(utcNow), MaxEntries,
             FactoryOf<EventLeaderboardEntry>()) {
  if (std::optional<StorageDictionary> shown = _storage.TryGetStorageDict(LastShownEntryKey)) {
    _lastShownEntry.emplace(*shown);
  }
}

std::vector<EventLeaderboardEntry> EventLeaderboardsManager::Combine(std::vector<EventLeaderboardEntry> top,
                                                                     const std::vector<EventLeaderboardEntry>& around) {
  // The rank serves as index, so top must hold rank i at position i. With 250 top entries, rank
  // 245 replaces position 245 and rank 250 is appended. The size is read anew on each pass: after
  // that append, rank 250 lies inside the list, and a second entry of that rank would replace the
  // first. Negative ranks and UnknownRank are appended too.
  for (const EventLeaderboardEntry& entry : around) {
    if (entry.Rank() >= 0 && entry.Rank() < static_cast<std::int64_t>(top.size())) {
      top[static_cast<std::size_t>(entry.Rank())] = entry;
    } else {
      top.push_back(entry);
    }
  }
  return top;
}

void EventLeaderboardsManager::GetLeaderboard(bool forcePull) {
  using Entries = std::function<void(const std::vector<EventLeaderboardEntry>&)>;
  using Failure = std::function<void(const VardelErrorResponse&)>;
  auto fetch = [this](Entries onSuccess, Failure onError) {
    // The around list is asked for first and travels inside the second callback until the top list
    // arrives. A failure of either request ends in onError, so the cache gets a joined list or an
    // error, not one half.
    _backend.Instance->EventLeaderboardsAPI().GetAround40(
        _scoreSyncer.GetLeaderboardScore(), _eventId,
        _lifetime.Bind([this, onSuccess, onError](const GetEventLeaderboardEntriesAroundResponse& around) {
          std::vector<EventLeaderboardEntry> aroundEntries(around.Entries.begin(), around.Entries.end());
          _backend.Instance->EventLeaderboardsAPI().GetTopX(
              TopLeaderboardEntries, _eventId,
              [onSuccess, aroundEntries = std::move(aroundEntries)](const GetEventLeaderboardEntriesResponse& top) {
                onSuccess(Combine(std::vector<EventLeaderboardEntry>(top.Entries.begin(), top.Entries.end()),
                                  aroundEntries));
              },
              onError);
        }),
        onError);
  };
  _cache.PullLeaderboard(
      "EVLB - EventID " + std::to_string(_eventId), forcePull, fetch,
      _lifetime.Bind([this](const Leaderboard<EventLeaderboardEntry>& leaderboard) {
        LeaderboardChangedEvent.Fire(leaderboard);
      }),
      _lifetime.Bind([this] { LeaderboardErrorEvent.Fire(); }));
}

StorageDictionary EventLeaderboardsManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(TopCacheKey, static_cast<const IStorable*>(&_cache));
  // An empty last shown entry has to remove its key, because the copied dictionary may still hold
  // the one that was loaded.
  storage.SetOrRemove(LastShownEntryKey, _lastShownEntry ? static_cast<const IStorable*>(&*_lastShownEntry) : nullptr);
  return storage;
}

}  // namespace isle
