/*
 * Turns the sections of an event's balance data into building definitions, one object per section,
 * and refuses bad values with a PropertiesException naming the full key. Each CreateAll asks the
 * root for the sections of its kind and constructs a definition from each. Construction runs from
 * the base down: the shared constructor reads the common keys, among them the upgrade costs whose
 * count is the maximum level, and then the kind's constructor reads its own tables and measures
 * them against that level. The small helpers at the top sit between the dictionary and the
 * members, so sign checks happen while the members are being filled.
 */
#include "src/eventislands/properties/event_island_building_properties.h"

#include <string>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Currency is built from a name, so the enum value goes through its string form first.
Currency CurrencyOf(CurrencyType type, std::int64_t amount) {
  return Currency(std::string(CurrencyEnumExtensions::ToCurrencyString(type)), amount);
}

// Being noreturn, it can end a check without a return value after it. The message uses the
// dictionary's full key because the short key alone would not tell which building is at fault.
[[noreturn]] void Refuse(const IPropertyDictionary& dictionary, std::string_view key, const std::string& why) {
  throw PropertiesException("Invalid property key '" + dictionary.GetFullKey(key) + "': " + why);
}

// Hands the value back unchanged so that the check can wrap a read inside a member initializer.
// Zero passes.
template <class T>
T NonNegative(const IPropertyDictionary& dictionary, std::string_view key, T value) {
  if (value < 0) Refuse(dictionary, key, "must not be negative");
  return value;
}

// There is no default here: GetProperty throws when the key is missing, and the sign check sees
// only a value that was read.
template <class T>
T Required(const IPropertyDictionary& dictionary, std::string_view key) {
  return NonNegative(dictionary, key, dictionary.GetProperty<T>(key));
}

// The default passes through the same sign check as a value from the data, so it must not be
// negative either.
template <class T>
T Optional(const IPropertyDictionary& dictionary, std::string_view key, T defaultValue) {
  return NonNegative(dictionary, key, dictionary.GetOptionalProperty<T>(key, defaultValue));
}

// One bad entry refuses the whole list: [5,-1] throws at the second entry. An empty list passes,
// since length is the business of CheckCoversLevels.
template <class T>
std::vector<T> NonNegativeList(const IPropertyDictionary& dictionary, std::string_view key, std::vector<T> values) {
  for (const T& value : values) NonNegative(dictionary, key, value);
  return values;
}

// Puts every amount in the one given currency, so [10,20] with Gold becomes 10 Gold and 20 Gold.
// Without the key the result is empty, which for the upgrade costs means a building that stays at
// level 0.
std::vector<Currency> CurrencyList(const IPropertyDictionary& dictionary, std::string_view key, CurrencyType type) {
  std::vector<Currency> currencies;
  for (std::int64_t amount : NonNegativeList(dictionary, key, dictionary.GetOptionalPropertyList<std::int64_t>(key))) {
    currencies.push_back(CurrencyOf(type, amount));
  }
  return currencies;
}

// The amount is looked at only when the currency is valid; an invalid one is passed on as it is.
Currency NonNegativeCurrency(const IPropertyDictionary& dictionary, std::string_view key, Currency currency) {
  if (currency.IsValid() && currency.Value() < 0) Refuse(dictionary, key, "must not be negative");
  return currency;
}

}  // namespace

// GridTileProperties must be built first because the last initializer asks it for SurfaceType(). A
// missing construction cost becomes zero of the event's cash, and upgrade costs use that cash
// unless upgradeCostsCurrencyType names another. The stoep key is read before the surface is
// tested, so it is required even on water, where the result is false whatever the key says.
EventIslandBuildingProperties::EventIslandBuildingProperties(const IPropertyDictionary& dictionary,
                                                             const EventIslandEventProps& props,
                                                             isle::BuildingType buildingType)
    : GridTileProperties(dictionary, false),
      _buildingType(buildingType),
      _context(props.GameContext),
      _baseConstructionCost(NonNegativeCurrency(
          dictionary, "constructionCost",
          dictionary.GetOptionalProperty<Currency>("constructionCost", CurrencyOf(props.CashCurrencyType, 0)))),
      _constructionInstantGoldCost(Optional<std::int64_t>(dictionary, "constructionInstantGold", 0)),
      _constructionDurationSeconds(Required<std::int32_t>(dictionary, "constructionDurationSeconds")),
      _constructionReward(dictionary.GetOptionalProperty<Currency>("constructionReward", Currency::Invalid)),
      _constructionCranes(Optional<std::int32_t>(dictionary, "constructionCranes", 1)),
      _demolishDurationSeconds(Required<std::int32_t>(dictionary, "demolishDurationSeconds")),
      _demolishCranes(Optional<std::int32_t>(dictionary, "demolishCranes", 0)),
      _checkForRoad(dictionary.GetOptionalProperty<bool>("checkForRoad", true)),
      _movable(dictionary.GetOptionalProperty<bool>("movable", true)),
      _destructible(dictionary.GetOptionalProperty<bool>("destructible", true)),
      _localizedName(Localization::Key(dictionary.GetProperty<std::string>("stringReference"))),
      _upgradeCosts(CurrencyList(
          dictionary, "upgradeCosts",
          dictionary.GetOptionalProperty<CurrencyType>("upgradeCostsCurrencyType", props.CashCurrencyType))),
      _upgradeGoldCosts(CurrencyList(dictionary, "upgradeInstantGold", CurrencyType::Gold)),
      _upgradeDurationsSeconds(NonNegativeList(dictionary, "upgradeDurationSeconds",
                                               dictionary.GetOptionalPropertyList<std::int32_t>("upgradeDurationSeconds"))),
      _upgradeCranes(Optional<std::int32_t>(dictionary, "upgradeCranes", 1)),
      _buildingRarity(dictionary.GetProperty<isle::BuildingRarity>("rarity")),
      _hasStoep(dictionary.GetProperty<bool>("hasStoep") && SurfaceTypeExtensions::IsLand(SurfaceType())) {}

// The default reward is Currency::Invalid, so validity is tested before the amount. A reward of
// zero or less counts as none.
bool EventIslandBuildingProperties::CanReceiveConstructionReward(BuildingObtainSource) const {
  return _constructionReward.IsValid() && _constructionReward.Value() > 0;
}

// Levels count from 0, so a table needs one entry more than there are upgrades: upgradeCosts =
// [5,6] gives maximum level 2 and needs 3 entries, and people = [1,2] is refused. A longer table
// is accepted. It relies on the upgrade costs already being read, which holds in the constructors
// of derived kinds.
void EventIslandBuildingProperties::CheckCoversLevels(const IPropertyDictionary& dictionary, std::string_view key,
                                                      std::size_t size) const {
  const auto needed = static_cast<std::size_t>(MaximumLevel()) + 1;
  if (size < needed) {
    Refuse(dictionary, key,
           "needs " + std::to_string(needed) + " entries, one per level, but has " + std::to_string(size));
  }
}

// T needs a TypeName and a constructor taking a section and the event's props. The template body
// is visible only in this file, so each kind exposes a plain CreateAll that instantiates it here.
// An exception from one section leaves no partial list behind.
template <class T>
std::vector<std::unique_ptr<T>> EventIslandBuildingProperties::CreateAllOfType(const IPropertyDictionaryRoot& root,
                                                                               const EventIslandEventProps& props) {
  return root.GetPropertyDictionariesWithType(
      T::TypeName, [&props](const IPropertyDictionary& section) { return std::make_unique<T>(section, props); });
}

EventIslandCurrencyConversionBuildingProperties::EventIslandCurrencyConversionBuildingProperties(
    const IPropertyDictionary& dictionary, const EventIslandEventProps& props, isle::BuildingType buildingType)
    : EventIslandBuildingProperties(dictionary, props, buildingType),
      _conversionMultiplier(dictionary.GetOptionalProperty<engine::Decimal>("conversionMultiplier", engine::Decimal(1))) {
  // Zero is accepted; without the key the multiplier is 1.
  if (_conversionMultiplier < engine::Decimal(0)) Refuse(dictionary, "conversionMultiplier", "must not be negative");
}

// Works in the body because the steps depend on each other: the currency is needed before any
// level can be stored, and each table is measured once it is complete.
EventIslandCommercialBuildingProperties::EventIslandCommercialBuildingProperties(const IPropertyDictionary& dictionary,
                                                                                 const EventIslandEventProps& props)
    : EventIslandCurrencyConversionBuildingProperties(dictionary, props, isle::BuildingType::Commercial) {
  _profitCurrencyType = dictionary.GetProperty<CurrencyType>("profitCurrencyType");
  // Must come before the name is taken, since every level's profit is stored under that name.
  if (_profitCurrencyType == CurrencyType::Unknown) Refuse(dictionary, "profitCurrencyType", "names no currency");
  const std::string profitName(CurrencyEnumExtensions::ToCurrencyString(_profitCurrencyType));
  for (std::int64_t amount :
       NonNegativeList(dictionary, "profitPerLevel", dictionary.GetPropertyList<std::int64_t>("profitPerLevel"))) {
    // Each level gets its own set with a single entry, so profitPerLevel = [10,20] stores 10 for
    // level 0 and 20 for level 1.
    Currencies level;
    level.SetValue(profitName, amount);
    _profitPerLevel.push_back(std::move(level));
  }
  CheckCoversLevels(dictionary, "profitPerLevel", _profitPerLevel.size());
  _profitDurationSeconds = Required<std::int32_t>(dictionary, "profitDurationSeconds");
  _employeesPerLevel = NonNegativeList(dictionary, "jobs", dictionary.GetPropertyList<std::int32_t>("jobs"));
  CheckCoversLevels(dictionary, "jobs", _employeesPerLevel.size());
}

std::vector<std::unique_ptr<EventIslandCommercialBuildingProperties>> EventIslandCommercialBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const EventIslandEventProps& props) {
  return CreateAllOfType<EventIslandCommercialBuildingProperties>(root, props);
}

// Happiness is read without a sign check, so negative entries are kept. An empty list is refused
// even without upgrades, because level 0 still needs an entry.
EventIslandCommunityBuildingProperties::EventIslandCommunityBuildingProperties(const IPropertyDictionary& dictionary,
                                                                               const EventIslandEventProps& props)
    : EventIslandCurrencyConversionBuildingProperties(dictionary, props, isle::BuildingType::Community),
      _happinessPerLevel(dictionary.GetPropertyList<std::int32_t>("happiness")) {
  CheckCoversLevels(dictionary, "happiness", _happinessPerLevel.size());
}

std::vector<std::unique_ptr<EventIslandCommunityBuildingProperties>> EventIslandCommunityBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const EventIslandEventProps& props) {
  return CreateAllOfType<EventIslandCommunityBuildingProperties>(root, props);
}

// A building with three upgrade costs needs four entries in people, the first being for the level
// it is built at.
EventIslandResidentialBuildingProperties::EventIslandResidentialBuildingProperties(
    const IPropertyDictionary& dictionary, const EventIslandEventProps& props)
    : EventIslandCurrencyConversionBuildingProperties(dictionary, props, isle::BuildingType::Residential),
      _peoplePerLevel(NonNegativeList(dictionary, "people", dictionary.GetPropertyList<std::int32_t>("people"))) {
  CheckCoversLevels(dictionary, "people", _peoplePerLevel.size());
}

std::vector<std::unique_ptr<EventIslandResidentialBuildingProperties>>
EventIslandResidentialBuildingProperties::CreateAll(const IPropertyDictionaryRoot& root,
                                                    const EventIslandEventProps& props) {
  return CreateAllOfType<EventIslandResidentialBuildingProperties>(root, props);
}

// Derives from the plain base, so no conversion multiplier is read. Boost percentages may be
// negative while boost tiles may not, and each table must cover the levels by itself.
EventIslandLandmarkBuildingProperties::EventIslandLandmarkBuildingProperties(const IPropertyDictionary& dictionary,
                                                                             const EventIslandEventProps& props)
    : EventIslandBuildingProperties(dictionary, props, isle::BuildingType::Landmark),
      _boostPercentagePerLevel(dictionary.GetPropertyList<std::int32_t>("boostPercentage")),
      _boostTilesPerLevel(
          NonNegativeList(dictionary, "boostTiles", dictionary.GetPropertyList<std::int32_t>("boostTiles"))) {
  CheckCoversLevels(dictionary, "boostPercentage", _boostPercentagePerLevel.size());
  CheckCoversLevels(dictionary, "boostTiles", _boostTilesPerLevel.size());
}

std::vector<std::unique_ptr<EventIslandLandmarkBuildingProperties>> EventIslandLandmarkBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const EventIslandEventProps& props) {
  return CreateAllOfType<EventIslandLandmarkBuildingProperties>(root, props);
}

}  // namespace isle
