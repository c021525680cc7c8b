// A leaderboard pulled from the backend at most once per run of the game, kept in the save, and
// served from the save when the backend cannot be reached. A failed fetch waits a minute before the
// next try.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_webservice.h"
#include "src/liveops/leaderboards/leaderboard.h"

namespace isle {

enum class LeaderboardType { Top = 0, Around = 1 };

// Only the board goes into the save. The session flag, the running-fetch flag and the cooldown
// live in memory, so a new run may fetch at once even if the last one ended on a failure.
template <class TEntry>
class CachedLeaderboard : public IStorable {
 public:
  static constexpr double FailureExpirationMinutes = 1.0;
  using FetchLeaderboardDelegate = std::function<void(std::function<void(const std::vector<TEntry>&)> onSuccess,
                                                      std::function<void(const VardelErrorResponse&)> onError)>;
  using IsAuthenticated = std::function<bool()>;
  using Clock = std::function<engine::DateTime()>;  // the trusted clock

  // The board is read from the _storage member because the parameter has already been moved from.
  // This needs _storage to stay declared before _leaderboard, as members are initialised in
  // declaration order.
  CachedLeaderboard(StorageDictionary storage, IsAuthenticated isAuthenticated, Clock utcNow, std::size_t maxEntries,
                    typename isle::Leaderboard<TEntry>::EntryFactory entryFactory)
      : _storage(std::move(storage)),
        _isAuthenticated(std::move(isAuthenticated)),
        _utcNow(std::move(utcNow)),
        _maxEntries(maxEntries),
        _leaderboard(_storage.GetStorageDict("Leaderboard"), maxEntries, entryFactory) {}

  const isle::Leaderboard<TEntry>& Leaderboard() const { return _leaderboard; }
  // Swaps the board without marking it as pulled, so the next successful fetch replaces it.
  void SetLeaderboard(isle::Leaderboard<TEntry> leaderboard) { _leaderboard = std::move(leaderboard); }
  bool IsUpdating() const { return _isUpdating; }

  void PullLeaderboard(const std::string& context, bool forcePull, const FetchLeaderboardDelegate& onFetchLeaderboard,
                       std::function<void(const isle::Leaderboard<TEntry>&)> onSuccess, std::function<void()> onError) {
    // A call made while a fetch is under way is dropped, and neither of its callbacks runs.
    if (_isUpdating) return;
    // forcePull gets past this check only; the login and cooldown checks below still apply to it.
    if (_hasPulledThisSession && !forcePull) {
      if (onSuccess) onSuccess(_leaderboard);
      return;
    }
    // After a failure at 12:00:00 the cooldown ends at 12:01:00: a pull at 12:00:59 falls back,
    // one at 12:01:00 fetches. Being logged out starts no cooldown, so a pull right after login
    // can fetch.
    if (!_isAuthenticated() || (_failureCooldownTime && _utcNow() < *_failureCooldownTime)) {
      FallBack(onSuccess, onError);
      return;
    }
    // Set before the fetch starts, because the delegate may answer before it returns; set
    // afterwards, the flag would stay true and block every later pull.
    _isUpdating = true;
    onFetchLeaderboard(
        _lifetime.Bind([this, onSuccess](const std::vector<TEntry>& entries) {
          _isUpdating = false;
          _leaderboard = isle::Leaderboard<TEntry>(entries, _maxEntries);
          // Set before the callback, so an unforced pull made from inside it is served from the
          // new board.
          _hasPulledThisSession = true;
          if (onSuccess) onSuccess(_leaderboard);
        }),
        _lifetime.Bind([this, context, onSuccess, onError](const VardelErrorResponse& error) {
          _isUpdating = false;
          LogErrorResponse(error, context, "Leaderboard fetch failed");
          // Counted from the moment of the failure, not from when the fetch began.
          _failureCooldownTime = _utcNow().AddMinutes(FailureExpirationMinutes);
          FallBack(onSuccess, onError);
        }));
  }

  StorageDictionary Serialize() const override {
    // Starting from the loaded dictionary keeps any other entries it held.
    StorageDictionary storage = _storage;
    storage.Set("Leaderboard", static_cast<const IStorable*>(&_leaderboard));
    return storage;
  }

 private:
  // A saved board counts as success, so onSuccess does not prove the entries are fresh; onError is
  // called only when there is nothing to show.
  void FallBack(const std::function<void(const isle::Leaderboard<TEntry>&)>& onSuccess,
                const std::function<void()>& onError) {
    if (_leaderboard.IsEmpty()) {
      if (onError) onError();
    } else if (onSuccess) {
      onSuccess(_leaderboard);
    }
  }

  StorageDictionary _storage;
  IsAuthenticated _isAuthenticated;
  Clock _utcNow;
  // Kept because each fetched board is built anew with the same limit.
  std::size_t _maxEntries;
  isle::Leaderboard<TEntry> _leaderboard;
  bool _hasPulledThisSession = false;
  bool _isUpdating = false;
  // Empty until a fetch fails. A past time is left in place, as it no longer holds anything back.
  std::optional<engine::DateTime> _failureCooldownTime;
  engine::Lifetime _lifetime;  // last: fetches still under way are let go before the rest goes
};

}  // namespace isle
