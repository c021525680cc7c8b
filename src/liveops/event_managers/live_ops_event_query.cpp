#include "src/liveops/event_managers/live_ops_event_query.h"

#include "src/buildings/properties/building_enums.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"

#include <map>

#include "engine/core/loop.h"

namespace isle {

namespace {

struct RunQueries {
  LiveOpsEventQuery expansion{LiveOpsEventType::Expansion};
  LiveOpsEventQuery island{LiveOpsEventType::Island};
  // Made on first ask; nodes keep their address.
  std::map<BuildingType, LiveOpsEventQuery> buildingSales;
  std::map<CurrencyType, LiveOpsEventQuery> currencySales;
};

}  // namespace

void LiveOpsEventQuery::SetActiveEvent(std::shared_ptr<const ILiveOpsEvent> activeEvent) {
  _activeEvent = std::move(activeEvent);
  ActiveEventChangedEvent.Fire();
}

LiveOpsEventQuery& LiveOpsEventQuery::ForRun(LiveOpsEventType type) {
  RunQueries& queries = engine::Loop::Current()->RunState<RunQueries>();
  return type == LiveOpsEventType::Island ? queries.island : queries.expansion;
}

LiveOpsEventQuery* LiveOpsEventQuery::ForBuildingSale(BuildingType buildingType) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return nullptr;
  auto& queries = loop->RunState<RunQueries>().buildingSales;
  return &queries.try_emplace(buildingType, LiveOpsEventType::Building).first->second;
}

LiveOpsEventQuery* LiveOpsEventQuery::ForCurrencySale(CurrencyType currencyType) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return nullptr;
  auto& queries = loop->RunState<RunQueries>().currencySales;
  return &queries.try_emplace(currencyType, LiveOpsEventType::MultiCurrencyIAP).first->second;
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
