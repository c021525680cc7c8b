// The live events inside a game: the events manager (the saved timeline), the web manager (the
// pull, sent as the game is built) and the query manager the rest of the game asks.
#pragma once

#include <memory>

#include "src/liveops/event_managers/live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/liveops/event_managers/live_ops_events_web_manager.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class LiveOps : public IStorable {
 public:
  static constexpr const char* LiveOpsEventsManagerKey = "LiveOpsEventsManager";
  static constexpr const char* LiveOpsEventsWebManagerKey = "LiveOpsEventsWebManager";

  LiveOps(StorageDictionary storage, LiveOpsPullFields fields, LiveOpsEventDependencies dependencies,
          LiveOpsSettings settings = LiveOpsSettings::Current());
  ~LiveOps() override;
  LiveOps(const LiveOps&) = delete;
  LiveOps& operator=(const LiveOps&) = delete;

  isle::LiveOpsEventsManager& LiveOpsEventsManager() { return *_eventsManager; }
  isle::LiveOpsEventsWebManager& LiveOpsEventsWebManager() { return *_webManager; }
  isle::LiveOpsEventQueryManager& LiveOpsEventQueryManager() { return *_queryManager; }

  StorageDictionary Serialize() const override;
  // Once; the queries stop following first, so no view is left with a released event.
  void Release();

 private:
  mutable StorageDictionary _storage;
  std::unique_ptr<isle::LiveOpsEventsManager> _eventsManager;
  std::unique_ptr<isle::LiveOpsEventsWebManager> _webManager;
  std::unique_ptr<isle::LiveOpsEventQueryManager> _queryManager;
  bool _released = false;
};

}  // namespace isle
