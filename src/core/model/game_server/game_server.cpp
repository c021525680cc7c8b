#include "src/core/model/game_server/game_server.h"

#include <utility>

#include "sdk/purchasing/purchasing_sdk.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/social/social_services_manager.h"
#include "src/backend/vardel_server/social_authentication_setting.h"
#include "src/backend/vardel_server/vardel_account_storage.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/device/device.h"
#include "src/core/model/game_server/mab_manager.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/settings/settings.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/services/install_checker/install_checker.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

namespace {
constexpr std::string_view kVardelServer = "VardelServer";
constexpr std::string_view kWebService = "WebService";
constexpr std::string_view kMABManager = "MABManager";

// The trusted clock of the run once it has started; the device's before that (a model built
// without a run, as in tools and tests).
engine::DateTime TrustedUtcNow() {
  AntiCheatDateTime* clock = AntiCheatDateTime::OfRun();
  if (clock != nullptr && clock->IsStarted()) return clock->UtcNow();
  return engine::DateTime::UtcNow();
}
}  // namespace

// The device settings' social sign-in switch, as the backend's objects see it.
class SettingsSocialAuthentication : public ISocialAuthenticationSetting {
 public:
  explicit SettingsSocialAuthentication(Settings& settings) : _settings(settings), _settingsGuard(settings.Guard()) {
    _handle = _settings.SettingChangedEvent.Add([this](SettingType type) {
      if (type == SettingType::SocialAuthentication) SocialAuthenticationChangedEvent.Fire();
    });
  }
  // The device, and its settings, may go first.
  ~SettingsSocialAuthentication() override {
    if (_settingsGuard) _settings.SettingChangedEvent.Remove(_handle);
  }
  SettingsSocialAuthentication(const SettingsSocialAuthentication&) = delete;
  SettingsSocialAuthentication& operator=(const SettingsSocialAuthentication&) = delete;

  bool SocialAuthenticationAllowed() const override { return _settings.SocialAuthenticationAllowed(); }
  void ToggleSocialAuthenticationAllowed(bool on) override { _settings.ToggleSocialAuthenticationAllowed(on); }

 private:
  Settings& _settings;
  engine::LifeGuard _settingsGuard;
  engine::EventHandle _handle = 0;
};

GameServer::GameServer(StorageDictionary storage, Device& device, StorageController& storageController,
                       RoutineRunner& routineRunner)
    : _storage(std::move(storage)) {
  _socialAuthentication = std::make_unique<SettingsSocialAuthentication>(device.GetSettings());
  _socialServicesManager = std::make_unique<isle::SocialServicesManager>(VardelServer::Settings().BundleId);
  _vardelServer = std::make_unique<isle::VardelServer>(_storage.GetStorageDict(kVardelServer), *_socialAuthentication,
                                                       *_socialServicesManager, storageController, &TrustedUtcNow,
                                                       VardelAccountStorage());
  // The sign-ins are reported from here, as the backend's objects know nothing of analytics; all of
  // them live exactly as long as this holder.
  _vardelServer->AuthenticationController().SignedInEvent.Add(
      [](const std::string& method, const std::string& masterAccountId) {
        Analytics::VardelLogin(method, masterAccountId);
      });
  // So is the save's id, which the cloud storage read as it was made.
  UserProperties::SetSaveGuid(_vardelServer->CloudStorage().SaveGuid);
  _vardelServer->CloudStorage().SaveGuidLoadedEvent.Add(
      [](const std::string& saveGuid) { UserProperties::SetSaveGuid(saveGuid); });
  _socialServicesManager->GameCenter().LoggedInEvent.Add([](const std::string& id) { Analytics::GameCenterLogin(id); });
  _socialServicesManager->GooglePlayGames().Instance().LoggedInEvent.Add(
      [](const std::string& id) { Analytics::GooglePlayGamesLogin(id); });
  _webService = std::make_unique<isle::WebService>(_storage.GetStorageDict(kWebService), device.GetUser(),
                                                   _vardelServer.get(), &TrustedUtcNow);
  // The price points are an action of the older game server, which the game's server answers.
  std::optional<PricePointsServerSettings> pricePoints;
  if (TavikServerUrl::IsConfigured()) {
    pricePoints.emplace();
    pricePoints->ServerAddress = TavikServerUrl::ApiUrl();
    pricePoints->CertificateAuthorityFile = VardelServer::Settings().CertificateAuthorityFile;
    // The web service is built before the store and goes after it.
    isle::WebService* webService = _webService.get();
    pricePoints->RequestParameters = [webService] { return webService->GenerateRequestParameters(); };
    pricePoints->PurchaseIntent = [webService](std::string_view item) { return webService->PurchaseIntent(item); };
  }
  _iapStore = std::make_unique<isle::IAPStore>(
      storageController.PurchaseRoot(), pricePoints, routineRunner, storageController,
      [](StorageDictionary record) { return std::make_unique<LumoStoreProduct>(std::move(record)); },
      [] { return AntiCheatDateTime::RunUtcNow(); }, sdk::PurchasingSdk::Get());
  _mabManager = std::make_unique<isle::MABManager>(_storage.GetStorageDict(kMABManager), *_webService,
                                                   device.GetUser(), _vardelServer->CloudStorage(), &TrustedUtcNow);
  // The remote configuration sits between the two; a run without the cloud services has none.
  std::vector<const IPropertyOverrideProvider*> overrideProviders{_mabManager.get()};
  if (const IPropertyOverrideProvider* remoteConfig = FirebaseManager::RemoteConfigOverrides()) {
    overrideProviders.push_back(remoteConfig);
  }
  overrideProviders.push_back(_webService.get());
  _propertyOverrideProviders = std::make_unique<isle::PropertyOverrideProviders>(std::move(overrideProviders));
  // A game the player already has is not promoted.
  CrossPromotion::CrossPromoDependencies crossPromo;
  crossPromo.isAppInstalled = [](const std::string& appId, const std::string& urlScheme) {
    return InstallChecker::IsAppInstalled(appId, urlScheme);
  };
  crossPromo.deviceId = NativeBindings::UniqueID();
  _crossPromo = std::make_unique<isle::CrossPromo>(std::move(crossPromo));
}

GameServer::~GameServer() = default;

StorageDictionary GameServer::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(kWebService, _webService->Serialize());
  storage.Set(kVardelServer, _vardelServer->Serialize());
  _iapStore->Serialize();
  storage.Set(kMABManager, _mabManager->Serialize());
  return storage;
}

ISocialAuthenticationSetting& GameServer::SocialAuthenticationSetting() { return *_socialAuthentication; }

void GameServer::Release() {
  _vardelServer->Release();
  _iapStore->Release();
  _crossPromo->Release();
}

}  // namespace isle
