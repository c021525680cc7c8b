// End an island or expansion sale early once nothing is left to sell: the sale's query is
// followed, and while a sale of the kind runs, every unlock checks whether the town has
// unlocked all there is.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"

namespace isle {

class IslandsManager;
class LiveOpsEvent;
class LiveOpsEventQuery;

class LandSaleManager {
 public:
  using IsSale = std::function<bool(const LiveOpsEvent&)>;
  using IsSoldOut = std::function<bool()>;
  // Subscribes the check to the unlocks of the kind and answers how to unsubscribe it.
  using ListenToUnlocks = std::function<std::function<void()>(std::function<void()> check)>;

  LandSaleManager(LiveOpsEventQuery& query, IsSale isSale, IsSoldOut isSoldOut, const ListenToUnlocks& listen);
  LandSaleManager(const LandSaleManager&) = delete;
  LandSaleManager& operator=(const LandSaleManager&) = delete;
  virtual ~LandSaleManager();
  // The sale that is kept; none while no sale of the kind runs.
  const LiveOpsEvent* KeptEvent() const { return _event.get(); }
  // Stops following; a released manager ends nothing.
  void Release();

 protected:
  void Check();

 private:
  void OnActiveEventChanged();

  LiveOpsEventQuery* _query;
  engine::LifeGuard _queryGuard;
  IsSale _isSale;
  IsSoldOut _isSoldOut;
  std::function<void()> _stopListening;
  std::shared_ptr<LiveOpsEvent> _event;
  engine::EventHandle _activeHandle = 0;
};

class ExpansionSaleManager final : public LandSaleManager {
 public:
  // Both outlive the manager.
  ExpansionSaleManager(IslandsManager& islandsManager, LiveOpsEventQuery& expansionQuery);
};

class IslandSaleManager final : public LandSaleManager {
 public:
  IslandSaleManager(IslandsManager& islandsManager, LiveOpsEventQuery& islandQuery);
};

}  // namespace isle
