/*
 * Turns the balance section into the reward, the platforms and the end date that the distributor
 * checks. Absent keys give an empty reward, no platforms and the earliest date, while an unknown
 * building or platform name throws instead of being skipped.
 */
#include "src/economy/pre_order_reward/pre_order_reward_properties.h"

#include <string>

#include "src/buildings/properties/building_properties_list.h"
#include "src/storage/properties/parsing/white_space.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {

namespace {

// Letter case is ignored, so "ios" gives IOS. A further platform needs a row in the table, or its
// name throws.
PlatformType ParsePlatform(const std::string& name) {
  static constexpr std::pair<std::string_view, PlatformType> kNames[] = {
      {"Playstore", PlatformType::Playstore}, {"IOS", PlatformType::IOS}, {"WSA", PlatformType::WSA}};
  for (const auto& [text, platform] : kNames) {
    if (EqualsIgnoreAsciiCase(text, name)) return platform;
  }
  throw PropertiesException("Unknown platform '" + name + "' in " + std::string(PreOrderRewardProperties::SectionKey));
}

}  // namespace

PreOrderRewardProperties::PreOrderRewardProperties(const IPropertyDictionaryRoot& root,
                                                   const BuildingPropertiesList& buildings)
    : _rewardByInstallingEndDate(engine::DateTime::MinValue) {
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(SectionKey);
  const std::vector<std::string> keys = dictionary.GetOptionalPropertyList<std::string>("buildingReward");
  const std::vector<const BuildingProperties*> found = buildings.GetAllBuildingProperties(keys);
  // Comparing counts exposes keys without a building: three keys with two found throws.
  if (found.size() != keys.size()) throw PropertiesException("preOrder.buildingReward names an unknown building");
  // Vectors of derived and base pointers do not convert into each other, so the range constructor
  // converts each element. The isle:: prefix is needed because the accessor Reward hides the type
  // here.
  _reward = isle::Reward(std::vector<const IBuildingProperties*>(found.begin(), found.end()));
  for (const std::string& name : dictionary.GetOptionalPropertyList<std::string>("rewardByInstallingPlatforms")) {
    _rewardByInstallingPlatforms.push_back(ParsePlatform(name));
  }
  // Platforms listed without an end date grant nothing to a real first play, which lies after
  // MinValue.
  _rewardByInstallingEndDate =
      dictionary.GetOptionalProperty<engine::DateTime>("rewardByInstallingEndDate", engine::DateTime::MinValue);
}

}  // namespace isle
