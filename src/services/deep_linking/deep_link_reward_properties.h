// One code a deep link can carry, with what it grants, from the balance data's entries of type
// "deepLinkReward".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/economy/currencies/reward/reward.h"

namespace isle {

class BuildingPropertiesList;
class IPropertyDictionary;
class IPropertyDictionaryRoot;

class DeepLinkRewardProperties {
 public:
  static constexpr std::string_view TypeName = "deepLinkReward";

  DeepLinkRewardProperties(const IPropertyDictionary& dictionary, const BuildingPropertiesList& buildings);
  DeepLinkRewardProperties(std::string identifier, isle::Reward reward);

  // Every entry of the type, in the balance data's order. Throws PropertiesException for an entry
  // without an identifier or naming an unknown building.
  static std::vector<DeepLinkRewardProperties> CreateAll(const IPropertyDictionaryRoot& root,
                                                         const BuildingPropertiesList& buildings);

  // Compared exactly, letter case included.
  const std::string& Identifier() const { return _identifier; }
  // The currencies, buildings and roads together.
  const isle::Reward& Reward() const { return _reward; }

 private:
  std::string _identifier;
  isle::Reward _reward;
};

}  // namespace isle
