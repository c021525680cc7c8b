// The balance data of currency conversion: the offers (what is paid, what it yields, how long it
// takes and which building kinds offer it) and the switches of the feature.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "src/buildings/properties/building_enums.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class CurrencyConversionProperties {
 public:
  static constexpr std::string_view TypeKey = "currencyConversion";

  explicit CurrencyConversionProperties(const IPropertyDictionary& dictionary);
  CurrencyConversionProperties(std::string baseKey, Currency fromCurrency, Currency toCurrency, float duration,
                               isle::BuildingType buildingTypes,
                               ButtonStyleType buttonStyle = ButtonStyleType::RectangleLarge_Green);

  const std::string& BaseKey() const { return _baseKey; }
  const Currency& FromCurrency() const { return _fromCurrency; }
  const Currency& ToCurrency() const { return _toCurrency; }
  float Duration() const { return _duration; }
  isle::BuildingType BuildingTypes() const { return _buildingTypes; }
  ButtonStyleType ButtonStyle() const { return _buttonStyle; }

 private:
  std::string _baseKey;
  Currency _fromCurrency;
  Currency _toCurrency;
  float _duration;
  isle::BuildingType _buildingTypes;
  ButtonStyleType _buttonStyle;
};

// GoldSpeedUpType as the manager reads it; declared here so the properties need not see the manager.
enum class GoldSpeedUpType : std::int32_t { Enabled = 0, Disabled = 1, Addition = 2, GoldOnly = 3 };

template <>
struct EnumNames<GoldSpeedUpType> {
  using E = GoldSpeedUpType;
  static constexpr std::string_view kTypeName = "GoldSpeedUpType";
  static constexpr std::array<EnumName<E>, 4> kValues{
      {{"Enabled", E::Enabled}, {"Disabled", E::Disabled}, {"Addition", E::Addition}, {"GoldOnly", E::GoldOnly}}};
};

class CurrencyConversionsProperties {
 public:
  static constexpr std::string_view SectionKey = "currencyConversions";

  // The offers are the sections of type "currencyConversion" and those nested in this section.
  explicit CurrencyConversionsProperties(const IPropertyDictionaryRoot& root);
  CurrencyConversionsProperties(const IPropertyDictionary& section,
                                std::vector<CurrencyConversionProperties> conversions);

  // Switched off, without offers: for islands that have no conversion.
  static CurrencyConversionsProperties CreateDisabled();

  const PersistentProperty<bool>& Enabled() const { return _enabled; }
  std::int32_t UnlockLevel() const { return _unlockLevel; }
  isle::GoldSpeedUpType GoldSpeedUpType() const { return _goldSpeedUpType; }
  std::int32_t MaximumAmountOfVideosPerDay() const { return _maximumAmountOfVideosPerDay; }
  const std::vector<CurrencyConversionProperties>& AllCurrencyConversionProperties() const {
    return _allCurrencyConversionProperties;
  }

 private:
  PersistentProperty<bool> _enabled;
  std::int32_t _unlockLevel;
  isle::GoldSpeedUpType _goldSpeedUpType;
  std::int32_t _maximumAmountOfVideosPerDay;
  std::vector<CurrencyConversionProperties> _allCurrencyConversionProperties;
};

// One offer as a given building makes it: its yield scaled by the building's multiplier.
struct CurrencyConversion {
  CurrencyConversion(const CurrencyConversionProperties& properties, const engine::Decimal& multiplier);

  Currency FromCurrency;
  Currency ToCurrency;
  float Duration;
  ButtonStyleType ButtonStyle;
};

}  // namespace isle
