/*
 * Posts the local player's score to the backend from a repeating routine and remembers the entry
 * the backend sends back. A change of account data, or the unlock of the global board, restarts or
 * stops that routine; in a round the derived class reads the score, skips a post that is not due
 * and otherwise waits for the answer. The last synced entry is the shared state: it decides what
 * counts as unchanged, gives GetLocalEntry its identity and is saved by Serialize. Release runs
 * from the derived destructors, while the members the routine uses still exist.
 */
#include "src/liveops/leaderboards/score_syncers/leaderboard_score_syncers.h"

#include <algorithm>
#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/backend/vardel/leaderboards_utils.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {
constexpr const char* LastSyncedEntryKey = "LastSyncedEntry";
constexpr const char* LastSyncedDateTimeKey = "LastSyncedDateTime";
}  // namespace

template <class TEntry>
BaseLeaderboardScoreSyncer<TEntry>::BaseLeaderboardScoreSyncer(StorageDictionary storage, LeaderboardBackend backend,
                                                               RoutineRunner& runner, Clock utcNow)
    : _storage(std::move(storage)), _backend(std::move(backend)), _utcNow(std::move(utcNow)) {
  if (std::optional<StorageDictionary> entry = _storage.TryGetStorageDict(LastSyncedEntryKey)) {
    _lastSyncedEntry.emplace(*entry);
  }
  _lastSyncedDateTime = _storage.GetDateTime(LastSyncedDateTimeKey, std::optional<engine::DateTime>());
  // Created but not started; UpdateSyncScoreLoopRoutine does that. The loop calls virtual methods
  // of the derived class, which is not yet constructed at this point.
  _syncLoop = std::make_unique<RestartableRoutine>(runner, [this] { return SyncScoreLoopRoutine(); });
  if (_backend.AccountDataChanged != nullptr) {
    _accountDataHandle = _backend.AccountDataChanged->Add([this] { UpdateSyncScoreLoopRoutine(); });
  }
}

template <class TEntry>
void BaseLeaderboardScoreSyncer<TEntry>::SetLastSyncedEntry(std::optional<TEntry> entry) {
  // The date follows the entry: set to now with a new one, cleared without one. A repeated post of
  // the same score therefore also restarts the wait for the next repeat.
  _lastSyncedEntry = std::move(entry);
  _lastSyncedDateTime = _lastSyncedEntry ? std::optional<engine::DateTime>(_utcNow()) : std::nullopt;
}

template <class TEntry>
void BaseLeaderboardScoreSyncer<TEntry>::UpdateSyncScoreLoopRoutine() {
  if (_released) return;
  // A post of the loop being replaced is let go, so that at most one is ever in flight.
  _lifetime.Cancel();
  if (CanSyncScore()) {
    _syncLoop->StartRoutine(true);
  } else {
    // Without the last entry GetLocalEntry builds from the account data again, so the name and id
    // of a former account do not carry over.
    SetLastSyncedEntry(std::nullopt);
    _syncLoop->StopRoutine();
  }
}

template <class TEntry>
engine::Routine BaseLeaderboardScoreSyncer<TEntry>::SyncScoreLoopRoutine() {
  for (;;) {
    // Tested again in each round, because the wait below runs whether or not a post was possible.
    if (CanSyncScore()) co_yield SyncScoreRoutine();
    co_yield engine::WaitForSeconds(WaitForResyncTimeSeconds);
  }
}

template <class TEntry>
void BaseLeaderboardScoreSyncer<TEntry>::Release() {
  if (_released) return;
  // Set first, so an account change or unlock that still reaches UpdateSyncScoreLoopRoutine cannot
  // start the loop again; it also makes a second call do nothing here.
  _released = true;
  if (_backend.AccountDataChanged != nullptr) _backend.AccountDataChanged->Remove(_accountDataHandle);
  _syncLoop->StopRoutine();
  _lifetime.Cancel();
}

template <class TEntry>
std::string BaseLeaderboardScoreSyncer<TEntry>::AccountDisplayName() const {
  const MasterAccountUserData* data = _backend.AccountData ? _backend.AccountData() : nullptr;
  return data != nullptr && !data->DisplayName.empty() ? data->DisplayName : "unknown";
}

template <class TEntry>
std::string BaseLeaderboardScoreSyncer<TEntry>::AccountUserId() const {
  const MasterAccountUserData* data = _backend.AccountData ? _backend.AccountData() : nullptr;
  return data != nullptr && !data->UserId.empty() ? data->UserId : "unknown";
}

template <class TEntry>
StorageDictionary BaseLeaderboardScoreSyncer<TEntry>::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetOrRemove(LastSyncedEntryKey, _lastSyncedEntry ? static_cast<const IStorable*>(&*_lastSyncedEntry) : nullptr);
  storage.SetOrRemove(LastSyncedDateTimeKey, _lastSyncedDateTime);
  return storage;
}

// The template's bodies are in a .cpp, so the entry types it is used with must be instantiated
// here; another type would fail to link.
template class BaseLeaderboardScoreSyncer<SimpleLeaderboardEntry>;
template class BaseLeaderboardScoreSyncer<EventLeaderboardEntry>;

SimpleLeaderboardScoreSyncer::SimpleLeaderboardScoreSyncer(StorageDictionary storage,
                                                           const LeaderboardsProperties& properties, XPLevel& xpLevel,
                                                           XPLevelUnlockableFeatureManager& unlockableFeatureManager,
                                                           ScoreSource scores, LeaderboardBackend backend,
                                                           RoutineRunner& runner, Clock utcNow)
    : BaseLeaderboardScoreSyncer(std::move(storage), std::move(backend), runner, std::move(utcNow)),
      _xpLevel(xpLevel),
      _scores(std::move(scores)),
      _unlockRequirement(std::make_unique<UnlockableFeatureXPLevelRequirement>(unlockableFeatureManager, xpLevel,
                                                                               properties.UnlockLevel())) {
  _unlockedHandle = _unlockRequirement->UnlockedEvent.Add([this] { UpdateSyncScoreLoopRoutine(); });
}

SimpleLeaderboardScoreSyncer::~SimpleLeaderboardScoreSyncer() { Release(); }

void SimpleLeaderboardScoreSyncer::Release() {
  if (_unlockRequirement) {
    _unlockRequirement->UnlockedEvent.Remove(_unlockedHandle);
    _unlockRequirement->Release();
  }
  BaseLeaderboardScoreSyncer::Release();
}

void SimpleLeaderboardScoreSyncer::GetLeaderboardScores(std::int32_t& primary, std::int32_t& secondary,
                                                        std::int32_t& tertiary) const {
  const ScoreComponents components = _scores ? _scores() : ScoreComponents{};
  // Keeps each score within its share of the packed total. A secondary of 2^21 would weigh as much
  // as a whole primary point (2^21 x 2^21 = 2^42). Negative values become 0.
  primary = std::clamp(components.UniqueMaxLevelBuildings, 0, LeaderboardsUtils::MaxPrimaryScore);
  secondary = std::clamp(components.MaxLevelBuildings, 0, LeaderboardsUtils::MaxSecondaryScore);
  tertiary = std::clamp(components.GlobalEmployees, 0, LeaderboardsUtils::MaxTertiaryScore);
}

bool SimpleLeaderboardScoreSyncer::CanSyncScore() const {
  return BaseLeaderboardScoreSyncer::CanSyncScore() && _unlockRequirement->IsUnlocked();
}

SimpleLeaderboardEntry SimpleLeaderboardScoreSyncer::GetLocalEntry() const {
  std::int32_t primary = 0;
  std::int32_t secondary = 0;
  std::int32_t tertiary = 0;
  GetLeaderboardScores(primary, secondary, tertiary);
  // Scores and level are current in both cases; the last synced entry supplies the identity.
  // Without one the rank is -1, not yet placed. The constructor below takes the display name
  // before the user id, the event entry's takes them the other way round, and both are strings, so
  // a swap still compiles.
  if (_lastSyncedEntry) return _lastSyncedEntry->WithScore(_xpLevel.Level(), primary, secondary, tertiary);
  return SimpleLeaderboardEntry(AccountDisplayName(), AccountUserId(), -1, _xpLevel.Level(), primary, secondary,
                                tertiary);
}

engine::Routine SimpleLeaderboardScoreSyncer::SyncScoreRoutine() {
  std::int32_t primary = 0;
  std::int32_t secondary = 0;
  std::int32_t tertiary = 0;
  GetLeaderboardScores(primary, secondary, tertiary);
  const std::int32_t level = _xpLevel.Level();
  if (_lastSyncedEntry && _lastSyncedEntry->Compare(level, primary, secondary, tertiary)) {
    // An unchanged score is posted again once a day, so that the backend knows the player is active.
    if (!_lastSyncedDateTime || _utcNow() < _lastSyncedDateTime->AddDays(IdenticalScoreSyncPeriodDays)) co_return;
  }
  const std::shared_ptr<const bool> done = Post(level, primary, secondary, tertiary);
  while (!*done) co_yield nullptr;
}

// Outside the routine: its callbacks hold nothing of the routine's frame, which a stop destroys.
std::shared_ptr<const bool> SimpleLeaderboardScoreSyncer::Post(std::int32_t level, std::int32_t primary,
                                                               std::int32_t secondary, std::int32_t tertiary) {
  // The flag is shared by the routine and both callbacks, so an answer arriving after the routine
  // was destroyed still writes to live memory.
  auto done = std::make_shared<bool>(false);
  _backend.Instance->SimpleLeaderboardsAPI().PostLeaderboardScore(
      level, primary, secondary, tertiary,
      [this, done, guard = _lifetime.guard()](const PostLeaderboardScoreResponse& response) {
        *done = true;
        // The flag is set before this test so that a waiting routine ends either way. After a
        // cancel nothing of the syncer is touched, since it may be gone or serving another account
        // by now.
        if (!guard) return;
        // Stores the backend's entry, not the values sent, so the next Compare runs against what
        // the backend reported.
        SetLastSyncedEntry(SimpleLeaderboardEntry(response.UpdatedEntry));
        Analytics::LogEvent("post_score", {{"score", response.UpdatedEntry.TotalScore},
                                           {"level", std::int64_t{response.UpdatedEntry.XPLevel}}});
      },
      [done](const VardelErrorResponse& error) {
        *done = true;
        // The last synced entry and date stay as they were, so the next round tries again.
        LogErrorResponse(error, "SimpleLeaderboardScoreSyncer", "Failed to sync score");
      });
  return done;
}

EventLeaderboardScoreSyncer::EventLeaderboardScoreSyncer(StorageDictionary storage, std::int64_t eventId,
                                                         LevelSource xpLevel, LeaderboardBackend backend,
                                                         RoutineRunner& runner, Clock utcNow,
                                                         GetLeaderboardScoreDelegate score)
    : BaseLeaderboardScoreSyncer(std::move(storage), std::move(backend), runner, std::move(utcNow)),
      _eventId(eventId),
      _xpLevel(std::move(xpLevel)),
      _score(std::move(score)) {}

// Stops the loop before _xpLevel and _score are destroyed; the base destructor would run too late
// for that.
EventLeaderboardScoreSyncer::~EventLeaderboardScoreSyncer() { Release(); }

EventLeaderboardEntry EventLeaderboardScoreSyncer::GetLocalEntry() const {
  const std::int32_t level = _xpLevel ? _xpLevel() : 0;
  if (_lastSyncedEntry) return _lastSyncedEntry->WithScore(level, GetLeaderboardScore());
  return EventLeaderboardEntry(AccountUserId(), AccountDisplayName(), level, -1, GetLeaderboardScore());
}

engine::Routine EventLeaderboardScoreSyncer::SyncScoreRoutine() {
  const std::int32_t score = GetLeaderboardScore();
  const std::int32_t level = _xpLevel ? _xpLevel() : 0;
  // Zero or less is not posted, and unlike on the global board an unchanged score is not repeated
  // after a while. With level 5 and score 120 synced, the same pair ends at the next test, while
  // level 6 with 120 is posted.
  if (score <= 0) co_return;
  if (_lastSyncedEntry && _lastSyncedEntry->XPLevel() == level && _lastSyncedEntry->EventScore() == score) co_return;
  const std::shared_ptr<const bool> done = Post(level, score);
  while (!*done) co_yield nullptr;
}

std::shared_ptr<const bool> EventLeaderboardScoreSyncer::Post(std::int32_t level, std::int32_t score) {
  auto done = std::make_shared<bool>(false);
  // Copied so that the error callback can name the event without holding the syncer, which may be
  // gone when a failure arrives.
  const std::int64_t eventId = _eventId;
  _backend.Instance->EventLeaderboardsAPI().PostScore(
      level, score, eventId,
      [this, done, guard = _lifetime.guard()](const PostEventLeaderboardScoreResponse& response) {
        *done = true;
        if (guard) SetLastSyncedEntry(EventLeaderboardEntry(response.UpdatedEntry));
      },
      [done, eventId](const VardelErrorResponse& error) {
        *done = true;
        LogErrorResponse(error, "EventLeaderboardScoreSyncer",
                         "Failed to sync score for eventId '" + std::to_string(eventId) + "'");
      });
  return done;
}

}  // namespace isle
