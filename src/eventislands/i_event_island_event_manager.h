// What rewards ask of the event islands: the manager of one kind of event island and its current
// event, which takes the buildings rewarded for it. Without a running event they wait in the distributor.
#pragma once

#include <optional>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/foundations/utilities/game_context.h"
#include "src/liveops/events/gameplay_event_state.h"

namespace isle {

class IBuildingImageData;
class IBuildingProperties;

class IEventIslandEvent {
 public:
  virtual ~IEventIslandEvent() = default;
  virtual GameplayEventState CurrentState() const = 0;
  virtual void EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                            const IBuildingImageData& imageData,
                            const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) = 0;
};

class IEventIslandEventManager {
 public:
  virtual ~IEventIslandEventManager() = default;
  virtual GameContext Context() const = 0;
  // Null while no event of this kind runs.
  virtual IEventIslandEvent* CurrentEvent() = 0;
};

}  // namespace isle
