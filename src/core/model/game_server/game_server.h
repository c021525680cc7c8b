// The server objects that outlive a game, on the forever root's branch "GameServer": the backend's
// server object (branch "VardelServer"), the older game server's web service ("WebService"), the
// in-app store, which keeps itself in the save tree's purchase root, the server A/B groups
// ("MABManager") and the ordered sources of balance overrides that a new game's balance data takes.
#pragma once

#include <memory>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class CrossPromo;
class Device;
class IAPStore;
class MABManager;
class PropertyOverrideProviders;
class RoutineRunner;
class StorageController;
class VardelServer;
class SettingsSocialAuthentication;
class ISocialAuthenticationSetting;
class SocialServicesManager;
class WebService;

class GameServer {
 public:
  GameServer(StorageDictionary storage, Device& device, StorageController& storageController,
             RoutineRunner& routineRunner);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  isle::IAPStore& IAPStore() { return *_iapStore; }
  isle::VardelServer& VardelServer() { return *_vardelServer; }
  isle::WebService& WebService() { return *_webService; }
  isle::MABManager& MABManager() { return *_mabManager; }
  isle::CrossPromo& CrossPromo() { return *_crossPromo; }
  // The platform sign-in services and the player's social sign-in switch as the backend sees it.
  isle::SocialServicesManager& SocialServicesManager() { return *_socialServicesManager; }
  ISocialAuthenticationSetting& SocialAuthenticationSetting();
  // A/B groups first, then the web service: the first source to give a key keeps it.
  const isle::PropertyOverrideProviders& PropertyOverrideProviders() const { return *_propertyOverrideProviders; }

  // Its branch, as kept; the store writes itself into the purchase root.
  StorageDictionary Serialize() const;
  void Release();

 private:
  StorageDictionary _storage;
  std::unique_ptr<SettingsSocialAuthentication> _socialAuthentication;
  // Before the server object, whose sign-ins use its services.
  std::unique_ptr<isle::SocialServicesManager> _socialServicesManager;
  std::unique_ptr<isle::VardelServer> _vardelServer;
  std::unique_ptr<isle::WebService> _webService;
  std::unique_ptr<isle::IAPStore> _iapStore;
  std::unique_ptr<isle::MABManager> _mabManager;
  std::unique_ptr<isle::PropertyOverrideProviders> _propertyOverrideProviders;
  std::unique_ptr<isle::CrossPromo> _crossPromo;
};

}  // namespace isle
