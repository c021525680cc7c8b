// Turns the older game server's sale answer ("saletype" of "cash" and/or "gold", "saleseconds") into
// a multi-currency sale of the reserved id 0, when the balance data lets that server run sales.
#pragma once

#include <map>
#include <string>

#include "src/liveops/events/live_ops_event_dependencies.h"

namespace isle {

class LiveOpsEventQuery;
class LiveOpsEventsManager;

class TavikServerIAPSaleEventTrigger {
 public:
  static constexpr const char* CashSale = "cash";
  static constexpr const char* GoldSale = "gold";

  // Everything given outlives the trigger; the older server's web service hands it each pull's
  // properties through OnPullRequestCompleted.
  TavikServerIAPSaleEventTrigger(LiveOpsEventsManager& eventsManager, const LiveOpsEventQuery& multiCurrencySaleQuery,
                                 LiveOpsEventDependencies dependencies);

  void OnPullRequestCompleted(const std::map<std::string, std::string>& serverProperties);

 private:
  LiveOpsEventsManager& _eventsManager;
  const LiveOpsEventQuery& _multiCurrencySaleQuery;
  LiveOpsEventDependencies _dependencies;
};

}  // namespace isle
