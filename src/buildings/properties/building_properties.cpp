#include "src/buildings/properties/building_properties.h"

#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

namespace {

std::vector<Currency> Rewards(const IPropertyDictionary& dictionary, std::string_view key, CurrencyType currency,
                              const MultiplierProperties& multipliers, MultiplierType multiplier) {
  std::vector<Currency> rewards;
  for (std::int64_t amount : dictionary.GetOptionalPropertyList<std::int64_t>(key)) {
    rewards.push_back(multipliers.MultiplyProperty(
        Currency(std::string(CurrencyEnumExtensions::ToCurrencyString(currency)), amount), multiplier));
  }
  return rewards;
}

}  // namespace

BuildingProperties::BuildingProperties(const IPropertyDictionary& dictionary,
                                       const BuildingXpSourcesProperties& xpSources,
                                       const MultiplierProperties& multipliers, isle::BuildingType buildingType,
                                       const BuildingPropertyMultipliers& kindMultipliers)
    : GridTileProperties(dictionary, false),
      _buildingType(buildingType),
      _constructionReward(std::string(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::XP)),
                          dictionary.GetOptionalProperty<std::int64_t>("constructionXP", 0)),
      _timedUpgradeRewards(Rewards(dictionary, "rewardSilverKeys", CurrencyType::SilverKey, multipliers,
                                   kindMultipliers.TimedUpgradeReward)),
      _instantUpgradeRewards(Rewards(dictionary, "rewardGoldKeys", CurrencyType::GoldKey, multipliers,
                                     kindMultipliers.InstantUpgradeReward)),
      _availability(dictionary.GetOptionalProperty<BuildingAvailability>("availability", BuildingAvailability::Nowhere)),
      _buildingRarity(dictionary.GetProperty<isle::BuildingRarity>("rarity")),
      _xpSources(&xpSources) {}

bool BuildingProperties::CanReceiveConstructionReward(BuildingObtainSource obtainSource) const {
  if (!_constructionReward.IsValid() || _constructionReward.Value() <= 0) return false;
  if (_constructionReward.Name() == CurrencyEnumExtensions::ToCurrencyString(CurrencyType::XP)) {
    return _xpSources->ShouldAwardXP(obtainSource);
  }
  return true;
}

}  // namespace isle
