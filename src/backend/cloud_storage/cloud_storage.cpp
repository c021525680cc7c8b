/*
 * Carries the cloud branch of the save between the storage controller and the backend. Serialize
 * stamps a save with a fresh state id, the time and the signer, and TryPush sends the whole branch
 * if no gate in IsAllowedToPush is closed. A pull through Pull() or SyncWithServer ends in
 * OnPullCompleted, which keeps the reply, has ConflictResolver judge it and fires the result.
 * While that result is anything but None, pushes stop and the signature is frozen, until
 * ConflictResolved clears it. Release has to run while the server still exists, because it removes
 * two handlers from the server's events.
 */
#include "src/backend/cloud_storage/cloud_storage.h"

#include <memory>
#include <utility>

#include "engine/base/guid.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

namespace {

std::string NewGuidText() { return engine::Guid::NewGuid().ToString(); }

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

CloudStorage::CloudStorage(StorageController& storageController, VardelServer& vardelServer)
    : _storageController(storageController), _vardelServer(vardelServer) {
  VardelAuthenticationAPI& authentication = _vardelServer.API().AuthenticationAPI();
  // A sign-in may show as a new authentication state or as new account data, so both events run
  // the same handler.
  _authenticationHandle = authentication.AuthenticatingStateChangedEvent.Add([this] { OnAuthenticationChanged(); });
  _accountDataHandle = _vardelServer.CachedMasterAccountDataChangedEvent.Add([this] { OnAuthenticationChanged(); });
  LoadKeys();
}

CloudStorage::~CloudStorage() { Release(); }

void CloudStorage::Release() {
  // The destructor calls this again after an explicit release; the flag keeps the second call from
  // touching the server.
  if (_released) return;
  _released = true;
  _vardelServer.API().AuthenticationAPI().AuthenticatingStateChangedEvent.Remove(_authenticationHandle);
  _vardelServer.CachedMasterAccountDataChangedEvent.Remove(_accountDataHandle);
  _lifetime.Cancel();
}

engine::DateTime CloudStorage::UtcNow() const { return _vardelServer.API().CredentialManager().UtcNow(); }

void CloudStorage::LoadKeys() {
  const StorageDictionary cloud = _storageController.CloudStorageRoot();
  SaveGuid = cloud.Get<std::string>(SaveGuidKey, std::string());
  // A branch without an id starts a new lineage. The new id is not in the branch until Serialize
  // writes it.
  if (SaveGuid.empty()) SaveGuid = NewGuidText();
  SaveGuidLoadedEvent.Fire(SaveGuid);
  _saveStateGuid = cloud.Get<std::string>(SaveStateGuidKey, std::string());
  UTCSaveTime = cloud.GetDateTime(UTCSaveTimeTicksKey, std::optional<engine::DateTime>()).value_or(UtcNow());
  _signedUserId = cloud.Get<std::string>(SignedUserIdKey, std::string());
}

void CloudStorage::Serialize() {
  // The state id changes with every save while SaveGuid stays, so one names the state and the
  // other the lineage.
  _saveStateGuid = NewGuidText();
  UTCSaveTime = UtcNow();
  StorageDictionary cloud = _storageController.CloudStorageRoot();
  cloud.Set(SaveGuidKey, SaveGuid);
  cloud.Set(SaveStateGuidKey, _saveStateGuid);
  cloud.SetDateTime(UTCSaveTimeTicksKey, UTCSaveTime);
  // A save waiting for the player's choice keeps the signature it was made with.
  if (LastResolutionResult != ConflictSolution::None) return;
  // An empty id means no account data is cached: the branch then loses its signature, while
  // _signedUserId keeps the last signer until LoadKeys reads again or a signed-in save replaces
  // it.
  const std::string userId = UserId();
  if (userId.empty()) {
    cloud.Remove(SignedUserIdKey);
  } else {
    _signedUserId = userId;
    cloud.Set(SignedUserIdKey, userId);
  }
}

std::string CloudStorage::DeviceId() const { return NativeBindings::UniqueID(); }

std::string CloudStorage::UserId() const {
  const MasterAccountUserData* data = _vardelServer.CachedMasterAccountUserData();
  return data != nullptr ? data->UserId : std::string();
}

std::string CloudStorage::DisplayName() const {
  const MasterAccountUserData* data = _vardelServer.CachedMasterAccountUserData();
  return data != nullptr ? data->DisplayName : std::string();
}

bool CloudStorage::IsAllowedToPull() const { return _vardelServer.IsAuthenticated(); }

// Any single gate stops the push. A refused push is not queued, but a later one sends the whole
// branch as it is then, so it also carries the saves skipped in between.
bool CloudStorage::IsAllowedToPush() const {
  return !_isPulling && !_isPushing && !_isUnlinked && !_pushesHeldUntilPulled && !_pushesHeldForTheStartPull &&
         _vardelServer.IsAuthenticated() &&
         LastResolutionResult == ConflictSolution::None && _storageController.StorageWarning() == StorageWarning::None;
}

void CloudStorage::TryPush(std::int64_t playerLevel) {
  if (!IsAllowedToPush()) return;
  // Set before the call, so that a callback running inside the call still leaves the flag false.
  _isPushing = true;
  const VardelCloudGameState state(StorageController::StorageToString(_storageController.CloudStorageRoot()), UserId(),
                                   SaveGuid, _saveStateGuid, _saveStateGuid, UTCSaveTime.ToUnixTimeMilliseconds(),
                                   static_cast<std::int32_t>(playerLevel), DisplayName(), VardelServer::GameVersion, "",
                                   true);
  _vardelServer.API().CloudSavingAPI().PushCloudStorage(
      state, _saveStateGuid, DeviceId(), _lifetime.Bind([this](const VardelBaseAPIResponse&) { _isPushing = false; }),
      _lifetime.Bind([this](const VardelErrorResponse& error) {
        LogErrorResponse(error, "CloudStorage", "Failed to push cloud storage.");
        _isPushing = false;
      }));
}

void CloudStorage::Pull(std::function<void(const VardelGetCloudStorageResponse&)> onSuccess,
                        std::function<void(const VardelErrorResponse&)> onError) {
  _isPulling = true;
  try {
    _vardelServer.API().CloudSavingAPI().GetCloudStorage(
        _lifetime.Bind([this, onSuccess](const VardelGetCloudStorageResponse& reply) {
          // The flag falls only after the handler, so a TryPush made from inside the handler
          // returns without pushing, and an authentication change there starts no second pull.
          if (onSuccess) onSuccess(reply);
          _isPulling = false;
        }),
        _lifetime.Bind([this, onError](const VardelErrorResponse& error) {
          LogErrorResponse(error, "CloudStorage", "Failed to pull cloudstorage");
          if (onError) onError(error);
          _isPulling = false;
        }));
  } catch (const std::logic_error&) {
    // The API version offers no pull; its error callback has already run.
    _isPulling = false;
  }
}

void CloudStorage::Pull() {
  Pull([this](const VardelGetCloudStorageResponse& reply) { OnPullCompleted(reply); },
       [this](const VardelErrorResponse& error) {
         // This refusal is only recorded, without firing the event; a scene's resolver picks it up
         // from LastResolutionResult when it is initialised. Until it is cleared, it also blocks
         // pushes.
         if (error.ErrorCode == static_cast<std::int32_t>(VardelAPIResponseCode::CloudStorageIncompatibleSystemVersion)) {
           LastResolutionResult = ConflictSolution::InvalidGameVersion;
         }
       });
}

void CloudStorage::OnAuthenticationChanged() {
  _isUnlinked = false;
  // When both events arrive for one sign-in, the _isPulling test keeps the second from starting
  // another pull.
  if (_pullOnAuthenticationChange && _vardelServer.IsAuthenticated() && !_isPulling) Pull();
}

engine::Routine CloudStorage::SyncWithServer() {
  if (!_vardelServer.IsAuthenticated()) co_return;
  struct Answer {
    bool received = false;
  };
  // Shared with the callbacks, because an answer after the deadline arrives when this routine's
  // frame may be gone.
  auto answer = std::make_shared<Answer>();
  const engine::LifeGuard guard = _lifetime.guard();
  Pull(
      [this, answer](const VardelGetCloudStorageResponse& reply) {
        answer->received = true;
        OnPullCompleted(reply);
      },
      [answer](const VardelErrorResponse&) { answer->received = true; });
  // With TimeoutMillis at 10000, a pull begun at 12:00:00 is waited for until 12:00:10. The loop
  // tests the guard first, since UtcNow() reads members that are gone once the storage is.
  const engine::DateTime deadline = UtcNow().AddMilliseconds(TimeoutMillis);
  while (guard && !answer->received && UtcNow() < deadline) co_yield nullptr;
}

void CloudStorage::OnPullCompleted(const VardelGetCloudStorageResponse& reply) {
  if (reply.ResponseCode != static_cast<std::int32_t>(VardelAPIResponseCode::OK) &&
      reply.ResponseCode != static_cast<std::int32_t>(VardelAPIResponseCode::CloudStorageNotFound)) {
    engine::Log::ErrorFormat("[{0}]: Pulling cloud storage returned an error: {1}: {2}", "CloudStorage",
                             VardelAPIResponseCodeName(reply.ResponseCode), reply.ResponseMessage);
    return;
  }
  // Reached for a found save and for an account without one. The error return above leaves the
  // hold in place, because nothing has been compared yet.
  _pushesHeldUntilPulled = false;
  // Without a payload there is nothing to judge: no event fires and LastResolutionResult stays as
  // it was.
  if (IsBlank(reply.CloudSaveData.GamePayloadBase64)) {
    LastCloudGameState.reset();
    return;
  }
  LastCloudGameState = CloudGameState::FromCloudSaveData(reply.CloudSaveData);
  LocalGameState local;
  // The account that signed the local save, not the one signed in now; this is how a change of
  // account shows up as a conflict.
  local.SignedUserId = _signedUserId;
  local.SaveGuid = SaveGuid;
  local.DeviceId = DeviceId();
  local.Version = VardelRemoteGameVersion(VardelServer::GameVersion);
  local.UTCSaveTime = UTCSaveTime;
  // The cloud state and the result are both stored before the event fires, since handlers read
  // them from here.
  LastResolutionResult = ConflictResolver::Resolve(local, *LastCloudGameState);
  ConflictResolutionCompleteEvent.Fire(LastResolutionResult);
}

void CloudStorage::LoadLastCloudSaveGame(std::function<void()> onSuccess, std::function<void()> onError) {
  std::string text;
  if (!LastCloudGameState || !TryDecompressSaveData(LastCloudGameState->SaveGameBlob, text)) {
    if (onError) onError();
    return;
  }
  try {
    _storageController.LoadCloudStorage(text);
  } catch (const std::exception& error) {
    // The local save is untouched: the controller changes nothing when a save does not read.
    engine::Log::Error(std::string("[CloudStorage]: The cloud save could not be loaded: ") + error.what());
    if (onError) onError();
    return;
  }
  // The branch was replaced, so the ids, time and signer in memory are stale. They are read again
  // before onSuccess, which may start a game or save.
  LoadKeys();
  if (onSuccess) onSuccess();
}

}  // namespace isle
