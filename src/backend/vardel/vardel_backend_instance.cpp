/*
 * Builds the backend client from its settings and shuts it down again. The web service is made
 * first from the settings, credentials and runner, and the API objects are then built on it.
 * Shutdown goes through Release, which handles the authentication API before the runner and does
 * its work once.
 */
#include "src/backend/vardel/vardel_backend_instance.h"

#include <utility>

#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

const char* VardelBackendInstance::DefaultVardelAPIUrl() { return "https://backend.isletown.invalid"; }

VardelBackendInstance::VardelBackendInstance(const VardelBackendSettings& settings, std::shared_ptr<RoutineRunner> runner,
                                             VardelCredentialManager::Clock utcNow)
    : _runner(runner ? std::move(runner) : std::make_shared<RoutineRunner>("VardelRoutineRunner")),
      _credentials(std::move(utcNow)),
      _settings(settings.BaseUrl, settings.GameId, settings.GameAPIKey) {
  _settings.SetCertificateAuthorityFile(settings.CertificateAuthorityFile);
  // Must exist before the lines below, which dereference it to hand each API a reference.
  _webservice = std::make_unique<VardelWebservice>(_settings, _credentials, *_runner, DefaultWebRequestTimeoutSeconds);
  _authenticationApi = std::make_unique<VardelAuthenticationAPI>(_credentials, *_webservice, settings.AppleBundleId);
  _usersApi = std::make_unique<VardelUsersAPI>(*_webservice, _credentials);
  _cloudSavingApi = std::make_unique<VardelCloudSavingAPI>(settings.CloudSaveAPIVersion, settings.GameVersion,
                                                           *_webservice, _credentials);
  _simpleLeaderboardsApi = std::make_unique<VardelSimpleLeaderboardsAPI>(settings.GameVersion, *_webservice);
  _gameFriendsApi = std::make_unique<VardelGameFriendsAPI>(*_webservice);
  _gameProfileApi = std::make_unique<VardelGameProfileAPI>(*_webservice);
  _visitingApi = std::make_unique<VardelVisitingAPI>(settings.GameVersion, *_webservice);
  _adminApi = std::make_unique<VardelAdminAPI>(*_webservice, settings.AdminKey);
  _eventLeaderboardsApi = std::make_unique<VardelEventLeaderboardsAPI>(*_webservice, settings.GameVersion);
}

// Release runs while the members still exist. They are then destroyed in reverse order of
// declaration, so the API objects go before the web service, credentials and runner they use.
VardelBackendInstance::~VardelBackendInstance() { Release(); }

void VardelBackendInstance::Release() {
  if (_released) return;
  _released = true;
  _authenticationApi->Release();
  // Applies to a runner passed in by the caller as well as to one made here.
  _runner->Release();
}

}  // namespace isle
