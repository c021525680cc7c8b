/*
 * Restores the player's record from its storage branch, keeps it during the run and writes it
 * back. The constructor does the restoring and also pushes what it finds outward, to the cache,
 * analytics and attribution. Serialize writes the fields into the same branch, so a change, the
 * sent flag included, is kept for the next start only once it has run. Played time is a stored
 * total plus the span since the last pause or resume, measured by the clock passed in.
 */
#include "src/core/model/device/user.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/guid.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/attribution/adjust_manager.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {
constexpr std::string_view kUserId = "UserId";
constexpr std::string_view kUserKey = "UserKey";
constexpr std::string_view kIsPayingUser = "IsPayingUser";
constexpr std::string_view kInstallId = "InstallId";
constexpr std::string_view kDidSendInstallId = "DidSendInstallId";
constexpr std::string_view kFirstAppOpen = "FirstAppOpen";
constexpr std::string_view kSecondsPlayed = "SecondsPlayed";
constexpr std::string_view kTrackedPlaytimeFromTheStart = "TrackedPlaytimeFromTheStart";
}  // namespace

// An empty clock falls back to the device's UTC time.
User::User(StorageDictionary storage, Clock clock)
    : _storage(std::move(storage)),
      _clock(clock ? std::move(clock) : Clock([] { return engine::DateTime::UtcNow(); })) {
  _routineRunner = std::make_unique<RoutineRunner>("UserRoutineRunner");

  // Goes through the setter so that the cache and analytics match the save. A save without these
  // entries puts -1 and an empty key into the cache, replacing what it held.
  SetTavikServerIds(_storage.Get<std::int64_t>(kUserId, -1), _storage.Get<std::string>(kUserKey, ""));
  _isPayingUser = _storage.Get<bool>(kIsPayingUser, false);

  const std::optional<std::string> storedInstallId = _storage.Get<std::optional<std::string>>(kInstallId, std::nullopt);
  _installId = storedInstallId ? *storedInstallId : engine::Guid::NewGuid().ToString();

  AdjustManager::Start();
  _didSendInstallId = _storage.Get<bool>(kDidSendInstallId, false);
  if (!_didSendInstallId) {
    AdjustManager::SetInstallId(_installId);
    _didSendInstallId = true;
  }
  _routineRunner->StartRoutine(AdjustManager::SetAdjustUserPropertiesRoutine());

  const engine::DateTime now = _clock();
  const std::optional<engine::DateTime> firstAppOpen = _storage.GetDateTime(kFirstAppOpen, std::nullopt);
  _isFirstAppOpen = !firstAppOpen.has_value();
  _firstAppOpenDate = firstAppOpen.value_or(now);

  _secondsPlayedPreviousSessions = _storage.Get<double>(kSecondsPlayed, 0.0);
  _lastEnterGameTime = now;

  // With no flag saved, a stored install id means that earlier play went uncounted, so the default
  // is false; with no id either, the install is new and counting starts from its first second.
  _trackingPlaytimeFromFirstOpen = _storage.Get<bool>(kTrackedPlaytimeFromTheStart, !storedInstallId.has_value());

  UserDetailsCache::SetInstallId(_installId);
  UserDetailsCache::SetIsDeveloper(false);
}

User::~User() = default;

StorageDictionary User::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(kUserId, _userId);
  storage.Set(kUserKey, std::string_view(_userKey));
  storage.Set(kIsPayingUser, _isPayingUser);
  storage.Set(kInstallId, std::string_view(_installId));
  storage.Set(kDidSendInstallId, _didSendInstallId);
  storage.SetDateTime(kFirstAppOpen, _firstAppOpenDate);
  storage.Set(kSecondsPlayed, GetTotalSecondsPlayed());
  storage.Set(kTrackedPlaytimeFromTheStart, _trackingPlaytimeFromFirstOpen);
  return storage;
}

void User::ApplicationPaused(bool paused) {
  if (paused) {
    // The total must be taken before the start moves: with 100 stored and 30 seconds played it
    // becomes 130, and moving the start first would lose the 30. Resuming only moves the start, so
    // the time away is not added.
    _secondsPlayedPreviousSessions = GetTotalSecondsPlayed();
    _lastEnterGameTime = _clock();
    _isFirstAppOpen = false;
  } else {
    _lastEnterGameTime = _clock();
  }
}

void User::Release() { _routineRunner->Release(); }

void User::SetTavikServerIds(std::int64_t userId, std::string userKey) {
  _userId = userId;
  _userKey = std::move(userKey);
  UserProperties::SetTavikId(UserDetailsCache::PlayerIdOf(_userKey));
  UserDetailsCache::SetTavikUserId(std::to_string(_userId), _userKey);
}

// A clock set back during the session never takes played time away.
double User::GetTotalSecondsPlayed() const {
  const double session = (_clock() - _lastEnterGameTime).TotalSeconds();
  return _secondsPlayedPreviousSessions + std::max(0.0, session);
}

std::string User::GetUserKey(const User* user) {
  if (user != nullptr && !user->UserKey().empty()) return user->UserKey();
  std::string cached = UserDetailsCache::UserKey();
  if (!cached.empty()) return cached;
  return "unknown";
}

std::string User::GetPlayerId(const User* user) {
  // Does not build on GetUserKey, whose "unknown" would be hashed into an id that looks real.
  std::string key = user != nullptr ? user->UserKey() : std::string();
  if (key.empty()) key = UserDetailsCache::UserKey();
  if (key.empty()) return "unknown";
  return UserDetailsCache::PlayerIdOf(key);
}

}  // namespace isle
