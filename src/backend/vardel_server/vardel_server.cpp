/*
 * Reads the run's backend settings and builds from them the client, the authentication controller,
 * the cloud save, the profile cache and the visiting manager. Configure has to come before
 * construction, because the constructor copies the settings into the client. A change of
 * authentication state starts a fetch of the master account data, and the server counts as
 * authenticated only once that has arrived. SyncWithServer starts the sign-in and waits for both
 * steps within a time limit.
 */
#include "src/backend/vardel_server/vardel_server.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/social/social_services_manager.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/vardel_server/social_authentication_setting.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/visiting/vardel_visiting_manager.h"

namespace isle {

namespace {

VardelServerSettings& MutableSettings() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static VardelServerSettings& settings = *new VardelServerSettings();
  return settings;
}

}  // namespace

// The match is exact and case-sensitive: "GooglePlay" is accepted, "googleplay" is not. The name
// of None is refused as well, since the switch needs a kind to sign in with.
std::optional<VardelAuthenticationType> VardelServerSettings::ParseSocialSignIn(std::string_view name) {
  for (const VardelAuthenticationType kind : {VardelAuthenticationType::UsernamePassword,
                                              VardelAuthenticationType::GooglePlay, VardelAuthenticationType::GameCenter}) {
    if (name == VardelAuthenticationTypeName(kind)) return kind;
  }
  return std::nullopt;
}

// Starts from the defaults, so an absent key keeps its default and an unknown key is ignored.
// BundleId is not read from the file. error is written only when nothing is returned.
std::optional<VardelServerSettings> VardelServerSettings::LoadFile(const std::filesystem::path& file,
                                                                  std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "it cannot be opened";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off. Malformed or empty text then gives a discarded value,
  // which fails the object check below like any other non-object.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  VardelServerSettings settings;
  for (auto [key, field] : {std::pair{"BaseUrl", &settings.BaseUrl}, std::pair{"GameAPIKey", &settings.GameAPIKey},
                            std::pair{"CertificateAuthorityFile", &settings.CertificateAuthorityFile}}) {
    auto found = json.find(key);
    if (found == json.end()) continue;
    if (!found->is_string()) {
      error = std::string("\"") + key + "\" is not a text";
      return std::nullopt;
    }
    *field = found->get<std::string>();
  }
  if (!settings.BaseUrl.starts_with("http://") && !settings.BaseUrl.starts_with("https://")) {
    error = "\"BaseUrl\" is neither an http nor an https address";
    return std::nullopt;
  }
  if (auto found = json.find("SocialSignIn"); found != json.end()) {
    // A value that is not a text takes the same path as an unknown name, so both give the one
    // error message.
    const std::optional<VardelAuthenticationType> kind =
        found->is_string() ? ParseSocialSignIn(found->get_ref<const std::string&>()) : std::nullopt;
    if (!kind) {
      error = "\"SocialSignIn\" is none of \"UsernamePassword\", \"GooglePlay\" and \"GameCenter\"";
      return std::nullopt;
    }
    settings.SocialSignIn = *kind;
  }
  return settings;
}

// Replaces all the settings at once. A server that is already built keeps the client settings it
// copied.
void VardelServer::Configure(VardelServerSettings settings) { MutableSettings() = std::move(settings); }
const VardelServerSettings& VardelServer::Settings() { return MutableSettings(); }

VardelServer::VardelServer(StorageDictionary storage, ISocialAuthenticationSetting& setting,
                           SocialServicesManager& socialServices, StorageController& storageController,
                           VardelCredentialManager::Clock clock, const VardelAccountStorage& accountStorage)
    : _storage(std::move(storage)) {
  const VardelServerSettings& configured = Settings();
  VardelBackendSettings backend;
  backend.BaseUrl = configured.BaseUrl;
  backend.GameId = VardelGameShortCode;
  backend.AppleBundleId = configured.BundleId;
  backend.GameVersion = GameVersion;
  backend.GameAPIKey = configured.GameAPIKey;
  backend.CloudSaveAPIVersion = 2;
  backend.CertificateAuthorityFile = configured.CertificateAuthorityFile;
  // The time and a second copy of the clock are taken before clock is moved into the instance,
  // because a moved-from function must not be called. The cache and the visiting manager need them
  // further down.
  const engine::DateTime now = clock();
  VardelCredentialManager::Clock trustedNow = clock;
  // The controller keeps a reference to this instance. It is declared earlier in the class and so
  // is destroyed after the controller.
  _instance = std::make_unique<VardelBackendInstance>(backend, nullptr, std::move(clock));
  _authenticationStateHandle = _instance->AuthenticationAPI().AuthenticatingStateChangedEvent.Add(
      [this] { OnAuthenticationStateChanged(); });
  _authenticationController = std::make_unique<VardelAuthenticationController>(
      setting, *_instance, socialServices.GooglePlayGames(), socialServices.GameCenter(), configured.SocialSignIn,
      accountStorage);
  _cloudStorage = std::make_unique<isle::CloudStorage>(storageController, *this);
  _gameProfileCache = std::make_unique<isle::GameProfileCache>(_storage.GetStorageDict(GameProfileCacheKey), now);
  _visitingManager = std::make_unique<VardelVisitingManager>(
      _instance->VisitingAPI(), *_gameProfileCache, [this] { return IsAuthenticated(); }, std::move(trustedNow));
}

VardelServer::~VardelServer() { Release(); }

// Between the sign-in and the arrival of the account data this is still false, although the client
// itself already has a session.
bool VardelServer::IsAuthenticated() const { return _instance->IsAuthenticated() && _cachedMasterAccountData != nullptr; }

StorageDictionary VardelServer::Serialize() const {
  _cloudStorage->Serialize();
  StorageDictionary storage = _storage;
  // Written under the key the constructor reads, so the cache finds its entries again at the next
  // start.
  storage.Set(GameProfileCacheKey, _gameProfileCache->Serialize());
  return storage;
}

void VardelServer::Release() {
  // Release may be called by hand and runs again from the destructor; the flag makes the second
  // call do nothing.
  if (_released) return;
  _released = true;
  // Unsubscribed first, so that releasing the instance cannot call back into this server.
  _instance->AuthenticationAPI().AuthenticatingStateChangedEvent.Remove(_authenticationStateHandle);
  _cloudStorage->Release();
  _instance->Release();
}

void VardelServer::SetCachedMasterAccountData(std::shared_ptr<const MasterAccountUserData> data) {
  // Compares pointers, not contents. Clearing an empty cache fires nothing, but each fetched reply
  // is a new object and fires the event even if its data is unchanged.
  if (data == _cachedMasterAccountData) return;
  _cachedMasterAccountData = std::move(data);
  CachedMasterAccountDataChangedEvent.Fire();
}

void VardelServer::RefreshCachedMasterAccountData() {
  if (!_instance->IsAuthenticated()) {
    SetCachedMasterAccountData(nullptr);
    return;
  }
  // The cached data stays in place until the reply comes, and a failed fetch leaves it as it was.
  // After a failed first fetch it is therefore still null and IsAuthenticated stays false.
  _instance->UsersAPI().GetActiveMasterAccountData(
      [guard = _lifetime.guard(), this](const GetMasterUserAccountResponse& reply) {
        if (!guard) return;
        SetCachedMasterAccountData(std::make_shared<const MasterAccountUserData>(reply.MasterAccountData));
        engine::Log::Info("[VardelServer]: Updated cached master account data.");
      },
      [](const VardelErrorResponse& error) {
        LogErrorResponse(error, "VardelServer", "Could not update master account data");
      });
}

void VardelServer::OnAuthenticationStateChanged() {
  // Fetches only when nothing is cached, so further state changes within a session do not ask the
  // backend again.
  if (_instance->IsAuthenticated() && _cachedMasterAccountData == nullptr) {
    RefreshCachedMasterAccountData();
  } else if (!_instance->IsAuthenticated() && _cachedMasterAccountData != nullptr) {
    _cachedMasterAccountData.reset();
  }
}

engine::Routine VardelServer::SyncWithServer() {
  // Shared with the answers, which may come after the routine has ended.
  struct Answer {
    bool arrived = false;
  };
  auto answer = std::make_shared<Answer>();
  // The server may be gone when the routine resumes. The loop tests this guard before it touches
  // any member.
  const engine::LifeGuard guard = _lifetime.guard();
  _authenticationController->AutoAuthenticate([answer](const VardelAuthenticationDataBase*) { answer->arrived = true; },
                                              [answer] { answer->arrived = true; });
  // The limit is in game time: started at 3.0 seconds, the wait ends once the clock is past 13.0.
  const double deadline = engine::Time::timeAsDouble() + SyncTimeoutSeconds;
  while (guard && engine::Time::timeAsDouble() <= deadline) {
    // An answer alone is enough only with the switch off; with it on, the account data must be
    // there too. When the switch is off from the start, the answer comes during the call above and
    // the loop ends without yielding. A failure that leaves the switch on keeps the wait going to
    // the deadline.
    if (answer->arrived && (!_authenticationController->AuthenticationAllowed() || IsAuthenticated())) break;
    co_yield nullptr;
  }
}

}  // namespace isle
