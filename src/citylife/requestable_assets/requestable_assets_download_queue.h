// Package downloads, one at a time: the waiting request due earliest first (the first to arrive among
// equals), none before its download date nor before the catalogue is pulled, and a pause that doubles
// after each failed download and is dropped after a success.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/core/routine.h"
#include "src/citylife/requestable_assets/asset_manifest.h"

namespace isle {

class DownloadedAssetLanguage;
class RequestableAssetsManifestHandler;
class RoutineRunner;

class AssetDownloadRequest {
 public:
  enum class StatusType : std::int32_t { Pending = 0, Downloading = 1, Success = 2, Error = 3 };
  using SuccessCallback = std::function<void(std::unique_ptr<DownloadedAssetLanguage>)>;
  // An archive larger than this is refused whatever the catalogue says.
  static constexpr std::uint64_t MaxArchiveBytes = 64 * 1024 * 1024;

  AssetDownloadRequest(std::string key, std::string isoCode, engine::DateTime dowloadDate, SuccessCallback successCallback);

  const std::string Key;
  const std::string IsoCode;
  engine::DateTime DowloadDate() const { return _dowloadDate; }
  StatusType CurrentStatus() const { return _currentStatus; }
  const std::optional<std::string>& ErrorMessage() const { return _errorMessage; }

  void UpdateDownloadDate(engine::DateTime date) { _dowloadDate = date; }
  // Fetches the archive, checks its size and SHA-256 against the catalogue's, and unpacks it.
  engine::Routine DownloadRoutine(std::int32_t version, std::optional<RequestableAssetArchive> expected);

 private:
  void Fail(std::string message);

  SuccessCallback _successCallback;
  engine::DateTime _dowloadDate;
  StatusType _currentStatus = StatusType::Pending;
  std::optional<std::string> _errorMessage;
};

class RequestableAssetsDownloadQueue {
 public:
  using Clock = std::function<engine::DateTime()>;
  static constexpr float DefaultRetryDelay = 5;

  RequestableAssetsDownloadQueue(RoutineRunner& routineRunner, RequestableAssetsManifestHandler& handler, Clock utcNow);
  ~RequestableAssetsDownloadQueue();
  RequestableAssetsDownloadQueue(const RequestableAssetsDownloadQueue&) = delete;
  RequestableAssetsDownloadQueue& operator=(const RequestableAssetsDownloadQueue&) = delete;

  void RequestDownload(std::shared_ptr<AssetDownloadRequest> request);
  void RemoveDownloadRequest(const std::shared_ptr<AssetDownloadRequest>& request);
  void RemoveDownloadRequests(const std::string& key);
  void TryStartNextDownload(float delay = 0);

  const AssetDownloadRequest* ActiveDownloadRequest() const { return _activeDownloadRequest.get(); }
  float CurrentDelay() const { return _delay; }

 private:
  engine::Routine WaitUntilNextDownload(engine::DateTime at);
  engine::Routine Download(std::shared_ptr<AssetDownloadRequest> request, float delay);
  void StopRoutines();

  RoutineRunner& _routineRunner;
  RequestableAssetsManifestHandler& _requestableAssetsManifestHandler;
  Clock _utcNow;
  std::vector<std::shared_ptr<AssetDownloadRequest>> _pendingDownloadRequests;
  engine::Routine _waitUntilNextDownloadRoutine;
  std::shared_ptr<AssetDownloadRequest> _activeDownloadRequest;
  engine::Routine _downloadRoutine;
  float _delay = DefaultRetryDelay;
};

}  // namespace isle
