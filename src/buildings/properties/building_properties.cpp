/*
 * Reads one balance section into the final numbers of a building and answers questions about
 * reward, unlocking and price from them. The constructor does all the reading: list and key
 * amounts come in as plain integers, get a currency type, are scaled by the multipliers of the
 * building's kind and are stored. The helpers in the unnamed namespace serve that initializer
 * list. After construction the object is only read, and the one thing it still asks from outside
 * is the experience rule, through the pointer to xpSources.
 */
#include "src/buildings/properties/building_properties.h"

#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

namespace {

// The name is the enum's own text, the same text that CanReceiveConstructionReward and
// GetShopObtainSource compare against, so a currency made here is recognised there.
Currency CurrencyOf(CurrencyType type, std::int64_t amount) {
  return Currency(std::string(CurrencyEnumExtensions::ToCurrencyString(type)), amount);
}

// Each amount of the list as a currency of that type, times the multiplier and rounded up.
std::vector<Currency> CurrencyList(const IPropertyDictionary& dictionary, std::string_view key, CurrencyType currency,
                                   const MultiplierProperties& multipliers, MultiplierType multiplier) {
  std::vector<Currency> currencies;
  // The order of the data is kept, and an empty list gives an empty result; for upgradeCash that
  // means a MaximumLevel of 0. With a multiplier of 1.5, amounts 1 and 3 become 1.5 and 4.5 and
  // are stored as 2 and 5.
  for (std::int64_t amount : dictionary.GetOptionalPropertyList<std::int64_t>(key)) {
    currencies.push_back(multipliers.MultiplyProperty(CurrencyOf(currency, amount), multiplier));
  }
  return currencies;
}

// Scales plain seconds one by one and keeps their order, so an index means the same upgrade here
// as in the cost and reward lists.
std::vector<std::int32_t> Durations(const IPropertyDictionary& dictionary, std::string_view key,
                                    const MultiplierProperties& multipliers, MultiplierType multiplier) {
  std::vector<std::int32_t> durations;
  for (std::int32_t seconds : dictionary.GetOptionalPropertyList<std::int32_t>(key)) {
    durations.push_back(multipliers.MultiplyProperty(seconds, multiplier));
  }
  return durations;
}

// A missing key is read as 0 keys, so the result is still a currency of the asked type and not an
// invalid one.
Currency KeyCost(const IPropertyDictionary& dictionary, std::string_view key, CurrencyType currency,
                 const MultiplierProperties& multipliers, MultiplierType multiplier) {
  return multipliers.MultiplyProperty(CurrencyOf(currency, dictionary.GetOptionalProperty<std::int64_t>(key, 0)),
                                      multiplier);
}

// Every bit of the mask a land surface: a building that may stand on water has no sidewalk.
bool IsLand(SurfaceType surfaceType) {
  return SurfaceTypeExtensions::IsLand(surfaceType);
}

}  // namespace

// Members are initialized in the order of their declaration, so a new key has to be placed alike
// in the class and in this list. GetProperty needs its key, GetOptionalProperty falls back to the
// value given; a missing goldCostMaxIncrementValue becomes the largest int64, which no increment
// can exceed. The construction cost takes both a cash and a gold multiplier, since its currency is
// known only once read. The construction reward, the instant gold cost and goldCostAtMax are
// stored unscaled. SurfaceType() may be asked for hasStoep because the base part is complete by
// then.
BuildingProperties::BuildingProperties(const IPropertyDictionary& dictionary,
                                       const BuildingXpSourcesProperties& xpSources,
                                       const MultiplierProperties& multipliers, isle::BuildingType buildingType,
                                       const BuildingPropertyMultipliers& kindMultipliers)
    : GridTileProperties(dictionary, false),
      _buildingType(buildingType),
      _constructionReward(CurrencyOf(CurrencyType::XP, dictionary.GetOptionalProperty<std::int64_t>("constructionXP", 0))),
      _baseConstructionCost(multipliers.MultiplyProperty(
          dictionary.GetOptionalProperty<Currency>("constructionCost", Currency::Invalid),
          kindMultipliers.TimedConstructionCostCash, kindMultipliers.TimedConstructionCostGold)),
      _constructionInstantGoldCost(dictionary.GetOptionalProperty<std::int64_t>("constructionInstantGold", 0)),
      _constructionDurationSeconds(multipliers.MultiplyProperty(
          dictionary.GetProperty<std::int32_t>("constructionDurationSeconds"), kindMultipliers.TimedConstructionDuration)),
      _constructionCranes(dictionary.GetProperty<std::int32_t>("constructionCranes")),
      _goldCostAtMax(dictionary.GetOptionalProperty<std::int64_t>("goldCostAtMax", 0)),
      _demolishDurationSeconds(dictionary.GetProperty<std::int32_t>("demolishDurationSeconds")),
      _demolishCranes(dictionary.GetProperty<std::int32_t>("demolishCranes")),
      _checkForRoad(dictionary.GetOptionalProperty<bool>("checkForRoad", true)),
      _movable(dictionary.GetOptionalProperty<bool>("movable", true)),
      _destructible(dictionary.GetOptionalProperty<bool>("destructible", true)),
      _localizedName(Localization::Key(dictionary.GetProperty<std::string>("stringReference"))),
      _timedUpgradeCosts(
          CurrencyList(dictionary, "upgradeCash", CurrencyType::Cash, multipliers, kindMultipliers.TimedUpgradeCost)),
      _timedUpgradeRewards(CurrencyList(dictionary, "rewardSilverKeys", CurrencyType::SilverKey, multipliers,
                                        kindMultipliers.TimedUpgradeReward)),
      _timedUpgradeDurationsSeconds(
          Durations(dictionary, "upgradeDurationSeconds", multipliers, kindMultipliers.TimedUpgradeDuration)),
      _timedUpgradeCranes(dictionary.GetProperty<std::int32_t>("upgradeCranes")),
      _instantUpgradeCosts(CurrencyList(dictionary, "upgradeInstantGold", CurrencyType::Gold, multipliers,
                                        kindMultipliers.InstantUpgradeCost)),
      _instantUpgradeRewards(CurrencyList(dictionary, "rewardGoldKeys", CurrencyType::GoldKey, multipliers,
                                          kindMultipliers.InstantUpgradeReward)),
      _unlockLevels(dictionary.GetOptionalPropertyList<std::int32_t>("unlocks")),
      _silverKeysConstructionCost(KeyCost(dictionary, "constructionCostKeysSilver", CurrencyType::SilverKey,
                                          multipliers, kindMultipliers.TimedConstructionCostSilverKeys)),
      _goldKeysConstructionCost(KeyCost(dictionary, "constructionCostKeysGold", CurrencyType::GoldKey, multipliers,
                                        kindMultipliers.TimedConstructionCostGoldKeys)),
      _availability(dictionary.GetOptionalProperty<BuildingAvailability>("availability", BuildingAvailability::Nowhere)),
      _buildingRarity(dictionary.GetProperty<isle::BuildingRarity>("rarity")),
      _goldCostIncrement(dictionary.GetOptionalProperty<std::int64_t>("goldCostIncrement", 0)),
      _goldCostMaxIncrementValue(dictionary.GetOptionalProperty<std::int64_t>(
          "goldCostMaxIncrementValue", std::numeric_limits<std::int64_t>::max())),
      _tags(dictionary.GetPropertyList<std::string>("tags")),
      _hasStoep(dictionary.GetProperty<bool>("hasStoep") && IsLand(SurfaceType())),
      _xpSources(&xpSources) {}

bool BuildingProperties::CanReceiveConstructionReward(BuildingObtainSource obtainSource) const {
  // Validity is tested before the value is looked at. A section without constructionXP has a
  // reward of 0 and stops here, before the way of obtaining matters.
  if (!_constructionReward.IsValid() || _constructionReward.Value() <= 0) return false;
  if (_constructionReward.Name() == CurrencyEnumExtensions::ToCurrencyString(CurrencyType::XP)) {
    return _xpSources->ShouldAwardXP(obtainSource);
  }
  return true;
}

// Looks at the first entry alone, so it relies on the list starting with its lowest level. With
// unlocks [3,7], level 2 is locked and level 3 is unlocked. An empty list means unlocked from the
// start, and testing that first also keeps front() off an empty vector.
bool BuildingProperties::IsUnlocked(std::int32_t level) const {
  return _unlockLevels.empty() || level >= _unlockLevels.front();
}

// The comparison is strict: with [3,7], level 2 gives 3, level 3 gives 7 and level 7 gives
// NoNextUnlockLevel. The first hit is the nearest level only while the list ascends.
std::int32_t BuildingProperties::GetNextUnlockLevel(std::int32_t level) const {
  for (std::int32_t unlockLevel : _unlockLevels) {
    if (unlockLevel > level) return unlockLevel;
  }
  return NoNextUnlockLevel;
}

// Cash is the one name tested; every other base cost counts as a gold purchase.
BuildingObtainSource BuildingProperties::GetShopObtainSource() const {
  return _baseConstructionCost.Name() == CurrencyEnumExtensions::ToCurrencyString(CurrencyType::Cash)
             ? BuildingObtainSource::ShopCash
             : BuildingObtainSource::ShopGold;
}

// The reference points into this definition and is valid as long as the definition lives.
const Currency& BuildingProperties::GetKeyDealCost() const {
  return _buildingRarity == isle::BuildingRarity::Common ? _silverKeysConstructionCost : _goldKeysConstructionCost;
}

}  // namespace isle
