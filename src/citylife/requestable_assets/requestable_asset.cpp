/*
 * Merges the windows asked for one package key into a single span and steers the package through
 * download, load and unload. Each new request, withdrawal or language change ends in Load, which
 * stops everything, fetches the current language or moves on to loading it. Two routines wait for
 * the span's start and end, and the queue hands finished downloads back through a callback.
 * AssetRequest is the holder's side: it registers a window under its own address and passes on
 * each content change until it is released. Dispose must come before the queue goes, because it
 * withdraws requests from it.
 */
#include "src/citylife/requestable_assets/requestable_asset.h"

#include <algorithm>
#include <utility>

#include "engine/base/time_span.h"
#include "engine/core/log.h"
#include "src/citylife/requestable_assets/downloaded_asset_language.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets_download_queue.h"
#include "src/citylife/requestable_assets/requestable_assets_manifest_handler.h"
#include "src/core/settings/settings.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

RequestableAsset::RequestableAsset(Services services, std::string key)
    : _services(std::move(services)), _key(std::move(key)) {
  Subscribe();
}

RequestableAsset::RequestableAsset(StorageDictionary storage, Services services)
    : _storage(std::move(storage)), _services(std::move(services)) {
  // The key is read first because the handling of a broken language record below needs it.
  _key = _storage.Get<std::string>(KeyStorageKey, "unknown");
  _downloadFromDate = _storage.GetDateTime(DownloadFromDateStorageKey, engine::DateTime::MaxValue);
  _loadFromDate = _storage.GetDateTime(LoadFromDateStorageKey, engine::DateTime::MinValue);
  // A record without an end date reads as MinValue, so it counts as long expired and goes at the
  // next expiry check.
  _availableToDate = _storage.GetDateTime(AvailableToDateStorageKey, engine::DateTime::MinValue);
  for (const auto& [isoCode, record] : _storage.GetDictionary<StorageDictionary>(DownloadedLanguagesStorageKey)) {
    try {
      // Built before the map is touched, so a record that throws leaves no null entry behind.
      auto language = std::make_unique<DownloadedAssetLanguage>(record);
      _downloadedLanguages[isoCode] = std::move(language);
    } catch (const StorageDictionaryError& error) {
      engine::Log::Warning("[RequestableAssets] The record of '" + _key + "' in '" + isoCode + "' is dropped: " + error.what());
      DownloadedAssetLanguage::Delete(_key, isoCode);
    }
  }
  Subscribe();
}

RequestableAsset::~RequestableAsset() { Dispose(); }

// Both constructors end here, so the two wait routines exist before any call that starts or stops
// them.
void RequestableAsset::Subscribe() {
  _waitToLoadRoutine = std::make_unique<RestartableRoutine>(_services.Runner, [this]() -> engine::Routine {
    // The coroutine is a lambda without captures: self and the date are parameters and so are
    // copied into its frame, where captures would die with the temporary lambda. The date is read
    // when the routine starts, so a restart waits for the span as it is then.
    return [](RequestableAsset* self, engine::DateTime at) -> engine::Routine {
      co_yield WaitUntilUtc(self->_services.UtcNow, at);
      self->LoadAssets();
    }(this, _loadFromDate);
  });
  _waitToUnloadRoutine = std::make_unique<RestartableRoutine>(_services.Runner, [this]() -> engine::Routine {
    return [](RequestableAsset* self, engine::DateTime at) -> engine::Routine {
      co_yield WaitUntilUtc(self->_services.UtcNow, at);
      // A load still waiting is stopped before the unload, or it could bring the content back
      // after the span has closed.
      self->_waitToLoadRoutine->StopRoutine();
      self->UnloadAssets();
    }(this, _availableToDate);
  });
  if (_services.DeviceSettings != nullptr) {
    _settingsGuard = _services.DeviceSettings->Guard();
    _settingsHandler = _services.DeviceSettings->SettingChangedEvent.Add([this](SettingType type) {
      if (type == SettingType::Language) LanguageChanged();
    });
  }
}

// The flag is set before StopLoading because unloading fires AssetChangedEvent, and a listener
// that calls back into Load must find it closed. The routines are released last, as StopLoading
// still uses them. A second call does nothing.
void RequestableAsset::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_settingsGuard && _settingsHandler != 0) {
    _services.DeviceSettings->SettingChangedEvent.Remove(_settingsHandler);
  }
  StopLoading();
  _waitToLoadRoutine->Release();
  _waitToUnloadRoutine->Release();
}

std::vector<std::string> RequestableAsset::DownloadedLanguages() const {
  std::vector<std::string> codes;
  for (const auto& [isoCode, language] : _downloadedLanguages) codes.push_back(isoCode);
  return codes;
}

std::string RequestableAsset::CurrentLanguage() const { return _services.Language(); }

// A source is known by its address alone and has one window: asking again replaces its dates
// instead of adding a second entry.
void RequestableAsset::RequestAsset(const void* source, engine::DateTime from, engine::DateTime to) {
  auto found = std::find_if(_requestedDates.begin(), _requestedDates.end(),
                            [&](const RequestedDates& dates) { return dates.Source == source; });
  if (found != _requestedDates.end()) {
    found->FromDate = from;
    found->ToDate = to;
  } else {
    _requestedDates.push_back({source, from, to});
  }
  UpdateTiming();
  Load();
}

// An unknown source removes nothing, yet the timing and state are still worked out again. When the
// last window goes, Load stops downloads and unloads the content, but the copies on disk stay.
void RequestableAsset::RemoveRequest(const void* source) {
  std::erase_if(_requestedDates, [&](const RequestedDates& dates) { return dates.Source == source; });
  UpdateTiming();
  Load();
}

void RequestableAsset::UpdateTiming() {
  // With no windows left the last span is kept, so it is still saved and decides at a later start
  // whether the copies have expired.
  if (_requestedDates.empty()) return;
  _loadFromDate = engine::DateTime::MaxValue;
  _availableToDate = engine::DateTime::MinValue;
  // Windows of 10 to 20 June and 15 to 30 June give a span of 10 to 30 June, with the download due
  // on 7 June. A gap between two windows is covered as well.
  for (const RequestedDates& dates : _requestedDates) {
    _loadFromDate = std::min(_loadFromDate, dates.FromDate);
    _availableToDate = std::max(_availableToDate, dates.ToDate);
  }
  // A window from the calendar's first days would download before the calendar starts.
  constexpr auto kLead = static_cast<std::int64_t>(DownloadDaysBefore * engine::TimeSpan::kTicksPerDay);
  const engine::DateTime download = _loadFromDate.Ticks() - engine::DateTime::MinValue.Ticks() < kLead
                                        ? engine::DateTime::MinValue
                                        : _loadFromDate.AddDays(-DownloadDaysBefore);
  if (download != _downloadFromDate) {
    _downloadFromDate = download;
    // Requests already queued carry their own date, so they are moved too, and the queue then
    // picks its next one again.
    for (auto& [isoCode, request] : _pendingDownloadRequests) request->UpdateDownloadDate(download);
    // A request let go after the cache itself is gone must not reach its queue.
    if (!_disposed) _services.Queue.TryStartNextDownload();
  }
}

void RequestableAsset::Load() {
  if (_disposed) return;
  // The comparison is strict: a span that ends exactly now still counts as open.
  if (_requestedDates.empty() || _availableToDate < _services.UtcNow()) {
    StopLoading();
    return;
  }
  if (HasDownloadedAsset(CurrentLanguage())) {
    TryLoadAssets();
  } else {
    DownloadAssets();
  }
}

void RequestableAsset::TryLoadAssets() {
  if (_loadFromDate > _services.UtcNow()) {
    _waitToLoadRoutine->StartRoutine();
  } else {
    LoadAssets();
  }
}

void RequestableAsset::LoadAssets() {
  const std::string isoCode = CurrentLanguage();
  auto found = _downloadedLanguages.find(isoCode);
  // Also ends here when the content in this language is already loaded, so repeated calls to Load
  // neither read it again nor fire the event.
  if (found == _downloadedLanguages.end() || (_loadedAsset != nullptr && _currentLoadedLanguage == isoCode)) return;
  std::shared_ptr<LoadedAsset> loaded = found->second->Load();
  // A copy that does not load is deleted and fetched anew. It cannot be the loaded language at
  // this point, so DeleteLanguage does not call Load from here.
  if (loaded == nullptr) {
    DeleteLanguage(isoCode);
    DownloadAssets();
    return;
  }
  // Content in the former language stays up until its replacement has loaded. It is disposed
  // before the event fires, so listeners must take the pointer they are given and drop the old
  // one.
  std::shared_ptr<LoadedAsset> previous = std::exchange(_loadedAsset, loaded);
  _currentLoadedLanguage = isoCode;
  if (previous != nullptr) previous->Dispose();
  _waitToLoadRoutine->StopRoutine();
  _waitToUnloadRoutine->StartRoutine();
  AssetChangedEvent.Fire(loaded);
}

void RequestableAsset::DownloadAssets() {
  const std::string isoCode = CurrentLanguage();
  // One request per language is enough; without this check each call to Load would queue another.
  if (_pendingDownloadRequests.contains(isoCode)) return;
  if (!DownloadedAssetLanguage::IsSafeName(_key) || !DownloadedAssetLanguage::IsSafeName(isoCode)) {
    engine::Log::Error("[RequestableAssets] '" + _key + "' in '" + isoCode + "' is not a package name the game fetches");
    return;
  }
  auto request = std::make_shared<AssetDownloadRequest>(
      _key, isoCode, _downloadFromDate,
      [this, guard = _lifetime.guard()](std::unique_ptr<DownloadedAssetLanguage> language) {
        if (guard) Downloaded(std::move(language));
      });
  // Recorded before the queue gets the request, because Downloaded erases this entry and must not
  // run before it exists.
  _pendingDownloadRequests[isoCode] = request;
  _services.Queue.RequestDownload(std::move(request));
}

void RequestableAsset::Downloaded(std::unique_ptr<DownloadedAssetLanguage> language) {
  const std::string isoCode = language->LanguageISOCode();
  _pendingDownloadRequests.erase(isoCode);
  _downloadedLanguages[isoCode] = std::move(language);
  // The package may arrive up to three days early, so this either loads it or starts the wait for
  // the span's start.
  TryLoadAssets();
}

void RequestableAsset::UnloadAssets() {
  if (_loadedAsset != nullptr) {
    // The members are emptied before the event, so a listener that asks for the content during it
    // already finds none.
    std::shared_ptr<LoadedAsset> previous = std::exchange(_loadedAsset, nullptr);
    _currentLoadedLanguage.clear();
    previous->Dispose();
    AssetChangedEvent.Fire(nullptr);
  }
  _waitToUnloadRoutine->StopRoutine();
}

void RequestableAsset::StopLoading() {
  StopDownloadRequests();
  UnloadAssets();
  _waitToLoadRoutine->StopRoutine();
  _waitToUnloadRoutine->StopRoutine();
}

void RequestableAsset::StopDownloadRequests() {
  // Removing a request can make the queue start another, so the map is emptied first and the loop
  // runs over a local copy.
  auto pending = std::exchange(_pendingDownloadRequests, {});
  for (auto& [isoCode, request] : pending) _services.Queue.RemoveDownloadRequest(request);
}

void RequestableAsset::DeleteLanguage(const std::string& isoCode) {
  auto found = _downloadedLanguages.find(isoCode);
  if (found == _downloadedLanguages.end()) return;
  found->second->Delete();
  _downloadedLanguages.erase(found);
  // When the deleted copy was the one on show, its content is unloaded and Load fetches the
  // language again if the span is still open.
  if (_loadedAsset != nullptr && _currentLoadedLanguage == isoCode) {
    UnloadAssets();
    Load();
  }
}

void RequestableAsset::DeleteOutdatedAssets(std::int32_t currentVersion) {
  std::vector<std::string> outdated;
  for (const auto& [isoCode, language] : _downloadedLanguages)
    if (language->Version() != currentVersion) outdated.push_back(isoCode);
  for (const std::string& isoCode : outdated) DeleteLanguage(isoCode);
}

void RequestableAsset::Delete() {
  // Content is unloaded and downloads are withdrawn before the files go, so no listener still
  // holds valid content of a deleted copy.
  Dispose();
  for (const auto& [isoCode, language] : _downloadedLanguages) language->Delete();
  _downloadedLanguages.clear();
}

void RequestableAsset::LanguageChanged() {
  const std::string isoCode = CurrentLanguage();
  std::vector<std::string> others;
  for (const auto& [code, request] : _pendingDownloadRequests)
    if (code != isoCode) others.push_back(code);
  for (const std::string& code : others) {
    // This copy keeps the request alive after its map entry is erased, until the queue has let go
    // of it.
    std::shared_ptr<AssetDownloadRequest> request = _pendingDownloadRequests[code];
    _pendingDownloadRequests.erase(code);
    _services.Queue.RemoveDownloadRequest(request);
  }
  Load();
}

StorageDictionary RequestableAsset::Serialize() const {
  // Written into the dictionary the asset was restored from, so entries this class does not know
  // survive. Only the merged span is saved, not the single windows: features must ask again after
  // a start.
  _storage.Set(KeyStorageKey, std::string_view(_key));
  _storage.SetDateTime(DownloadFromDateStorageKey, _downloadFromDate);
  _storage.SetDateTime(LoadFromDateStorageKey, _loadFromDate);
  _storage.SetDateTime(AvailableToDateStorageKey, _availableToDate);
  StorageDictionary languages;
  for (const auto& [isoCode, language] : _downloadedLanguages) languages.Set(isoCode, language->Serialize());
  _storage.Set(DownloadedLanguagesStorageKey, languages);
  return _storage;
}

// ---- AssetRequest

AssetRequest::AssetRequest(std::shared_ptr<RequestableAsset> requestableAsset, engine::DateTime from,
                           engine::DateTime to, AssetChangedDelegate callback)
    : _requestableAsset(std::move(requestableAsset)), _callback(std::move(callback)) {
  // The window is registered before the listener is added. If that loads the content on the spot,
  // the event passes unheard and the check below reports it, so the callback hears it once and not
  // twice.
  _requestableAsset->RequestAsset(this, from, to);
  _handler = _requestableAsset->AssetChangedEvent.Add([this](const std::shared_ptr<LoadedAsset>& asset) { Changed(asset); });
  if (_requestableAsset->HasLoadedAsset()) Changed(_requestableAsset->GetLoadedAsset());
}

AssetRequest::~AssetRequest() { Release(); }

// Needs a request that has not been released, unlike the two getters below, which then answer
// false and null.
const std::string& AssetRequest::Key() const { return _requestableAsset->Key(); }
bool AssetRequest::HasLoadedAsset() const { return _requestableAsset != nullptr && _requestableAsset->HasLoadedAsset(); }
std::shared_ptr<LoadedAsset> AssetRequest::GetLoadedAsset() const {
  return _requestableAsset != nullptr ? _requestableAsset->GetLoadedAsset() : nullptr;
}

void AssetRequest::Changed(const std::shared_ptr<LoadedAsset>& asset) {
  if (_callback) _callback(asset);
  AssetChangedEvent.Fire(asset);
}

void AssetRequest::Release() {
  if (_requestableAsset == nullptr) return;
  // Moving the pointer out first makes a nested Release return at once, and the local copy keeps
  // the asset alive to the end. The listener goes before the window does, so the holder does not
  // hear the unload its own release may cause.
  std::shared_ptr<RequestableAsset> asset = std::move(_requestableAsset);
  asset->AssetChangedEvent.Remove(_handler);
  _callback = nullptr;
  asset->RemoveRequest(this);
}

}  // namespace isle
