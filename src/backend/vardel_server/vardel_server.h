// The game's one handle on its backend: the client instance, the authentication controller, the
// cloud save and the cache of other players' profiles. It keeps the signed-in player's account data
// in memory only, and offers the routine that signs the player in before the game starts.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class CloudStorage;
class GameProfileCache;
class ISocialAuthenticationSetting;
class SocialServicesManager;
class StorageController;
class VardelAuthenticationController;
class VardelAccountStorage;
class VardelVisitingManager;

// Where the backend is and how the game proves itself to it: settings of the run, never built in.
struct VardelServerSettings {
  std::string BaseUrl = VardelBackendInstance::DefaultVardelAPIUrl();
  // 32 lower-case hexadecimal digits; empty until configured.
  std::string GameAPIKey;
  std::string CertificateAuthorityFile;
  // The application's bundle identifier.
  std::string BundleId = "com.isletown.game";
  // What the player's social sign-in switch signs in with: the user-name account, or one of the
  // platforms' game services (whose desktop stand-ins prove the device's own key).
  VardelAuthenticationType SocialSignIn = VardelAuthenticationType::UsernamePassword;

  // A JSON object with "BaseUrl", "GameAPIKey", "CertificateAuthorityFile" (a local server's client
  // file) and "SocialSignIn" ("UsernamePassword", "GooglePlay" or "GameCenter"); none, with the
  // reason in error, when the file does not read, a value is not a text, the address is neither
  // http nor https or the sign-in is none of those.
  static std::optional<VardelServerSettings> LoadFile(const std::filesystem::path& file, std::string& error);
  // "UsernamePassword", "GooglePlay" or "GameCenter"; none for any other text.
  static std::optional<VardelAuthenticationType> ParseSocialSignIn(std::string_view name);
};

class VardelServer : public IStorable {
 public:
  static constexpr const char* VardelGameShortCode = "raxo";
  static constexpr const char* GameVersion = "1.4.1";
  static constexpr float SyncTimeoutSeconds = 10.0F;
  static constexpr const char* GameProfileCacheKey = "GameProfileCache";

  // Before the forever state is built; start-up reads the run's settings into it.
  static void Configure(VardelServerSettings settings);
  static const VardelServerSettings& Settings();

  // The setting, the platform services and the storage controller outlive the server; clock is the
  // trusted UTC now.
  VardelServer(StorageDictionary storage, ISocialAuthenticationSetting& setting, SocialServicesManager& socialServices,
               StorageController& storageController, VardelCredentialManager::Clock clock,
               const VardelAccountStorage& accountStorage);
  ~VardelServer() override;
  VardelServer(const VardelServer&) = delete;
  VardelServer& operator=(const VardelServer&) = delete;

  VardelBackendInstance& API() { return *_instance; }
  VardelAuthenticationController& AuthenticationController() { return *_authenticationController; }
  isle::CloudStorage& CloudStorage() { return *_cloudStorage; }
  isle::GameProfileCache& GameProfileCache() { return *_gameProfileCache; }
  VardelVisitingManager& VisitingManager() { return *_visitingManager; }
  const MasterAccountUserData* CachedMasterAccountUserData() const { return _cachedMasterAccountData.get(); }
  // Signed in and the account data fetched: the test every feature uses.
  bool IsAuthenticated() const;

  StorageDictionary Serialize() const override;
  void Release();
  void RefreshCachedMasterAccountData();
  // Signs in at launch; waits at most SyncTimeoutSeconds of game time and never fails.
  engine::Routine SyncWithServer();

  engine::Event<> CachedMasterAccountDataChangedEvent;

 private:
  void SetCachedMasterAccountData(std::shared_ptr<const MasterAccountUserData> data);
  void OnAuthenticationStateChanged();

  StorageDictionary _storage;
  std::unique_ptr<VardelBackendInstance> _instance;
  std::unique_ptr<VardelAuthenticationController> _authenticationController;
  std::unique_ptr<isle::CloudStorage> _cloudStorage;
  std::unique_ptr<isle::GameProfileCache> _gameProfileCache;
  std::unique_ptr<VardelVisitingManager> _visitingManager;
  std::shared_ptr<const MasterAccountUserData> _cachedMasterAccountData;
  engine::EventHandle _authenticationStateHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
