/*
 * Builds the managers in dependency order, since the web manager and the query manager both depend
 * on the events manager, and winds them down through Release, at the latest from the destructor.
 * Serialize refreshes two sections under the keys the constructor read them from; the query
 * manager saves nothing.
 */
#include "src/liveops/event_managers/live_ops.h"

namespace isle {

LiveOps::LiveOps(StorageDictionary storage, LiveOpsPullFields fields, LiveOpsEventDependencies dependencies,
                 LiveOpsSettings settings)
    : _storage(std::move(storage)) {
  _eventsManager =
      std::make_unique<isle::LiveOpsEventsManager>(_storage.GetStorageDict(LiveOpsEventsManagerKey), dependencies);
  _webManager = std::make_unique<isle::LiveOpsEventsWebManager>(_storage.GetStorageDict(LiveOpsEventsWebManagerKey),
                                                                *_eventsManager, std::move(fields), std::move(settings));
  _queryManager = std::make_unique<isle::LiveOpsEventQueryManager>(_eventsManager->Timeline(), dependencies.IAPStore);
}

LiveOps::~LiveOps() { Release(); }

StorageDictionary LiveOps::Serialize() const {
  _storage.Set(LiveOpsEventsManagerKey, static_cast<const IStorable*>(_eventsManager.get()));
  _storage.Set(LiveOpsEventsWebManagerKey, static_cast<const IStorable*>(_webManager.get()));
  return _storage;
}

void LiveOps::Release() {
  // An explicit call followed by the destructor comes here twice.
  if (_released) return;
  _released = true;
  _queryManager->Release();
  _eventsManager->Release();
}

}  // namespace isle
