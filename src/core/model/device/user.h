// The player on this device: the older game server's identity, the install id, whether they pay,
// and the time played. Saved on the device root's branch "Device". The key is the credential for the
// older server alone; wherever the player is named elsewhere (friend code, support id, analytics,
// reports) the player id derived from it stands in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class RoutineRunner;

class User : public IStorable {
 public:
  // The game's notion of now.
  using Clock = std::function<engine::DateTime()>;

  static constexpr bool IsDeveloper = false;

  User(StorageDictionary storage, Clock clock);
  ~User() override;
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  // Writes into its own branch and returns it.
  StorageDictionary Serialize() const override;
  void ApplicationPaused(bool paused);
  void Release();

  void SetTavikServerIds(std::int64_t userId, std::string userKey);
  void SetPayingUser() { _isPayingUser = true; }
  double GetTotalSecondsPlayed() const;

  // The user's key, else the cached one, else "unknown".
  static std::string GetUserKey(const User* user);
  // The player id of that key, else "unknown".
  static std::string GetPlayerId(const User* user);

  std::int64_t UserId() const { return _userId; }
  const std::string& UserKey() const { return _userKey; }
  bool IsPayingUser() const { return _isPayingUser; }
  const std::string& InstallId() const { return _installId; }
  engine::DateTime FirstAppOpenDate() const { return _firstAppOpenDate; }
  bool IsFirstAppOpen() const { return _isFirstAppOpen; }
  bool TrackingPlaytimeFromFirstOpen() const { return _trackingPlaytimeFromFirstOpen; }
  RoutineRunner& GetRoutineRunner() { return *_routineRunner; }

 private:
  StorageDictionary _storage;
  Clock _clock;
  std::unique_ptr<RoutineRunner> _routineRunner;
  std::int64_t _userId = -1;
  std::string _userKey;
  bool _isPayingUser = false;
  std::string _installId;
  bool _didSendInstallId = false;
  engine::DateTime _firstAppOpenDate;
  bool _isFirstAppOpen = true;
  double _secondsPlayedPreviousSessions = 0;
  engine::DateTime _lastEnterGameTime;
  bool _trackingPlaytimeFromFirstOpen = false;
};

}  // namespace isle
