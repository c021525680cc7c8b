// One package key shared by every feature that asks for it: the windows they asked for merge into one
// span, the current language is downloaded three days before the span opens, loaded when it opens
// and unloaded when it closes. Language changes and new catalogue versions are followed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/foundations/scheduling/restartable_routine.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AssetDownloadRequest;
class DownloadedAssetLanguage;
class LoadedAsset;
class RequestableAssetsDownloadQueue;
class RoutineRunner;
class Settings;

class RequestableAsset : public IStorable {
 public:
  using Clock = std::function<engine::DateTime()>;
  // The language of the content to show; the current culture's code unless a test says otherwise.
  using LanguageSource = std::function<std::string()>;

  static constexpr double DownloadDaysBefore = 3.0;
  static constexpr std::string_view KeyStorageKey = "Key";
  static constexpr std::string_view DownloadFromDateStorageKey = "DownloadFromDate";
  static constexpr std::string_view LoadFromDateStorageKey = "LoadFromDate";
  static constexpr std::string_view AvailableToDateStorageKey = "AvailableToDate";
  static constexpr std::string_view DownloadedLanguagesStorageKey = "DownloadLanguages";

  struct Services {
    RequestableAssetsDownloadQueue& Queue;
    RoutineRunner& Runner;
    Settings* DeviceSettings;  // null in tests that switch no language
    Clock UtcNow;
    LanguageSource Language;
  };

  RequestableAsset(Services services, std::string key);
  // A saved asset; a broken record of a language is dropped (logged) rather than failing the start.
  RequestableAsset(StorageDictionary storage, Services services);
  ~RequestableAsset() override;
  RequestableAsset(const RequestableAsset&) = delete;
  RequestableAsset& operator=(const RequestableAsset&) = delete;

  const std::string& Key() const { return _key; }
  engine::DateTime DownloadFromDate() const { return _downloadFromDate; }
  engine::DateTime LoadFromDate() const { return _loadFromDate; }
  engine::DateTime AvailableToDate() const { return _availableToDate; }
  const std::shared_ptr<LoadedAsset>& GetLoadedAsset() const { return _loadedAsset; }
  bool HasLoadedAsset() const { return _loadedAsset != nullptr; }
  bool HasDownloadedAsset(const std::string& isoCode) const { return _downloadedLanguages.contains(isoCode); }
  // Language codes of the copies on disk.
  std::vector<std::string> DownloadedLanguages() const;

  void RequestAsset(const void* source, engine::DateTime from, engine::DateTime to);
  void RemoveRequest(const void* source);
  void Load();
  void DeleteOutdatedAssets(std::int32_t currentVersion);
  // Stops everything and removes every copy from disk.
  void Delete();
  // Stops listening and loading; the copies stay on disk.
  void Dispose();

  StorageDictionary Serialize() const override;

  engine::Event<const std::shared_ptr<LoadedAsset>&> AssetChangedEvent;

 private:
  struct RequestedDates {
    const void* Source;
    engine::DateTime FromDate;
    engine::DateTime ToDate;
  };

  void Subscribe();
  void UpdateTiming();
  std::string CurrentLanguage() const;
  void TryLoadAssets();
  void LoadAssets();
  void DownloadAssets();
  void Downloaded(std::unique_ptr<DownloadedAssetLanguage> language);
  void UnloadAssets();
  void StopLoading();
  void StopDownloadRequests();
  void DeleteLanguage(const std::string& isoCode);
  void LanguageChanged();

  mutable StorageDictionary _storage;
  Services _services;
  std::vector<RequestedDates> _requestedDates;
  std::map<std::string, std::unique_ptr<DownloadedAssetLanguage>> _downloadedLanguages;
  std::map<std::string, std::shared_ptr<AssetDownloadRequest>> _pendingDownloadRequests;
  std::unique_ptr<RestartableRoutine> _waitToLoadRoutine;
  std::unique_ptr<RestartableRoutine> _waitToUnloadRoutine;
  std::string _currentLoadedLanguage;  // empty: none
  std::string _key;
  engine::DateTime _downloadFromDate = engine::DateTime::MaxValue;
  engine::DateTime _loadFromDate = engine::DateTime::MinValue;
  engine::DateTime _availableToDate = engine::DateTime::MinValue;
  std::shared_ptr<LoadedAsset> _loadedAsset;
  engine::EventHandle _settingsHandler = 0;
  engine::LifeGuard _settingsGuard;  // the device's settings may go first
  bool _disposed = false;
  engine::Lifetime _lifetime;
};

// What a feature holds while it wants a package: it hears each arrival, change and departure of the
// content, once at once when the content is already there. Release (or destruction) lets go.
class AssetRequest : public IAssetRequestHandle {
 public:
  using AssetChangedDelegate = std::function<void(const std::shared_ptr<LoadedAsset>&)>;

  AssetRequest(std::shared_ptr<RequestableAsset> requestableAsset, engine::DateTime from, engine::DateTime to,
               AssetChangedDelegate callback);
  ~AssetRequest() override;
  AssetRequest(const AssetRequest&) = delete;
  AssetRequest& operator=(const AssetRequest&) = delete;

  const std::string& Key() const;
  bool HasLoadedAsset() const;
  std::shared_ptr<LoadedAsset> GetLoadedAsset() const;
  void Release();

  engine::Event<const std::shared_ptr<LoadedAsset>&> AssetChangedEvent;

 private:
  void Changed(const std::shared_ptr<LoadedAsset>& asset);

  std::shared_ptr<RequestableAsset> _requestableAsset;
  AssetChangedDelegate _callback;
  engine::EventHandle _handler = 0;
};

}  // namespace isle
