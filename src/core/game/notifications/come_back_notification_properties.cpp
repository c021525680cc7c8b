/*
 * Reads the come-back balance section into a list of rewards, each tied to a number of days, and
 * keeps that list in day order. Building keys are resolved against the building list while
 * reading, so a wrong key stops the load instead of quietly shrinking a present. Whether built
 * from data or from ready values, the properties end with the same sort, on which the manager
 * relies when it takes the last entry as the furthest day.
 */
#include "src/core/game/notifications/come_back_notification_properties.h"

#include <algorithm>
#include <string>

#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// All three parts are optional, and a reward without them comes out empty, which IsEnabled later
// rejects. The check compares counts: two keys with one building found gives 1 against 2 and
// throws with the full key of the property.
isle::Reward ReadReward(const IPropertyDictionary& dictionary, const BuildingPropertiesList& buildings) {
  const Currencies currencies = dictionary.GetOptionalProperty<Currencies>("currencyReward", Currencies());
  const std::vector<std::string> keys = dictionary.GetOptionalPropertyList<std::string>("buildingReward");
  const std::vector<const BuildingProperties*> found = buildings.GetAllBuildingProperties(keys);
  if (found.size() != keys.size()) {
    throw PropertiesException(dictionary.GetFullKey("buildingReward") + " names an unknown building");
  }
  const std::vector<RoadType> roads = dictionary.GetOptionalPropertyList<RoadType>("roadReward");
  return isle::Reward(currencies, std::vector<const IBuildingProperties*>(found.begin(), found.end()), roads);
}

// The sort is stable, so rewards for the same day keep their order in the data: days 7, 3, 7
// become 3, then the first 7, then the second.
void SortByDays(std::vector<ComeBackRewardProperties>& rewards) {
  std::stable_sort(rewards.begin(), rewards.end(),
                   [](const ComeBackRewardProperties& a, const ComeBackRewardProperties& b) { return a.Days() < b.Days(); });
}

}  // namespace

ComeBackRewardProperties::ComeBackRewardProperties(const IPropertyDictionary& dictionary,
                                                   const BuildingPropertiesList& buildings)
    : _reward(ReadReward(dictionary, buildings)),
      _days(dictionary.GetProperty<std::int32_t>("days")),
      _enabled(dictionary.GetProperty<bool>("enabled")) {}

ComeBackNotificationProperties::ComeBackNotificationProperties(const IPropertyDictionaryRoot& root,
                                                               const BuildingPropertiesList& buildings) {
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(SectionKey);
  _notificationMode = dictionary.GetProperty<DailyRewardsNotificationMode>("notificationMode");
  // Only nested dictionaries of the reward type become entries; the notification mode is read
  // separately above.
  _rewardProperties = dictionary.GetAllNestedPropertyDictionariesWithType(
      ComeBackRewardProperties::TypeName,
      [&buildings](const IPropertyDictionary& child) { return ComeBackRewardProperties(child, buildings); });
  SortByDays(_rewardProperties);
}

ComeBackNotificationProperties::ComeBackNotificationProperties(DailyRewardsNotificationMode mode,
                                                               std::vector<ComeBackRewardProperties> rewards)
    : _notificationMode(mode), _rewardProperties(std::move(rewards)) {
  SortByDays(_rewardProperties);
}

}  // namespace isle
