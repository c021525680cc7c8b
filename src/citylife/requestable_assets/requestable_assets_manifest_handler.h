// Pulls the content host's catalogue once per run, retrying a minute after each failure, and answers
// which version of a package (and which archive in a language) the host offers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/citylife/requestable_assets/asset_manifest.h"

namespace isle {

class RoutineRunner;

class RequestableAssetsManifestHandler {
 public:
  using Clock = std::function<engine::DateTime()>;
  static constexpr std::int32_t ManifestPullRetryTimeInMinutes = 1;

  // Starts the first pull at once.
  RequestableAssetsManifestHandler(RoutineRunner& routineRunner, Clock utcNow);
  ~RequestableAssetsManifestHandler();
  RequestableAssetsManifestHandler(const RequestableAssetsManifestHandler&) = delete;
  RequestableAssetsManifestHandler& operator=(const RequestableAssetsManifestHandler&) = delete;

  bool HasPulledManifest() const { return _hasPulledManifest; }
  void DownloadAssetManifest();
  // -1 when the catalogue lacks the key.
  std::int32_t GetAssetVersion(std::string_view key) const;
  std::optional<RequestableAssetArchive> GetArchive(std::string_view key, std::string_view isoCode) const;
  void FireManifestLoadedEvent() { ManifestLoadedEvent.Fire(); }

  engine::Event<> ManifestLoadedEvent;

 private:
  void Pulled(bool succeeded, const std::string& error, const std::string& text);
  engine::Routine RetryRoutine(engine::DateTime at);

  RoutineRunner& _routineRunner;
  Clock _utcNow;
  std::vector<RequestableAssetManifestEntry> _availableAssets;
  engine::Routine _retryPullManifestRoutine;
  bool _hasPulledManifest = false;
  engine::Lifetime _lifetime;
};

// Every wait of the downloadable content: until the trusted clock reaches a moment, checked once a
// second of real time, so a clock corrected by the server is followed.
engine::Routine WaitUntilUtc(std::function<engine::DateTime()> utcNow, engine::DateTime at);

}  // namespace isle
