/*
 * Keeps one shared record per package key, hands out requests on them and tidies the storage
 * folder at start. The constructor restores the saved records, drops expired ones or those of
 * another layout version, and then removes folders that no record accounts for. Once the catalogue
 * is in, outdated copies are deleted and the download queue is set going. Records share the queue,
 * runner, clock and language source through MakeServices, so they are disposed before the queue is
 * destroyed.
 */
#include "src/citylife/requestable_assets/requestable_assets.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "src/citylife/requestable_assets/downloaded_asset_language.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets_download_queue.h"
#include "src/citylife/requestable_assets/requestable_assets_manifest_handler.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace fs = std::filesystem;

RequestableAssets::RequestableAssets(StorageDictionary storage, Settings* settings, RoutineRunner& routineRunner,
                                     Options options)
    : _storage(std::move(storage)), _settings(settings), _routineRunner(routineRunner), _options(std::move(options)) {
  // Missing sources are filled in before the handler and the queue below take their copies of the
  // clock.
  if (!_options.UtcNow) _options.UtcNow = [] { return AntiCheatDateTime::RunUtcNow(); };
  if (!_options.Language) _options.Language = [] { return Localization::CurrentCulture().ISOCode(); };
  _requestableAssetsManifestHandler = std::make_unique<RequestableAssetsManifestHandler>(_routineRunner, _options.UtcNow);
  _requestableAssetsDownloadQueue = std::make_unique<RequestableAssetsDownloadQueue>(
      _routineRunner, *_requestableAssetsManifestHandler, _options.UtcNow);

  std::vector<StorageDictionary> saved;
  try {
    saved = _storage.GetList<StorageDictionary>(AssetRequestsKey);
  } catch (const StorageDictionaryError& error) {
    // An unreadable list leaves no records, so the clean-up further down clears the folder and
    // packages are fetched again when asked for.
    engine::Log::Warning(std::string(LogPrefix) + " The asset requests do not read: " + error.what());
  }
  for (StorageDictionary& record : saved) {
    // Caught per record, so one that does not read costs only its own package.
    try {
      _requestableAssets.push_back(std::make_shared<RequestableAsset>(record, MakeServices()));
    } catch (const StorageDictionaryError& error) {
      engine::Log::Warning(std::string(LogPrefix) + " A requested asset does not read: " + error.what());
    }
  }
  // A save without a number reads as 0, which differs from 4, so it is treated like another layout
  // and everything goes.
  const std::int32_t savedVersion = _storage.Get<std::int32_t>(CDNVersionKey, 0);
  if (savedVersion == CDNVersion) {
    DeleteExpiredAssets();
  } else {
    DeleteAllAssets();
  }
  // Must follow the restoring of the records: run earlier, it would find no key tracked and delete
  // every copy.
  DeleteUntrackedFolders();
  _manifestHandler = _requestableAssetsManifestHandler->ManifestLoadedEvent.Add([this] { ManifestLoaded(); });
  // A catalogue that arrived before the listener was added has fired its event already, so it is
  // handled here.
  if (_requestableAssetsManifestHandler->HasPulledManifest()) ManifestLoaded();
}

RequestableAssets::~RequestableAssets() {
  _requestableAssetsManifestHandler->ManifestLoadedEvent.Remove(_manifestHandler);
  // Features may still hold requests that keep an asset alive. Disposing it here, while the queue
  // still exists, means a later release does not reach into the queue.
  for (const auto& asset : _requestableAssets) asset->Dispose();
}

RequestableAsset::Services RequestableAssets::MakeServices() {
  return {*_requestableAssetsDownloadQueue, _routineRunner, _settings, _options.UtcNow, _options.Language};
}

std::unique_ptr<AssetRequest> RequestableAssets::RequestAsset(const std::string& key, engine::DateTime fromDate,
                                                              engine::DateTime toDate,
                                                              AssetRequest::AssetChangedDelegate callback) {
  std::shared_ptr<RequestableAsset> asset;
  for (const auto& candidate : _requestableAssets)
    if (candidate->Key() == key) asset = candidate;
  if (asset == nullptr) {
    asset = std::make_shared<RequestableAsset>(MakeServices(), key);
    // The record stays in the list after its requests are released, so its copies are saved and
    // can serve the next request for the key.
    _requestableAssets.push_back(asset);
  }
  // When the content is already loaded, the callback runs inside this constructor, before the
  // caller has the returned handle.
  return std::make_unique<AssetRequest>(std::move(asset), fromDate, toDate, std::move(callback));
}

std::unique_ptr<IAssetRequestHandle> RequestableAssets::Request(const std::string& key, engine::DateTime from,
                                                               engine::DateTime to, AssetChanged onChanged) {
  // The same request through the interface. An empty onChanged is allowed, and a null asset tells
  // the listener that the content was unloaded.
  return RequestAsset(key, from, to, [onChanged = std::move(onChanged)](const std::shared_ptr<LoadedAsset>& asset) {
    if (onChanged) onChanged(asset);
  });
}

std::string RequestableAssets::ImageError(const ILoadedAsset& asset, const std::string& key) const {
  // An empty answer means the image is there. Otherwise it is the asset's own reason, or a plain
  // "No image" with the key when none was given.
  LoadedImage image = asset.TryGetImage(key);
  return image ? std::string() : (image.error.empty() ? "No image " + key : image.error);
}

const RequestableAsset* RequestableAssets::Find(std::string_view key) const {
  for (const auto& asset : _requestableAssets)
    if (asset->Key() == key) return asset.get();
  return nullptr;
}

void RequestableAssets::DeleteExpiredAssets() {
  const engine::DateTime now = _options.UtcNow();
  std::erase_if(_requestableAssets, [&](const std::shared_ptr<RequestableAsset>& asset) {
    // An asset whose span ends exactly now is kept. Its copies are deleted inside the predicate,
    // just before the record itself is erased.
    if (!(asset->AvailableToDate() < now)) return false;
    asset->Delete();
    return true;
  });
}

void RequestableAssets::DeleteAllAssets() {
  for (const auto& asset : _requestableAssets) asset->Delete();
  _requestableAssets.clear();
  // Copies of another layout are not recorded in this one: nothing in the folder is kept.
  std::error_code error;
  // The error code overload does not throw, so a folder that cannot be removed does not stop the
  // start.
  fs::remove_all(RequestableAssetsSettings::StorageFolder(), error);
}

void RequestableAssets::DeleteUntrackedFolders() {
  const fs::path folder = RequestableAssetsSettings::StorageFolder();
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  // Paths are gathered first and removed at the end, so no folder changes while it is being
  // iterated.
  std::vector<fs::path> untracked;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Folder names must equal keys exactly, as the record is looked up by the bare name.
    const RequestableAsset* asset = name.empty() ? nullptr : Find(name);
    if (asset == nullptr) {
      if (!name.empty()) {
        engine::Log::Warning(std::string(LogPrefix) + " Key '" + name +
                             "' was not found in the downloaded assets. Deleting the downloaded asset.");
        untracked.push_back(entry.path());
      }
      continue;
    }
    // Inside a tracked key, only recorded languages stay: a half-unpacked or unrecorded folder goes.
    const std::vector<std::string> languages = asset->DownloadedLanguages();
    // With only "en" recorded for a key, a folder "de" beside it is removed and "en" stays.
    const std::set<std::string> kept(languages.begin(), languages.end());
    for (const fs::directory_entry& language : fs::directory_iterator(entry.path(), error)) {
      if (!kept.contains(language.path().filename().string())) untracked.push_back(language.path());
    }
  }
  for (const fs::path& path : untracked) fs::remove_all(path, error);
}

// Outdated copies go first, because deleting one that is loaded queues its replacement. The queue
// starts nothing before the catalogue is in, so requests made earlier wait for the call at the
// end.
void RequestableAssets::ManifestLoaded() {
  for (const auto& asset : _requestableAssets)
    asset->DeleteOutdatedAssets(_requestableAssetsManifestHandler->GetAssetVersion(asset->Key()));
  _requestableAssetsDownloadQueue->TryStartNextDownload();
}

StorageDictionary RequestableAssets::Serialize() const {
  // Starts from a copy of what was read, so other entries on the branch survive. The current
  // layout number is written with the records, which lets the next start keep them.
  StorageDictionary storage = _storage;
  storage.SetCollection(AssetRequestsKey, _requestableAssets);
  storage.Set(CDNVersionKey, CDNVersion);
  return storage;
}

}  // namespace isle
