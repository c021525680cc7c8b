// Keeps the save tree's cloud branch in step with the signed-in account's cloud save: after every
// save it pushes the whole branch, and when the game loads (or the player signs in) it pulls the
// account's save and judges it against the local one. Acting on the judgement is the scenes' work.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/backend/cloud_storage/conflict_resolver.h"
#include "src/backend/vardel/vardel_records.h"

namespace isle {

class StorageController;
class VardelServer;

class CloudStorage {
 public:
  static constexpr const char* SaveGuidKey = "SaveGuid";
  static constexpr const char* SaveStateGuidKey = "SaveStateGuid";
  static constexpr const char* UTCSaveTimeTicksKey = "SaveTimeTicks";
  static constexpr const char* SignedUserIdKey = "UserId";
  static constexpr int TimeoutMillis = 10000;

  // Both outlive the cloud storage.
  CloudStorage(StorageController& storageController, VardelServer& vardelServer);
  ~CloudStorage();
  CloudStorage(const CloudStorage&) = delete;
  CloudStorage& operator=(const CloudStorage&) = delete;

  void Release();
  // Writes its keys into the cloud branch; part of every save.
  void Serialize();

  std::string DeviceId() const;
  std::string UserId() const;
  std::string DisplayName() const;
  bool IsAllowedToPull() const;
  bool IsAllowedToPush() const;
  bool IsPushing() const { return _isPushing; }
  bool IsPulling() const { return _isPulling; }

  void TryPush(std::int64_t playerLevel);
  void Pull();
  void Pull(std::function<void(const VardelGetCloudStorageResponse&)> onSuccess,
            std::function<void(const VardelErrorResponse&)> onError);
  // Pulls and waits at most TimeoutMillis on the trusted clock; a later answer is still handled.
  engine::Routine SyncWithServer();
  // Replaces the cloud branch with the last pulled save; the error path when there is none or it does
  // not read.
  void LoadLastCloudSaveGame(std::function<void()> onSuccess, std::function<void()> onError);
  void EnablePullOnAuthenticationChange() { _pullOnAuthenticationChange = true; }
  void OnPlayerUnlinked() { _isUnlinked = true; }
  // The session moved to another account (a device link): this device's town must not reach that
  // account's cloud before a pull has compared the two, or it would replace the other device's town.
  void HoldPushesUntilPulled() { _pushesHeldUntilPulled = true; }
  // The town is played while the start's sign-in and pull are still out: until they have ended it
  // must not reach the cloud uncompared, or it could replace a newer town there.
  void HoldPushesForTheStartPull(bool held) { _pushesHeldForTheStartPull = held; }
  bool PushesHeldForTheStartPull() const { return _pushesHeldForTheStartPull; }
  void ConflictResolved() { LastResolutionResult = ConflictSolution::None; }

  std::optional<CloudGameState> LastCloudGameState;
  ConflictSolution LastResolutionResult = ConflictSolution::None;
  engine::DateTime UTCSaveTime;
  std::string SaveGuid;
  // Each time the save's id is read from the cloud branch (at construction, and after a cloud save loads).
  engine::Event<const std::string&> SaveGuidLoadedEvent;
  const std::string& SignedUserId() const { return _signedUserId; }

  engine::Event<ConflictSolution> ConflictResolutionCompleteEvent;

 private:
  void LoadKeys();
  void OnPullCompleted(const VardelGetCloudStorageResponse& reply);
  void OnAuthenticationChanged();
  engine::DateTime UtcNow() const;

  StorageController& _storageController;
  VardelServer& _vardelServer;
  std::string _signedUserId;
  std::string _saveStateGuid;
  bool _isPushing = false;
  bool _isPulling = false;
  bool _pullOnAuthenticationChange = false;
  bool _isUnlinked = false;
  bool _pushesHeldUntilPulled = false;
  bool _pushesHeldForTheStartPull = false;
  engine::EventHandle _authenticationHandle = 0;
  engine::EventHandle _accountDataHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
