#include "src/liveops/event_managers/live_ops_event_query.h"

#include <map>

#include "engine/core/loop.h"
#include "src/buildings/properties/building_enums.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"

namespace isle {

namespace {

struct RunQueries {
  // Made on first ask; nodes keep their address.
  std::map<LiveOpsEventType, LiveOpsEventQuery> byType;
  std::map<CurrencyType, LiveOpsEventQuery> currencySales;
  std::map<BuildingType, LiveOpsEventQuery> buildingSales;
};

}  // namespace

void LiveOpsEventQuery::SetActiveEvent(std::shared_ptr<const ILiveOpsEvent> activeEvent) {
  _activeEvent = std::move(activeEvent);
  ActiveEventChangedEvent.Fire();
}

LiveOpsEventQuery& LiveOpsEventQuery::ForRun(LiveOpsEventType type) {
  RunQueries& queries = engine::Loop::Current()->RunState<RunQueries>();
  return queries.byType.try_emplace(type, type).first->second;
}

LiveOpsEventQuery& LiveOpsEventQuery::ForRunCurrencySale(CurrencyType currencyType) {
  RunQueries& queries = engine::Loop::Current()->RunState<RunQueries>();
  return queries.currencySales.try_emplace(currencyType, LiveOpsEventType::MultiCurrencyIAP).first->second;
}

LiveOpsEventQuery* LiveOpsEventQuery::ForBuildingSale(BuildingType buildingType) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return nullptr;
  auto& queries = loop->RunState<RunQueries>().buildingSales;
  return &queries.try_emplace(buildingType, LiveOpsEventType::Building).first->second;
}

LiveOpsEventQuery* LiveOpsEventQuery::ForCurrencySale(CurrencyType currencyType) {
  return engine::Loop::Current() != nullptr ? &ForRunCurrencySale(currencyType) : nullptr;
}

const ILiveOpsEvent* ILiveOpsEventQueryManager::GetActiveBuildingSaleEvent(BuildingType buildingType) const {
  const LiveOpsEventQuery* query = GetBuildingSaleQuery(buildingType);
  return query != nullptr ? query->ActiveEvent() : nullptr;
}

LiveOpsEventQuery* ILiveOpsEventQueryManager::GetBuildingSaleQuery(BuildingType buildingType) const {
  return LiveOpsEventQuery::ForBuildingSale(buildingType);
}

LiveOpsEventQuery* ILiveOpsEventQueryManager::GetCurrencySaleQuery(CurrencyType currencyType) const {
  return LiveOpsEventQuery::ForCurrencySale(currencyType);
}

}  // namespace isle
