#include "src/grid/islands_manager/land_sale_managers.h"

#include <utility>

#include "src/grid/island/island_id.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

LandSaleManager::LandSaleManager(LiveOpsEventQuery& query, IsSale isSale, IsSoldOut isSoldOut)
    : _query(&query), _queryGuard(query.Guard()), _isSale(std::move(isSale)), _isSoldOut(std::move(isSoldOut)) {
  _activeHandle = query.ActiveEventChangedEvent.Add([this] { OnActiveEventChanged(); });
  OnActiveEventChanged();
}

LandSaleManager::~LandSaleManager() { LandSaleManager::Release(); }

void LandSaleManager::Release() {
  if (_query != nullptr && _queryGuard) _query->ActiveEventChangedEvent.Remove(_activeHandle);
  _query = nullptr;
  _event = nullptr;
}

void LandSaleManager::OnActiveEventChanged() {
  _event = nullptr;
  if (_query == nullptr || !_queryGuard) return;
  // The query hands out the running event read-only; the tracked one is the same event, to end.
  const std::shared_ptr<LiveOpsEvent>& tracked = _query->TrackedEvent();
  if (tracked == nullptr || tracked.get() != _query->ActiveEvent() || !_isSale(*tracked)) return;
  _event = tracked;
  Check();
}

void LandSaleManager::Check() {
  if (_event == nullptr || !_isSoldOut()) return;
  // Ending may change the query's active event, which forgets the kept one.
  std::shared_ptr<LiveOpsEvent> sale = _event;
  sale->ForceExpireEvent();
}

ExpansionSaleManager::ExpansionSaleManager(IslandsManager& islandsManager, LiveOpsEventQuery& expansionQuery)
    : LandSaleManager(
          expansionQuery, [](const LiveOpsEvent& event) { return dynamic_cast<const ExpansionSaleEvent*>(&event) != nullptr; },
          [&islandsManager] { return islandsManager.HasUnlockedAllExpansions(); }),
      _islandsManager(islandsManager) {
  _unlockedHandle = islandsManager.AnyExpansionUnlockedEvent.Add([this] { Check(); });
}

ExpansionSaleManager::~ExpansionSaleManager() { ExpansionSaleManager::Release(); }

void ExpansionSaleManager::Release() {
  if (_unlockedHandle != 0) _islandsManager.AnyExpansionUnlockedEvent.Remove(_unlockedHandle);
  _unlockedHandle = 0;
  LandSaleManager::Release();
}

IslandSaleManager::IslandSaleManager(IslandsManager& islandsManager, LiveOpsEventQuery& islandQuery)
    : LandSaleManager(
          islandQuery, [](const LiveOpsEvent& event) { return dynamic_cast<const IslandSaleEvent*>(&event) != nullptr; },
          [&islandsManager] { return islandsManager.AreAllIslandsUnlocked(); }),
      _islandsManager(islandsManager) {
  _unlockedHandle = islandsManager.IslandUnlockedEvent.Add([this](IslandId) { Check(); });
}

IslandSaleManager::~IslandSaleManager() { IslandSaleManager::Release(); }

void IslandSaleManager::Release() {
  if (_unlockedHandle != 0) _islandsManager.IslandUnlockedEvent.Remove(_unlockedHandle);
  _unlockedHandle = 0;
  LandSaleManager::Release();
}

}  // namespace isle
