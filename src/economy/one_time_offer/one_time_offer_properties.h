// Balance data of the one-time offers. The building offer ("oneTimeOfferBuilding") walks its
// discount within bounds: up after each decline, down after each purchase. The treasure-chest offer
// ("oneTimeOfferTreasureChest") also waits a while after any store purchase.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class OneTimeOfferBaseProperties {
 public:
  std::int32_t MinimumLevelRequired() const { return _minimumLevelRequired; }
  std::int32_t CooldownSeconds() const { return _cooldownSeconds; }
  // May be switched by the server while the game runs.
  const PersistentProperty<bool>& Enabled() const { return _enabled; }

 protected:
  explicit OneTimeOfferBaseProperties(const IPropertyDictionary& dictionary);
  OneTimeOfferBaseProperties(std::int32_t minimumLevel, std::int32_t cooldownSeconds, bool enabled)
      : _minimumLevelRequired(minimumLevel), _cooldownSeconds(cooldownSeconds), _enabled(enabled) {}

 private:
  std::int32_t _minimumLevelRequired;
  std::int32_t _cooldownSeconds;
  PersistentProperty<bool> _enabled;
};

class OneTimeOfferBuildingProperties final : public OneTimeOfferBaseProperties {
 public:
  static constexpr std::string_view SectionKey = "oneTimeOfferBuilding";

  // Throws PropertiesException for a missing key or discounts outside 0..1 (or a minimum above the
  // maximum).
  explicit OneTimeOfferBuildingProperties(const IPropertyDictionaryRoot& root);
  struct Values {
    std::int32_t minimumLevel = 0;
    std::int32_t cooldownSeconds = 0;
    bool enabled = true;
    float initialDiscount = 0.3f;
    float discountIncrement = 0.1f;
    float discountDecrement = 0.2f;
    float minimumDiscount = 0.2f;
    float maximumDiscount = 0.5f;
    std::int32_t expirationSeconds = 0;
  };
  explicit OneTimeOfferBuildingProperties(const Values& values);

  float InitialDiscount() const { return _initialDiscount; }
  float DiscountIncrement() const { return _discountIncrement; }
  float DiscountDecrement() const { return _discountDecrement; }
  float MinimumDiscount() const { return _minimumDiscount; }
  float MaximumDiscount() const { return _maximumDiscount; }
  std::int32_t ExpirationSeconds() const { return _expirationSeconds; }

 private:
  void Check() const;

  float _initialDiscount;
  float _discountIncrement;
  float _discountDecrement;
  float _minimumDiscount;
  float _maximumDiscount;
  std::int32_t _expirationSeconds;
};

class OneTimeOfferTreasureChestProperties final : public OneTimeOfferBaseProperties {
 public:
  static constexpr std::string_view SectionKey = "oneTimeOfferTreasureChest";

  // Throws PropertiesException for a missing key or a negative cooldown.
  explicit OneTimeOfferTreasureChestProperties(const IPropertyDictionaryRoot& root);
  struct Values {
    std::int32_t minimumLevel = 0;
    std::int32_t cooldownSeconds = 0;
    bool enabled = true;
    std::int32_t iapCooldownSeconds = 0;
  };
  explicit OneTimeOfferTreasureChestProperties(const Values& values);

  std::int32_t IAPCooldownSeconds() const { return _iapCooldownSeconds; }

 private:
  void Check() const;

  std::int32_t _iapCooldownSeconds;
};

}  // namespace isle
