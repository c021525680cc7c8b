// Downloadable content: features ask for a package by key for a time window and hear when its
// content is loaded, changed or unloaded. Kept on the forever root's branch "RequestableAssets" with
// one record per package key; the copies themselves live in the persistent data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/citylife/requestable_assets/requestable_asset.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class RequestableAssetsDownloadQueue;
class RequestableAssetsManifestHandler;
class RoutineRunner;
class Settings;

class RequestableAssets : public IAssetRequester {
 public:
  static constexpr std::string_view LogPrefix = "[RequestableAssets]";
  static constexpr std::int32_t CDNVersion = 4;
  static constexpr std::string_view AssetRequestsKey = "AssetRequests";
  static constexpr std::string_view CDNVersionKey = "CDNVersion";

  // What a test replaces: the trusted clock of the run and the current culture's language.
  struct Options {
    RequestableAsset::Clock UtcNow;
    RequestableAsset::LanguageSource Language;
  };

  // settings may be null (no language changes are heard). Starts pulling the catalogue.
  RequestableAssets(StorageDictionary storage, Settings* settings, RoutineRunner& routineRunner, Options options = {});
  ~RequestableAssets() override;
  RequestableAssets(const RequestableAssets&) = delete;
  RequestableAssets& operator=(const RequestableAssets&) = delete;

  std::unique_ptr<AssetRequest> RequestAsset(const std::string& key, engine::DateTime fromDate, engine::DateTime toDate,
                                             AssetRequest::AssetChangedDelegate callback);
  std::unique_ptr<IAssetRequestHandle> Request(const std::string& key, engine::DateTime from, engine::DateTime to,
                                               AssetChanged onChanged) override;
  std::string ImageError(const ILoadedAsset& asset, const std::string& key) const override;
  // The record of a key, or null.
  const RequestableAsset* Find(std::string_view key) const;
  const std::vector<std::shared_ptr<RequestableAsset>>& Assets() const { return _requestableAssets; }
  RequestableAssetsManifestHandler& ManifestHandler() { return *_requestableAssetsManifestHandler; }
  RequestableAssetsDownloadQueue& DownloadQueue() { return *_requestableAssetsDownloadQueue; }

  StorageDictionary Serialize() const;

 private:
  RequestableAsset::Services MakeServices();
  void DeleteExpiredAssets();
  void DeleteAllAssets();
  void DeleteUntrackedFolders();
  void ManifestLoaded();

  StorageDictionary _storage;
  Settings* _settings;
  RoutineRunner& _routineRunner;
  Options _options;
  std::unique_ptr<RequestableAssetsManifestHandler> _requestableAssetsManifestHandler;
  std::unique_ptr<RequestableAssetsDownloadQueue> _requestableAssetsDownloadQueue;
  std::vector<std::shared_ptr<RequestableAsset>> _requestableAssets;
  engine::EventHandle _manifestHandler = 0;
};

}  // namespace isle
