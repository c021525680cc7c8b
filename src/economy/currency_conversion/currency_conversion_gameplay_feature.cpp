/*
 * Boils the configured offers down to the distinct currencies they yield, once, at construction.
 * Offers registered with the manager later do not change this list.
 */
#include "src/economy/currency_conversion/currency_conversion_gameplay_feature.h"

#include <algorithm>

#include "src/economy/currency_conversion/currency_conversion_properties.h"

namespace isle {

CurrencyConversionGameplayFeature::CurrencyConversionGameplayFeature(isle::GameplayFeatureType type,
                                                                     const CurrencyConversionsProperties& properties,
                                                                     const XPLevelRequirement& levelRequirement)
    : _type(type), _levelRequirement(levelRequirement) {
  for (const CurrencyConversionProperties& entry : properties.AllCurrencyConversionProperties()) {
    const CurrencyType currency = entry.ToCurrency().ToCurrencyType();
    // Searching before adding keeps the order of first appearance: offers yielding A, B, A give
    // the list A, B.
    if (std::find(_supportedCurrencies.begin(), _supportedCurrencies.end(), currency) == _supportedCurrencies.end()) {
      _supportedCurrencies.push_back(currency);
    }
  }
}

}  // namespace isle
