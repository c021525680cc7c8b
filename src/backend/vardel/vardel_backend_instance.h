// The backend client, made once per run: settings, credentials, the web service and the API objects
// on it.
#pragma once

#include <memory>
#include <string>

#include "src/backend/vardel/vardel_admin_api.h"
#include "src/backend/vardel/vardel_authentication_api.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel/vardel_game_friends_api.h"
#include "src/backend/vardel/vardel_game_profile_api.h"
#include "src/backend/vardel/vardel_leaderboards_api.h"
#include "src/backend/vardel/vardel_users_api.h"
#include "src/backend/vardel/vardel_visiting_api.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

class RoutineRunner;

struct VardelBackendSettings {
  std::string BaseUrl;
  std::string GameId;
  std::string AppleBundleId;
  std::string GameVersion;
  std::string GameAPIKey;
  int CloudSaveAPIVersion = VardelCloudSavingAPI::LatestVersion;
  // See VardelSettingsManager::CertificateAuthorityFile.
  std::string CertificateAuthorityFile;
  // The server's administration key, for administration tools only; the game leaves it empty.
  std::string AdminKey;
};

class VardelBackendInstance {
 public:
  static constexpr int DefaultWebRequestTimeoutSeconds = 15;
  // The backend's default origin; a local server or a test sets its own.
  static const char* DefaultVardelAPIUrl();

  // Without a runner the instance makes its own, "VardelRoutineRunner". Throws std::out_of_range for a
  // cloud-save API version other than 1 or 2.
  VardelBackendInstance(const VardelBackendSettings& settings, std::shared_ptr<RoutineRunner> runner,
                        VardelCredentialManager::Clock utcNow);
  ~VardelBackendInstance();
  VardelBackendInstance(const VardelBackendInstance&) = delete;
  VardelBackendInstance& operator=(const VardelBackendInstance&) = delete;

  VardelAuthenticationAPI& AuthenticationAPI() { return *_authenticationApi; }
  VardelUsersAPI& UsersAPI() { return *_usersApi; }
  VardelCloudSavingAPI& CloudSavingAPI() { return *_cloudSavingApi; }
  VardelSimpleLeaderboardsAPI& SimpleLeaderboardsAPI() { return *_simpleLeaderboardsApi; }
  VardelGameFriendsAPI& GameFriendsAPI() { return *_gameFriendsApi; }
  VardelGameProfileAPI& GameProfileAPI() { return *_gameProfileApi; }
  VardelVisitingAPI& VisitingAPI() { return *_visitingApi; }
  VardelEventLeaderboardsAPI& EventLeaderboardsAPI() { return *_eventLeaderboardsApi; }
  VardelAdminAPI& AdminAPI() { return *_adminApi; }
  VardelCredentialManager& CredentialManager() { return _credentials; }
  const VardelSettingsManager& SettingsManager() const { return _settings; }

  bool IsAuthenticated() const { return _credentials.IsAuthenticated(); }
  template <class T>
  bool IsAuthenticatedWith() const {
    return dynamic_cast<const T*>(_credentials.CurrentAuthenticationData()) != nullptr;
  }
  void OverrideWebRequestTimeout(int seconds) { _webservice->SetWebRequestTimeoutSeconds(seconds); }

  // Ends every call still running without its callbacks. Once; the destructor calls it when needed.
  void Release();

 private:
  std::shared_ptr<RoutineRunner> _runner;
  VardelCredentialManager _credentials;
  VardelSettingsManager _settings;
  std::unique_ptr<VardelWebservice> _webservice;
  std::unique_ptr<VardelAuthenticationAPI> _authenticationApi;
  std::unique_ptr<VardelUsersAPI> _usersApi;
  std::unique_ptr<VardelCloudSavingAPI> _cloudSavingApi;
  std::unique_ptr<VardelSimpleLeaderboardsAPI> _simpleLeaderboardsApi;
  std::unique_ptr<VardelGameFriendsAPI> _gameFriendsApi;
  std::unique_ptr<VardelGameProfileAPI> _gameProfileApi;
  std::unique_ptr<VardelVisitingAPI> _visitingApi;
  std::unique_ptr<VardelEventLeaderboardsAPI> _eventLeaderboardsApi;
  std::unique_ptr<VardelAdminAPI> _adminApi;
  bool _released = false;
};

}  // namespace isle
