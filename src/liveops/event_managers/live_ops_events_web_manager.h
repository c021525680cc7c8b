// Asks the live-operations server once per game start for the current events, hands them to the
// events manager and records the player's A/B test groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class LiveOpsEventsManager;

// Where the pull goes: settings of the run, never built in. An empty endpoint sends nothing.
struct LiveOpsSettings {
  std::string EndpointUrl{};
  std::string GameId = "com.isletown.game";
  // A local server's own authority, trusted instead of the system's.
  std::string CertificateAuthorityFile{};

  static void Configure(LiveOpsSettings settings);
  static const LiveOpsSettings& Current();
};

// What the pull tells the server about this player.
struct LiveOpsPullFields {
  std::string GameVersion{};
  std::string CountryCode{};
  std::string InstallId{};
  std::string SaveId{};
};

class LiveOpsEventsWebManager : public IStorable {
 public:
  static constexpr const char* AbTestsKey = "AbTests";
  static constexpr std::string_view Platform = "PLAYSTORE";
  // Answers larger than this, or lists longer than MaxEventsPerPull, are not a timeline this game
  // would ever be sent; the rest of a long list is skipped, logged.
  static constexpr std::size_t MaxResponseBytes = 1024 * 1024;
  static constexpr std::size_t MaxEventsPerPull = 500;
  static constexpr int TimeoutSeconds = 20;

  // Sends the pull at once (when an endpoint is configured).
  LiveOpsEventsWebManager(StorageDictionary storage, LiveOpsEventsManager& eventsManager, LiveOpsPullFields fields,
                          LiveOpsSettings settings);
  ~LiveOpsEventsWebManager() override;
  LiveOpsEventsWebManager(const LiveOpsEventsWebManager&) = delete;
  LiveOpsEventsWebManager& operator=(const LiveOpsEventsWebManager&) = delete;

  const std::string& GetEndPoint() const { return _settings.EndpointUrl; }
  void SendWebRequest();
  // The answer's body: the "sales" list merged into the timeline.
  void ParseWebRequest(std::string_view body);
  void UpdateAbTests(std::int64_t test, std::string_view group);
  const OrderedMap<std::string, std::string>& AbTests() const { return _abTests; }
  // Whether the pull has been answered, successfully or not.
  bool IsDone() const { return _done; }

  StorageDictionary Serialize() const override;

 private:
  mutable StorageDictionary _storage;
  LiveOpsEventsManager& _eventsManager;
  LiveOpsPullFields _fields;
  LiveOpsSettings _settings;
  OrderedMap<std::string, std::string> _abTests;
  bool _done = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
