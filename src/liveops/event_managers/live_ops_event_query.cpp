#include "src/liveops/event_managers/live_ops_event_query.h"

#include "engine/core/loop.h"

namespace isle {

namespace {

struct RunQueries {
  LiveOpsEventQuery expansion{LiveOpsEventType::Expansion};
  LiveOpsEventQuery island{LiveOpsEventType::Island};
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

}  // namespace isle
