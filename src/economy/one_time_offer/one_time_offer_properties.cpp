/*
 * Loads the limits of both offers, either from the balance data or from a plain Values struct, and
 * refuses numbers the offers could not work with. Both routes of each class end in the same Check,
 * so an object that finished construction has passed it. The offers hold references to these
 * objects and read from them whenever they decide.
 */
#include "src/economy/one_time_offer/one_time_offer_properties.h"

#include <cmath>
#include <string>

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Level and cooldown are fixed here, while the enabled flag is bound to its dictionary entry as a
// persistent property.
OneTimeOfferBaseProperties::OneTimeOfferBaseProperties(const IPropertyDictionary& dictionary)
    : _minimumLevelRequired(dictionary.GetProperty<std::int32_t>("minimumLevelRequired")),
      _cooldownSeconds(dictionary.GetProperty<std::int32_t>("cooldownSeconds")),
      _enabled(dictionary, "enabled") {}

OneTimeOfferBuildingProperties::OneTimeOfferBuildingProperties(const IPropertyDictionaryRoot& root)
    : OneTimeOfferBaseProperties(root.GetPropertyDictionary(SectionKey)) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _initialDiscount = section.GetProperty<float>("initialDiscount");
  _discountIncrement = section.GetProperty<float>("discountIncrement");
  _discountDecrement = section.GetProperty<float>("discountDecrement");
  _minimumDiscount = section.GetProperty<float>("minimumDiscount");
  _maximumDiscount = section.GetProperty<float>("maximumDiscount");
  _expirationSeconds = section.GetProperty<std::int32_t>("expirationSeconds");
  // Runs after the last assignment, since it compares the fields with each other.
  Check();
}

// Fields left out of Values keep the defaults of the struct, which pass the check.
OneTimeOfferBuildingProperties::OneTimeOfferBuildingProperties(const Values& values)
    : OneTimeOfferBaseProperties(values.minimumLevel, values.cooldownSeconds, values.enabled),
      _initialDiscount(values.initialDiscount),
      _discountIncrement(values.discountIncrement),
      _discountDecrement(values.discountDecrement),
      _minimumDiscount(values.minimumDiscount),
      _maximumDiscount(values.maximumDiscount),
      _expirationSeconds(values.expirationSeconds) {
  Check();
}

// The minimum must not exceed the maximum because the offer passes both to std::clamp, which is
// undefined for reversed bounds. Equal bounds are accepted and pin the discount. An initial
// discount outside the bounds is accepted too: 0.3 with a minimum of 0.4 simply starts at 0.4 once
// the offer clamps it.
void OneTimeOfferBuildingProperties::Check() const {
  // A discount is a share of the price: outside 0..1 the price would grow or turn negative.
  auto share = [](float value) { return std::isfinite(value) && value >= 0 && value <= 1; };
  // The finite test in share also turns away NaN and infinity.
  if (!share(_initialDiscount) || !share(_discountIncrement) || !share(_discountDecrement) ||
      !share(_minimumDiscount) || !share(_maximumDiscount) || _minimumDiscount > _maximumDiscount) {
    throw PropertiesException("'" + std::string(SectionKey) +
                              "': discounts must lie between 0 and 1, the minimum not above the maximum");
  }
}

// The base part and the extra cooldown come from the same section.
OneTimeOfferTreasureChestProperties::OneTimeOfferTreasureChestProperties(const IPropertyDictionaryRoot& root)
    : OneTimeOfferBaseProperties(root.GetPropertyDictionary(SectionKey)),
      _iapCooldownSeconds(root.GetPropertyDictionary(SectionKey).GetProperty<std::int32_t>("iapCooldownSeconds")) {
  Check();
}

OneTimeOfferTreasureChestProperties::OneTimeOfferTreasureChestProperties(const Values& values)
    : OneTimeOfferBaseProperties(values.minimumLevel, values.cooldownSeconds, values.enabled),
      _iapCooldownSeconds(values.iapCooldownSeconds) {
  Check();
}

// Zero is allowed and means no wait, because the elapsed time is then never below the cooldown
// unless the clock runs backwards.
void OneTimeOfferTreasureChestProperties::Check() const {
  if (CooldownSeconds() < 0 || _iapCooldownSeconds < 0) {
    throw PropertiesException("'" + std::string(SectionKey) + "': cooldowns cannot be negative");
  }
}

}  // namespace isle
