// The running live event of one type, as the views that follow it see it (the expansion sale on the
// buy dialog and the signs, the island sale on the island dialog, extra experience on the level bar,
// a currency sale on its bar and in the shop, building sales in the shop). Until live events exist
// nothing sets an event, so none runs; the run keeps one query per type, per kind of building for
// building sales and per currency for currency sales.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/event.h"
#include "src/economy/currencies/currency_type.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/liveops/events/live_ops_event_type.h"

namespace isle {

enum class BuildingType : std::int32_t;

class LiveOpsEventQuery {
 public:
  explicit LiveOpsEventQuery(LiveOpsEventType type) : _type(type) {}

  LiveOpsEventType Type() const { return _type; }
  // Null while none runs.
  const ILiveOpsEvent* ActiveEvent() const { return _activeEvent.get(); }
  // For holders that must keep the event alive while a new one takes its place.
  const std::shared_ptr<const ILiveOpsEvent>& SharedActiveEvent() const { return _activeEvent; }
  void SetActiveEvent(std::shared_ptr<const ILiveOpsEvent> activeEvent);

  // The run's query of the type; it lives until the loop ends.
  static LiveOpsEventQuery& ForRun(LiveOpsEventType type);
  // The run's query of sales of a currency's packs (a gold or cash sale).
  static LiveOpsEventQuery& ForRunCurrencySale(CurrencyType currencyType);
  // The same, or null outside a running loop.
  static LiveOpsEventQuery* ForCurrencySale(CurrencyType currencyType);
  // The run's building-sale query of that kind of building; null outside a running loop.
  static LiveOpsEventQuery* ForBuildingSale(BuildingType buildingType);

  engine::Event<> ActiveEventChangedEvent;

 private:
  LiveOpsEventType _type;
  std::shared_ptr<const ILiveOpsEvent> _activeEvent;
};

}  // namespace isle
