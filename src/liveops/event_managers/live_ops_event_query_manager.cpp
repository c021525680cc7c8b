/*
 * Connects queries to the game's timeline and answers sale and experience questions from them. The
 * getters pass through Followed, which picks the run's query or one owned here, registers it once
 * and makes it follow with the getter's predicate. The list of registered queries then drives the
 * second look after the store initializes and the unfollowing in Release. ActiveProductSale is the
 * exception: it walks the timeline itself. After Release the getters still return queries, but
 * start no following.
 */
#include "src/liveops/event_managers/live_ops_event_query_manager.h"

#include <algorithm>

#include "engine/core/loop.h"
#include "src/buildings/properties/building_enums.h"
#include "src/economy/iap/iap_store.h"
#include "src/liveops/event_managers/live_ops_events_timeline.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/iap_sale_events.h"

namespace isle {

LiveOpsEventQueryManager::LiveOpsEventQueryManager(LiveOpsEventsTimeline& timeline, IAPStore* iapStore)
    : _timeline(&timeline), _iapStore(iapStore) {
  if (_iapStore != nullptr) {
    // Removed in Release; the store outlives the game.
    _storeHandle = _iapStore->InitializedEvent.Add([this] { OnStoreInitialized(); });
  }
  // The views read the run's queries directly, so those follow from the start.
  for (const auto& entry : EnumNames<LiveOpsEventType>::kValues) {
    // Each ask is made for its side effect of registering the query. Kinds not asked for in this
    // constructor, store categories among them, begin following on their first ask.
    if (entry.value != LiveOpsEventType::Unknown) GetQuery(entry.value);
  }
  for (BuildingType type : {BuildingType::Residential, BuildingType::Commercial, BuildingType::Community,
                            BuildingType::Decoration, BuildingType::Landmark}) {
    GetBuildingQuery(type);
  }
  GetCurrencyQuery(CurrencyType::Cash);
  GetCurrencyQuery(CurrencyType::Gold);
}

LiveOpsEventQueryManager::~LiveOpsEventQueryManager() { Release(); }

// Takes the run's query when there is one; otherwise fills the owned slot on first use, with type
// Unknown because the predicate alone does the selecting.
LiveOpsEventQuery& LiveOpsEventQueryManager::Followed(LiveOpsEventQuery* runQuery,
                                                      std::unique_ptr<LiveOpsEventQuery>& own,
                                                      LiveOpsEventQuery::Predicate predicate) const {
  LiveOpsEventQuery* query = runQuery;
  if (query == nullptr) {
    if (own == nullptr) own = std::make_unique<LiveOpsEventQuery>(LiveOpsEventType::Unknown);
    query = own.get();
  }
  // The guard matters as well as the address: a run's query dies with its loop, and a later one
  // could be made at the same address. Without the check, that new query would pass for known and
  // never follow.
  const bool known = std::any_of(_following.begin(), _following.end(),
                                 [query](const Following& following) { return following.query == query && following.alive; });
  if (!known) {
    // Registered before Follow, which fires events: a listener that asks for the same query
    // meanwhile finds it known and does not start a second following. The entry keeps a copy of
    // the predicate for later use, so the original can be moved on.
    _following.push_back(Following{query, query->Guard(), predicate});
    if (_timeline != nullptr) query->Follow(_timeline, std::move(predicate));
  }
  return *query;
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(LiveOpsEventType type) const {
  LiveOpsEventQuery* run = engine::Loop::Current() != nullptr ? &LiveOpsEventQuery::ForRun(type) : nullptr;
  // Indexing leaves an empty slot in the map even when the run's query is used.
  return Followed(run, _eventTypeQueries[type], [type](const LiveOpsEvent& event) { return event.Type() == type; });
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetBuildingQuery(BuildingType buildingType) const {
  return Followed(LiveOpsEventQuery::ForBuildingSale(buildingType), _buildingSaleEventQueries[buildingType],
                  [buildingType](const LiveOpsEvent& event) {
                    const auto* sale = dynamic_cast<const BuildingSaleEvent*>(&event);
                    return sale != nullptr && sale->ActiveBuildingType() == buildingType;
                  });
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetCurrencyQuery(CurrencyType currencyType) const {
  return Followed(LiveOpsEventQuery::ForCurrencySale(currencyType), _currencySaleEventQueries[currencyType],
                  [currencyType](const LiveOpsEvent& event) {
                    const auto* sale = dynamic_cast<const IAPSaleEventBase*>(&event);
                    return sale != nullptr && sale->IsRelevantForCurrency(currencyType);
                  });
}

// No run query is passed, so category queries belong to this manager even while a loop runs.
LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(StoreProductCategory category) const {
  return Followed(nullptr, _iapCategorySaleEventQueries[category], [category](const LiveOpsEvent& event) {
    const auto* sale = dynamic_cast<const IAPSaleEventBase*>(&event);
    return sale != nullptr && sale->IsRelevantForCategory(category);
  });
}

// The result is not registered: neither Release nor the store's initialization touches it, so the
// caller must drop it before the timeline goes.
std::unique_ptr<LiveOpsEventQuery> LiveOpsEventQueryManager::GetQuery(LiveOpsEventQuery::Predicate predicate) const {
  if (_timeline == nullptr) return std::make_unique<LiveOpsEventQuery>(LiveOpsEventType::Unknown);
  return std::make_unique<LiveOpsEventQuery>(*_timeline, std::move(predicate));
}

engine::Decimal LiveOpsEventQueryManager::GetXPMultiplier() const {
  // The cast gives null both when nothing runs and when the active event is of another class, so
  // either case yields a multiplier of 1.
  const auto* extraXp = dynamic_cast<const ExtraXPEvent*>(GetQuery(LiveOpsEventType::ExtraXP).ActiveEvent());
  return extraXp != nullptr ? extraXp->Multiplier() : engine::Decimal::One;
}

const ILiveOpsEvent* LiveOpsEventQueryManager::GetActiveEvent(LiveOpsEventType eventType) const {
  return GetQuery(eventType).ActiveEvent();
}

LiveOpsEventQuery* LiveOpsEventQueryManager::GetBuildingSaleQuery(BuildingType buildingType) const {
  return &GetBuildingQuery(buildingType);
}

LiveOpsEventQuery* LiveOpsEventQueryManager::GetCurrencySaleQuery(CurrencyType currencyType) const {
  return &GetCurrencyQuery(currencyType);
}

LiveOpsEventQuery* LiveOpsEventQueryManager::GetStoreProductCategorySaleQuery(StoreProductCategory category) const {
  return &GetQuery(category);
}

const IDiscountEvent* LiveOpsEventQueryManager::ActiveProductSale(const LumoStoreProduct& product) const {
  if (_timeline == nullptr) return nullptr;
  // The first match in timeline order wins. With two active sales covering the product, the later
  // one is not considered, whatever its discount.
  for (const auto& event : _timeline->LiveOpsEvents()) {
    const auto* sale = dynamic_cast<const IAPSaleEventBase*>(event.get());
    if (sale != nullptr && sale->IsValid() && event->IsActive() && sale->IsRelevantForStoreProduct(product)) return sale;
  }
  return nullptr;
}

const IDiscountEvent* LiveOpsEventQueryManager::ActiveCurrencySale(CurrencyType type) const {
  return dynamic_cast<const IAPSaleEventBase*>(GetCurrencyQuery(type).ActiveEvent());
}

void LiveOpsEventQueryManager::OnStoreInitialized() {
  if (_timeline == nullptr) return;
  // A sale's products may only now be known: the queries look again at what they did not track.
  for (const auto& event : _timeline->LiveOpsEvents()) {
    if (auto* sale = dynamic_cast<IAPSaleEventBase*>(event.get())) sale->ReloadIaps();
  }
  for (const Following& following : _following) {
    if (!following.alive) continue;
    LiveOpsEventQuery& query = *following.query;
    // Following again offers all events anew. Queries that already track one are left alone, which
    // spares their listeners a change to none and back, and a run's query that now follows another
    // timeline is not taken over.
    if (query.TrackedEvent() == nullptr && query.Follows(*_timeline)) query.Follow(_timeline, following.predicate);
  }
}

void LiveOpsEventQueryManager::Release() {
  if (_iapStore != nullptr && _storeHandle != 0) _iapStore->InitializedEvent.Remove(_storeHandle);
  _storeHandle = 0;
  // The timeline pointer is cleared last, since StopFollowing uses it to recognise the queries
  // still on this timeline. Entries whose query went with the loop are skipped, as their pointers
  // dangle. A second call finds no handle and no timeline and does nothing.
  if (_timeline != nullptr) {
    for (const Following& following : _following) {
      if (following.alive) following.query->StopFollowing(*_timeline);
    }
  }
  _following.clear();
  _timeline = nullptr;
}

}  // namespace isle
