// Server-tuned balance from the remote configuration: every fetched key with its text, and those
// named "property_..." or "property2__..." as balance-data overrides. Between syncs the last good
// values stay in force.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/properties/overrides/i_property_override_provider.h"

namespace isle {

class IFirebaseApp;

class IFirebaseRemoteConfig {
 public:
  virtual ~IFirebaseRemoteConfig() = default;
  virtual bool LastSyncSuccess() const = 0;
  virtual bool DidConnectWithServer() const = 0;
  virtual const OrderedMap<std::string, std::string>& Properties() const = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Initialize() = 0;
  virtual engine::Routine SyncWithServer() = 0;
};

class LumoFirebaseRemoteConfig final : public IFirebaseRemoteConfig, public IPropertyOverrideProvider {
 public:
  static constexpr std::string_view OverriddenPropertiesPrefix1 = "property_";
  static constexpr std::string_view OverriddenPropertiesPrefix2 = "property2__";

  explicit LumoFirebaseRemoteConfig(const IFirebaseApp& app) : _app(app) {}

  bool LastSyncSuccess() const override { return _lastSyncSuccess; }
  bool DidConnectWithServer() const override { return _didConnectWithServer; }
  const OrderedMap<std::string, std::string>& Properties() const override { return _properties; }
  bool IsAvailable() const override { return _isAvailable; }
  void Initialize() override;
  engine::Routine SyncWithServer() override;

  const OrderedMap<std::string, std::string>* GetPropertyOverrides() const override { return &_propertyOverrides; }
  std::string_view ProviderName() const override { return "LumoFirebaseRemoteConfig"; }

  // The balance-data key of a remote key, or none for a key without either prefix.
  static std::optional<std::string> OverrideKey(std::string_view remoteKey);

 private:
  engine::Routine FetchAndActivate();
  engine::Routine Activate();
  bool ParseFetchedProperties();
  void OnFailure();

  const IFirebaseApp& _app;
  OrderedMap<std::string, std::string> _properties;
  OrderedMap<std::string, std::string> _propertyOverrides;
  bool _lastSyncSuccess = false;
  bool _didConnectWithServer = false;
  bool _isAvailable = false;
};

}  // namespace isle
