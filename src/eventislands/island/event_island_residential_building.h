// An event house: people move in while the island is happy enough, one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/eventislands/island/event_island_currency_conversion_building.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

// Joins two roles in one object: the currency conversion building it derives from, and the
// residential interface through which other code reads inhabitants and capacity as plain numbers.
class EventIslandResidentialBuilding final : public EventIslandCurrencyConversionBuilding,
                                             public IResidentialBuilding {
 public:
  static constexpr std::string_view PeopleKey = "people";
  static constexpr std::string_view HousingKey = "maxPeople";

  EventIslandResidentialBuilding(StorageDictionary storage,
                                 const BuildingInstanceData<EventIslandResidentialBuildingProperties>& instanceData,
                                 const EventIslandBuildingDependencies& dependencies);
  ~EventIslandResidentialBuilding() override;

  // Returns the stored count, so a read computes nothing and is as fresh as the last write to the
  // member. Housing works the same way.
  std::int32_t People() const override { return _people; }
  std::int32_t Housing() const override { return _housing; }
  bool CanConvertCurrencies() const override;
  StorageDictionary Serialize() const override;

  // The new number of inhabitants and the change.
  engine::Event<std::int32_t, std::int32_t> CitizenCountChangedEvent;

 protected:
  void UpdateBuildingBehaviour() override;
  void UpdateStats() override;
  void OnDestroyed() override;

 private:
  void SetPeople(std::int32_t people);
  void SetHousing(std::int32_t housing);
  void UpdatePeople();
  void StopRoutine();

  // A raw pointer does not keep the properties alive by itself, so they have to outlive their use
  // here.
  const EventIslandResidentialBuildingProperties* _residentialProperties;
  std::int32_t _people;
  std::int32_t _housing;
  // Empty means that no routine is held, which needs no separate flag.
  std::optional<engine::Routine> _residentsRoutine;
};

}  // namespace isle
