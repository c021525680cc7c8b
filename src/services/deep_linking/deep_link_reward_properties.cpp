/*
 * Turns the balance data's deep link entries into codes with ready rewards. CreateAll visits the
 * entries of the type and builds one object from each; the constructor reads the identifier and
 * lets ReadReward gather the rest. Building keys are resolved against the buildings list at this
 * point, so bad data fails on loading, not when a player uses the code.
 */
#include "src/services/deep_linking/deep_link_reward_properties.h"

#include <utility>

#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// All three parts are optional: an entry with none of them gives an empty reward.
isle::Reward ReadReward(const IPropertyDictionary& dictionary, const BuildingPropertiesList& buildings) {
  const Currencies currencies = dictionary.GetOptionalProperty<Currencies>("reward", Currencies());
  const std::vector<std::string> keys = dictionary.GetOptionalPropertyList<std::string>("buildings");
  const std::vector<const BuildingProperties*> found = buildings.GetAllBuildingProperties(keys);
  // Fewer results than keys means a key had no match: three keys with one unknown give two
  // buildings, and 2 != 3 throws.
  if (found.size() != keys.size()) {
    throw PropertiesException(dictionary.GetFullKey("buildings") + " names an unknown building");
  }
  const std::vector<RoadType> roads = dictionary.GetOptionalPropertyList<RoadType>("roads");
  // The range copy converts the pointer type; the building properties themselves are not copied.
  return isle::Reward(currencies, std::vector<const IBuildingProperties*>(found.begin(), found.end()), roads);
}

}  // namespace

DeepLinkRewardProperties::DeepLinkRewardProperties(const IPropertyDictionary& dictionary,
                                                   const BuildingPropertiesList& buildings)
    : _identifier(dictionary.GetProperty<std::string>("identifier")), _reward(ReadReward(dictionary, buildings)) {}

DeepLinkRewardProperties::DeepLinkRewardProperties(std::string identifier, isle::Reward reward)
    : _identifier(std::move(identifier)), _reward(std::move(reward)) {}

std::vector<DeepLinkRewardProperties> DeepLinkRewardProperties::CreateAll(const IPropertyDictionaryRoot& root,
                                                                          const BuildingPropertiesList& buildings) {
  return root.GetPropertyDictionariesWithType(TypeName, [&](const IPropertyDictionary& dictionary) {
    return DeepLinkRewardProperties(dictionary, buildings);
  });
}

}  // namespace isle
