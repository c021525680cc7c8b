/*
 * Reads the calendar's settings from the property dictionary: the reward bags in order, the daily
 * reset offset and an optional building for the help popup. Bad references and an empty bag list
 * throw during construction, so a finished object holds at least one bag.
 */
#include "src/liveops/advent_calendar_event/advent_calendar_event_local_properties.h"

#include <utility>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

AdventCalendarRewardBagProperties ReadBag(const IPropertyDictionary& dictionary,
                                          const IBuildingPropertiesList& buildings) {
  AdventCalendarRewardBagProperties bag;
  bag.Rewards = dictionary.GetProperty<Currencies>("rewards");
  const std::vector<std::string> keys = dictionary.GetOptionalPropertyList<std::string>("buildings");
  bag.Buildings = buildings.GetAllIBuildingProperties(keys);
  // Comparing counts catches keys that found no building; otherwise the bag would quietly offer
  // fewer rewards than configured.
  if (bag.Buildings.size() != keys.size()) {
    throw PropertiesException(dictionary.GetFullKey("buildings") + " names an unknown building");
  }
  bag.Roads = dictionary.GetOptionalPropertyList<RoadType>("roads");
  return bag;
}

}  // namespace

// Matches the number of rewards a bag builds from these properties: 2 currencies, 1 building and 3
// roads give 6.
std::int32_t AdventCalendarRewardBagProperties::RewardCount() const {
  return static_cast<std::int32_t>(Rewards.KeyCount() + Buildings.size() + Roads.size());
}

AdventCalendarEventLocalProperties::AdventCalendarEventLocalProperties(const IPropertyDictionaryRoot& root,
                                                                       const IBuildingPropertiesList& buildings) {
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(BaseKey);
  _bags = dictionary.GetAllNestedPropertyDictionariesWithType(
      RewardBagTypeName, [&](const IPropertyDictionary& bag) { return ReadBag(bag, buildings); });
  if (_bags.empty()) throw PropertiesException(std::string(BaseKey) + " holds no " + RewardBagTypeName);
  // In minutes; the calendar passes it to its daily manager.
  _dayRefreshTimeOffset = dictionary.GetProperty<std::int32_t>("dayRefreshTimeOffsetMinutes");
  const std::string helpBuilding = dictionary.GetOptionalProperty<std::string>("rewardBuildingToShow", std::string());
  // Without a configured name the pointer stays null and the help popup leaves out its building
  // panel. A name that matches no building throws instead.
  _helpPopupBuilding = helpBuilding.empty() ? nullptr : buildings.GetIBuildingProperties(helpBuilding);
  if (!helpBuilding.empty() && _helpPopupBuilding == nullptr) {
    throw PropertiesException(dictionary.GetFullKey("rewardBuildingToShow") + " names an unknown building");
  }
}

// Takes ready-made values but keeps the rule of at least one bag. The check reads _bags because
// the parameter has been moved from by then.
AdventCalendarEventLocalProperties::AdventCalendarEventLocalProperties(
    std::vector<AdventCalendarRewardBagProperties> bags, std::int32_t dayRefreshTimeOffsetMinutes,
    const IBuildingProperties* helpPopupBuilding)
    : _bags(std::move(bags)), _dayRefreshTimeOffset(dayRefreshTimeOffsetMinutes), _helpPopupBuilding(helpPopupBuilding) {
  if (_bags.empty()) throw PropertiesException(std::string(BaseKey) + " holds no " + RewardBagTypeName);
}

}  // namespace isle
