/*
 * Turns property sections into the offers and switches of the feature, and one offer into the
 * concrete amounts of a building. The root constructor gathers the offers first and then delegates
 * to the section constructor, which alone reads the switches. CreateDisabled passes a small parsed
 * text through that same constructor, so the disabled set obeys the same keys and types.
 */
#include "src/economy/currency_conversion/currency_conversion_properties.h"

#include <utility>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {

namespace {

// Collects offers from two places into one list: those found through the root come first, those
// nested in the feature's section follow. The manager keeps this order within its event and
// default groups.
std::vector<CurrencyConversionProperties> ReadConversions(const IPropertyDictionaryRoot& root) {
  const auto read = [](const IPropertyDictionary& dictionary) { return CurrencyConversionProperties(dictionary); };
  std::vector<CurrencyConversionProperties> all =
      root.GetPropertyDictionariesWithType(CurrencyConversionProperties::TypeKey, read);
  // Looking up the nested offers is conditional, so this helper also copes with a root that lacks
  // the section.
  if (root.HasNestedPropertyDictionary(CurrencyConversionsProperties::SectionKey)) {
    std::vector<CurrencyConversionProperties> nested =
        root.GetPropertyDictionary(CurrencyConversionsProperties::SectionKey)
            .GetAllNestedPropertyDictionariesWithType(CurrencyConversionProperties::TypeKey, read);
    for (CurrencyConversionProperties& entry : nested) all.push_back(std::move(entry));
  }
  return all;
}

}  // namespace

// The button style alone is optional, and its fallback equals the default argument of the other
// constructor; keep the two in step. The building types are one value that can combine several
// kinds, which the converter tests with a containment check.
CurrencyConversionProperties::CurrencyConversionProperties(const IPropertyDictionary& dictionary)
    : _baseKey(dictionary.BaseKey()),
      _fromCurrency(dictionary.GetProperty<Currency>("fromCurrency")),
      _toCurrency(dictionary.GetProperty<Currency>("toCurrency")),
      _duration(dictionary.GetProperty<float>("timeInSeconds")),
      _buildingTypes(dictionary.GetProperty<isle::BuildingType>("buildingTypes")),
      _buttonStyle(
          dictionary.GetOptionalProperty<ButtonStyleType>("buttonStyle", ButtonStyleType::RectangleLarge_Green)) {}

CurrencyConversionProperties::CurrencyConversionProperties(std::string baseKey, Currency fromCurrency,
                                                           Currency toCurrency, float duration,
                                                           isle::BuildingType buildingTypes,
                                                           ButtonStyleType buttonStyle)
    : _baseKey(std::move(baseKey)),
      _fromCurrency(std::move(fromCurrency)),
      _toCurrency(std::move(toCurrency)),
      _duration(duration),
      _buildingTypes(buildingTypes),
      _buttonStyle(buttonStyle) {}

CurrencyConversionsProperties::CurrencyConversionsProperties(const IPropertyDictionaryRoot& root)
    : CurrencyConversionsProperties(root.GetPropertyDictionary(SectionKey), ReadConversions(root)) {}

// The switches are read even when the feature is off, so a section that only says it is disabled
// is not enough.
CurrencyConversionsProperties::CurrencyConversionsProperties(const IPropertyDictionary& section,
                                                             std::vector<CurrencyConversionProperties> conversions)
    : _enabled(section, "enabled"),
      _unlockLevel(section.GetProperty<std::int32_t>("unlockLevel")),
      _goldSpeedUpType(section.GetProperty<isle::GoldSpeedUpType>("goldSpeedUp")),
      _maximumAmountOfVideosPerDay(section.GetProperty<std::int32_t>("maximumAmountOfVideosPerDay")),
      _allCurrencyConversionProperties(std::move(conversions)) {}

CurrencyConversionsProperties CurrencyConversionsProperties::CreateDisabled() {
  // The text has to supply every key the section constructor reads. A new setting read there
  // without a default needs a line here too.
  const std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(
      "currencyConversions.enabled = false\n"
      "currencyConversions.unlockLevel = 0\n"
      "currencyConversions.goldSpeedUp = Disabled\n"
      "currencyConversions.maximumAmountOfVideosPerDay = 0\n",
      nullptr);
  // The empty list means no offers, so even code that ignores the enabled switch finds nothing to
  // register.
  return CurrencyConversionsProperties(root->GetPropertyDictionary(SectionKey), {});
}

// Only the yield is scaled. An offer of 10 for 20 in 60 seconds with a multiplier of 1.5 yields
// 30, still for 10 and still in 60 seconds. The amounts are held by value, so the result can be
// kept while a payment is pending.
CurrencyConversion::CurrencyConversion(const CurrencyConversionProperties& properties,
                                       const engine::Decimal& multiplier)
    : FromCurrency(properties.FromCurrency()),
      ToCurrency(properties.ToCurrency().Multiply(multiplier, Currency::RoundingMethod::Nearest)),
      Duration(properties.Duration()),
      ButtonStyle(properties.ButtonStyle()) {}

}  // namespace isle
