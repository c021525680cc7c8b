/*
 * Reads the balance data of the crane offers, or takes it ready made, and works out the order in
 * which they run. Both constructors of the manager properties fill one owning list with the two
 * kinds of offer and then call BuildOrder, which resolves each key through FindOffer. The order
 * holds plain pointers to offers owned by that list, so an offer must stay in the list for as long
 * as the order refers to it.
 */
#include "src/buildings/crane_offers/crane_offer_properties.h"

#include <algorithm>
#include <utility>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The units differ: the duration is in seconds, the cooldown in minutes.
CraneOfferBaseProperties::CraneOfferBaseProperties(const IPropertyDictionary& section)
    : _baseKey(section.BaseKey()),
      _durationSeconds(section.GetProperty<double>("durationSeconds")),
      _cooldownMinutes(section.GetProperty<double>("cooldownMinutes")) {}

CraneOfferCurrencyProperties::CraneOfferCurrencyProperties(const IPropertyDictionary& section)
    : CraneOfferBaseProperties(section),
      _cranes(section.GetProperty<std::int64_t>("cranes")),
      _price(section.GetProperty<Currency>("price")) {}

CraneOfferIAPProperties::CraneOfferIAPProperties(const IPropertyDictionary& section)
    : CraneOfferBaseProperties(section), _iap(section.GetProperty<std::string>("iap")) {}

CraneOfferManagerProperties::CraneOfferManagerProperties(const IPropertyDictionaryRoot& root)
    : _enabled(root.GetPropertyDictionary(SectionKey), "enabled"),
      _loopOffersEnabled(root.GetPropertyDictionary(SectionKey), "loopOffersEnabled"),
      _requiredCloseHireCraneCount(
          root.GetPropertyDictionary(SectionKey).GetProperty<std::int32_t>("requiredCloseHireCraneCount")) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  // Store offers are listed ahead of currency offers. This does not affect the order in which they
  // run, only which one FindOffer returns if two share a base key.
  for (auto& offer : section.GetAllNestedPropertyDictionariesWithType(
           CraneOfferIAPProperties::Type, [](const IPropertyDictionary& child) {
             return std::shared_ptr<const CraneOfferBaseProperties>(std::make_shared<CraneOfferIAPProperties>(child));
           })) {
    _offers.push_back(std::move(offer));
  }
  for (auto& offer : section.GetAllNestedPropertyDictionariesWithType(
           CraneOfferCurrencyProperties::Type, [](const IPropertyDictionary& child) {
             return std::shared_ptr<const CraneOfferBaseProperties>(
                 std::make_shared<CraneOfferCurrencyProperties>(child));
           })) {
    _offers.push_back(std::move(offer));
  }
  // Has to come after both loops, because a key is dropped if its offer is not in the list yet.
  BuildOrder(section.GetOptionalPropertyList<std::string>("offerOrder"));
}

CraneOfferManagerProperties::CraneOfferManagerProperties(
    bool enabled, bool loopOffersEnabled, std::int32_t requiredCloseHireCraneCount,
    std::vector<std::shared_ptr<const CraneOfferBaseProperties>> offers, const std::vector<std::string>& offerOrder)
    : _enabled(enabled),
      _loopOffersEnabled(loopOffersEnabled),
      _requiredCloseHireCraneCount(requiredCloseHireCraneCount),
      _offers(std::move(offers)) {
  BuildOrder(offerOrder);
}

// A key may appear more than once, and its offer then takes several places in the order. If no key
// matches, the order stays empty and no offer can start.
void CraneOfferManagerProperties::BuildOrder(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (const CraneOfferBaseProperties* offer = FindOffer(key)) _offerOrder.push_back(offer);
  }
}

// Returns the first exact match, or null. The list keeps ownership of the result.
const CraneOfferBaseProperties* CraneOfferManagerProperties::FindOffer(std::string_view baseKey) const {
  const auto found =
      std::find_if(_offers.begin(), _offers.end(), [&](const auto& offer) { return offer->BaseKey() == baseKey; });
  return found == _offers.end() ? nullptr : found->get();
}

}  // namespace isle
