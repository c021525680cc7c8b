// The player's server A/B groups: asked of the A/B-group service once per model load, kept with
// the answer in force, reported to analytics when they change, and the answer's property
// overrides handed to the balance data, where they win over every other source.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/core/routine.h"
#include "src/storage/properties/overrides/i_property_override_provider.h"
#include "src/storage/properties/overrides/server_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class WebForm;
}

namespace isle {

class CloudStorage;
class User;
class WebService;

enum class MABEnvironment { Production = 0, Development = 1 };

class MABManager : public IStorable, public IPropertyOverrideProvider {
 public:
  static constexpr std::string_view ServerPath = "/raxo";
  static constexpr std::string_view GroupAdded = "added";
  static constexpr std::string_view GroupRemoved = "removed";
  static constexpr std::string_view GroupChanged = "changed";
  static constexpr std::string_view LastResponseKey = "LastResponse";
  static constexpr std::string_view ABGroupsKey = "ABGroups";
  static constexpr int TimeoutSeconds = 5;

  using Clock = std::function<engine::DateTime()>;

  // The web service, user and cloud storage outlive it; clock is the trusted UTC now.
  MABManager(StorageDictionary storage, WebService& webService, User& user, CloudStorage& cloudStorage, Clock clock);
  ~MABManager() override;

  // The A/B-group service's address: the older server's host and "/raxo".
  static std::string ServerURL();
  static MABEnvironment Environment() { return MABEnvironment::Production; }
  // Test number to group letter; none for a text that names no groups ("notset", an error).
  static std::optional<OrderedMap<std::string, std::string>> ParseABGroups(std::string_view text);

  // One request; never fails. A failure keeps the answer in force.
  engine::Routine SyncWithServer();
  engine::WebForm RequestForm();
  void HandleServerResponse(std::string body);

  std::string ABGroup() const { return _abGroup.value_or(std::string(ServerProperties::DefaultABGroupValue)); }
  const OrderedMap<std::string, std::string>& ABGroups() const { return _abGroups; }

  const OrderedMap<std::string, std::string>* GetPropertyOverrides() const override {
    return &_serverProperties->OverrideProperties();
  }
  std::string_view ProviderName() const override { return "MABManager"; }
  StorageDictionary Serialize() const override;

 private:
  void CheckNewABGroups(std::string_view groupText);

  StorageDictionary _storage;
  WebService& _webService;
  User& _user;
  CloudStorage& _cloudStorage;
  Clock _clock;
  std::string _lastResponse;
  // None until the first answer is handled, so the first always publishes its group.
  std::optional<std::string> _abGroup;
  OrderedMap<std::string, std::string> _abGroups;
  std::unique_ptr<ServerProperties> _serverProperties;
};

}  // namespace isle
