// An event building that makes the island's people happy while it stands built on a road.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/eventislands/island/event_island_currency_conversion_building.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

class EventIslandCommunityBuilding final : public EventIslandCurrencyConversionBuilding, public IHappinessBuilding {
 public:
  static constexpr std::string_view HappinessKey = "happiness";

  EventIslandCommunityBuilding(StorageDictionary storage,
                               const BuildingInstanceData<EventIslandCommunityBuildingProperties>& instanceData,
                               const EventIslandBuildingDependencies& dependencies);

  // What the building gives at its level and boost; nothing at a level past its table.
  std::int32_t Happiness() const override;
  std::int32_t CurrentHappiness() const override { return _currentHappiness; }
  StorageDictionary Serialize() const override;

 protected:
  void UpdateStats() override;
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;
  void OnDestroyed() override;

 private:
  void SetCurrentHappiness(std::int32_t happiness);

  const EventIslandCommunityBuildingProperties* _communityProperties;
  std::int32_t _currentHappiness;
};

}  // namespace isle
