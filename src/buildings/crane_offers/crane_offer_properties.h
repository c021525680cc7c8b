// The balance data of the crane offers: when they may start, their order, and each offer's duration,
// cooldown and what it sells (cranes for a currency price, or a crane store product).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class CraneOfferBaseProperties {
 public:
  explicit CraneOfferBaseProperties(const IPropertyDictionary& section);
  CraneOfferBaseProperties(std::string baseKey, double durationSeconds, double cooldownMinutes)
      : _baseKey(std::move(baseKey)), _durationSeconds(durationSeconds), _cooldownMinutes(cooldownMinutes) {}
  virtual ~CraneOfferBaseProperties() = default;

  const std::string& BaseKey() const { return _baseKey; }
  double DurationSeconds() const { return _durationSeconds; }
  double CooldownMinutes() const { return _cooldownMinutes; }
  // The type name of the kind, for messages.
  virtual std::string_view TypeName() const = 0;

 private:
  std::string _baseKey;
  double _durationSeconds;
  double _cooldownMinutes;
};

class CraneOfferCurrencyProperties final : public CraneOfferBaseProperties {
 public:
  static constexpr std::string_view Type = "craneOfferCurrency";
  explicit CraneOfferCurrencyProperties(const IPropertyDictionary& section);
  CraneOfferCurrencyProperties(std::string baseKey, double durationSeconds, double cooldownMinutes,
                               std::int64_t cranes, Currency price)
      : CraneOfferBaseProperties(std::move(baseKey), durationSeconds, cooldownMinutes),
        _cranes(cranes),
        _price(std::move(price)) {}
  std::int64_t Cranes() const { return _cranes; }
  const Currency& Price() const { return _price; }
  std::string_view TypeName() const override { return "CraneOfferCurrencyProperties"; }

 private:
  std::int64_t _cranes;
  Currency _price;
};

class CraneOfferIAPProperties final : public CraneOfferBaseProperties {
 public:
  static constexpr std::string_view Type = "craneOfferIAP";
  explicit CraneOfferIAPProperties(const IPropertyDictionary& section);
  CraneOfferIAPProperties(std::string baseKey, double durationSeconds, double cooldownMinutes, std::string iap)
      : CraneOfferBaseProperties(std::move(baseKey), durationSeconds, cooldownMinutes), _iap(std::move(iap)) {}
  // The game product name of the store product sold.
  const std::string& IAP() const { return _iap; }
  std::string_view TypeName() const override { return "CraneOfferIAPProperties"; }

 private:
  std::string _iap;
};

class CraneOfferManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "craneOfferManager";

  explicit CraneOfferManagerProperties(const IPropertyDictionaryRoot& root);
  // For tests: the offers in list order, the order by base key.
  CraneOfferManagerProperties(bool enabled, bool loopOffersEnabled, std::int32_t requiredCloseHireCraneCount,
                              std::vector<std::shared_ptr<const CraneOfferBaseProperties>> offers,
                              const std::vector<std::string>& offerOrder);

  const PersistentProperty<bool>& Enabled() const { return _enabled; }
  const PersistentProperty<bool>& LoopOffersEnabled() const { return _loopOffersEnabled; }
  std::int32_t RequiredCloseHireCraneCount() const { return _requiredCloseHireCraneCount; }
  // Every offer of the section; found by its base key.
  const std::vector<std::shared_ptr<const CraneOfferBaseProperties>>& CraneOfferPropertiesList() const {
    return _offers;
  }
  const CraneOfferBaseProperties* FindOffer(std::string_view baseKey) const;
  // "offerOrder" with keys that name no offer dropped.
  const std::vector<const CraneOfferBaseProperties*>& OfferOrder() const { return _offerOrder; }

 private:
  void BuildOrder(const std::vector<std::string>& keys);

  PersistentProperty<bool> _enabled;
  PersistentProperty<bool> _loopOffersEnabled;
  std::int32_t _requiredCloseHireCraneCount;
  std::vector<std::shared_ptr<const CraneOfferBaseProperties>> _offers;
  std::vector<const CraneOfferBaseProperties*> _offerOrder;
};

}  // namespace isle
