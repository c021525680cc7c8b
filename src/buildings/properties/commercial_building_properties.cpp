/*
 * Reads the commercial part of a building definition after the conversion base has read its own.
 * Amounts from the balance section become Currency values, pass through the multipliers and are
 * stored as one Currencies per level, so readers of the table get scaled numbers and must not
 * scale them again. The experience profit is computed once and goes into each level's entry.
 */
#include "src/buildings/properties/commercial_building_properties.h"

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

namespace {

Currency CurrencyOf(CurrencyType type, std::int64_t amount) {
  return Currency(std::string(CurrencyEnumExtensions::ToCurrencyString(type)), amount);
}

// Keeps the order of the balance list, so the first amount belongs to the first entry. With
// multipliers that change nothing, amounts 10 and 20 and an experience profit of 2 give {10, 2 XP}
// and {20, 2 XP}. An empty list gives an empty table.
std::vector<Currencies> ReadProfitPerLevel(const IPropertyDictionary& dictionary, CurrencyType profitCurrencyType,
                                       const Currency& experienceProfit, const MultiplierProperties& multipliers) {
  std::vector<Currencies> profits;
  for (std::int64_t amount : dictionary.GetPropertyList<std::int64_t>("profitPerLevel")) {
    const Currency profit =
        multipliers.MultiplyProperty(CurrencyOf(profitCurrencyType, amount), MultiplierType::Commercial_Profit);
    Currencies level;
    level.SetValue(profit.Name(), profit.Value());
    // Adds to what the level already holds, because the profit currency may itself be experience:
    // a profit of 50 XP and an experience profit of 5 must give 55, where a plain set would leave
    // 5.
    level.SetValue(experienceProfit.Name(), level.GetValue(experienceProfit.Name()) + experienceProfit.Value());
    profits.push_back(std::move(level));
  }
  return profits;
}

}  // namespace

// The keys are read in the body so that a missing one is reported in balance order: the experience
// profit comes before the profit list that holds it.
CommercialBuildingProperties::CommercialBuildingProperties(const IPropertyDictionary& dictionary,
                                                           const BuildingXpSourcesProperties& xpSources,
                                                           const MultiplierProperties& multipliers)
    : CurrencyConversionBuildingProperties(dictionary, xpSources, multipliers, BuildingType::Commercial,
                                           GetMultipliers()),
      _profitCurrencyType(CurrencyType::Unknown),
      _profitDurationSeconds(0) {
  // Scaled by the general XP multiplier, unlike the profit amounts, which use Commercial_Profit.
  const Currency experienceProfit = multipliers.MultiplyProperty(
      CurrencyOf(CurrencyType::XP, dictionary.GetProperty<std::int64_t>("profitXP")), MultiplierType::XP);
  // Must be set before the next step, which makes a Currency of this type from each amount; until
  // here the member holds Unknown.
  _profitCurrencyType = dictionary.GetProperty<CurrencyType>("profitCurrencyType");
  _profitPerLevel = ReadProfitPerLevel(dictionary, _profitCurrencyType, experienceProfit, multipliers);
  _profitDurationSeconds = dictionary.GetProperty<std::int32_t>("profitDurationSeconds");
  _employeesPerLevel = dictionary.GetPropertyList<std::int32_t>("jobs");
}

std::vector<std::unique_ptr<CommercialBuildingProperties>> CommercialBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<CommercialBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
