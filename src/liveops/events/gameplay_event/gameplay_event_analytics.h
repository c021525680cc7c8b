// The three life analytics events of one gameplay event, each sent once, also across restarts.
#pragma once

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class LiveOpsEvent;

class GamePlayEventAnalytics : public IStorable {
 public:
  GamePlayEventAnalytics(StorageDictionary storage, const LiveOpsEvent& liveOpsEvent);

  void EventStarted();
  void EventExpired();
  void EventEnded();
  StorageDictionary Serialize() const override;

 private:
  mutable StorageDictionary _storage;
  const LiveOpsEvent& _liveOpsEvent;
  bool _hasSentStartEvent;
  bool _hasSentExpiredEvent;
  bool _hasSentEndEvent;
};

}  // namespace isle
