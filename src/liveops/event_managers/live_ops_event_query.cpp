#include "src/liveops/event_managers/live_ops_event_query.h"

#include <map>

#include "engine/core/loop.h"

namespace isle {

namespace {

struct RunQueries {
  std::map<LiveOpsEventType, LiveOpsEventQuery> byType;
  std::map<CurrencyType, LiveOpsEventQuery> byCurrency;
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
  return queries.byCurrency.try_emplace(currencyType, LiveOpsEventType::MultiCurrencyIAP).first->second;
}

}  // namespace isle
