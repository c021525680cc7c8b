/*
 * Holds on to the running sale event of one kind and force-expires it when the sold-out test
 * passes. The base class gets its kind test, sold-out test and unlock subscription as callables,
 * so the two concrete managers supply nothing but lambdas. Two signals lead to Check: an unlock,
 * and a change of the query's active event, which first picks the event to keep anew. Release
 * drops both subscriptions and the kept event, so a later Check finds nothing to end.
 */
#include "src/grid/islands_manager/land_sale_managers.h"

#include <utility>

#include "src/grid/island/island_id.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

LandSaleManager::LandSaleManager(LiveOpsEventQuery& query, IsSale isSale, IsSoldOut isSoldOut,
                                 const ListenToUnlocks& listen)
    : _query(&query), _queryGuard(query.Guard()), _isSale(std::move(isSale)), _isSoldOut(std::move(isSoldOut)) {
  // A check that came in during this subscription would find no kept event yet and return.
  _stopListening = listen([this] { Check(); });
  _activeHandle = query.ActiveEventChangedEvent.Add([this] { OnActiveEventChanged(); });
  // The event reports changes alone, so a sale already running is picked up by hand. If everything
  // is unlocked by then, the sale ends inside this constructor.
  OnActiveEventChanged();
}

LandSaleManager::~LandSaleManager() { Release(); }

void LandSaleManager::Release() {
  // The member is emptied before the call, so the destructor running after an explicit Release
  // does not unsubscribe a second time.
  if (_stopListening) std::exchange(_stopListening, nullptr)();
  // The guard tells whether the query still lives; the handle is taken back from a living query
  // and otherwise just dropped.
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
          [&islandsManager] { return islandsManager.HasUnlockedAllExpansions(); },
          [&islandsManager](std::function<void()> check) -> std::function<void()> {
            const engine::EventHandle handle = islandsManager.AnyExpansionUnlockedEvent.Add(std::move(check));
            return [&islandsManager, handle] { islandsManager.AnyExpansionUnlockedEvent.Remove(handle); };
          }) {}

IslandSaleManager::IslandSaleManager(IslandsManager& islandsManager, LiveOpsEventQuery& islandQuery)
    : LandSaleManager(
          islandQuery, [](const LiveOpsEvent& event) { return dynamic_cast<const IslandSaleEvent*>(&event) != nullptr; },
          [&islandsManager] { return islandsManager.AreAllIslandsUnlocked(); },
          [&islandsManager](std::function<void()> check) -> std::function<void()> {
            // This event passes the island's id, which the check does not take, so a wrapper
            // swallows it.
            const engine::EventHandle handle =
                islandsManager.IslandUnlockedEvent.Add([check = std::move(check)](IslandId) { check(); });
            return [&islandsManager, handle] { islandsManager.IslandUnlockedEvent.Remove(handle); };
          }) {}

}  // namespace isle
