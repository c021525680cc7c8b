/*
 * Turns the nested pack entries of a balance dictionary into CurrencyIapProperties; the cash and
 * gold readers differ only in the key they pass to Create.
 */
#include "src/economy/shop/currency_iap_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

CurrencyIapProperties::CurrencyIapProperties(const IPropertyDictionary& dictionary)
    : Identifier(dictionary.GetProperty<std::string>("identifier")),
      Enabled(dictionary.GetProperty<bool>("enabled")),
      IsNew(dictionary.GetProperty<bool>("isNew")) {}

CurrencyIapsProperties CurrencyIapsProperties::Create(const IPropertyDictionaryRoot& root, std::string_view key) {
  // Asks for nested entries of type "currencyIap" alone. Their order counts: ShopManager takes an
  // entry's position in the list as its bundle's index.
  return CurrencyIapsProperties(root.GetPropertyDictionary(key).GetAllNestedPropertyDictionariesWithType(
      CurrencyIapProperties::TypeName,
      [](const IPropertyDictionary& dictionary) { return CurrencyIapProperties(dictionary); }));
}

CurrencyIapsProperties CurrencyIapsProperties::CreateCashIaps(const IPropertyDictionaryRoot& root) {
  return Create(root, "cashIaps");
}

CurrencyIapsProperties CurrencyIapsProperties::CreateGoldIaps(const IPropertyDictionaryRoot& root) {
  return Create(root, "goldIaps");
}

}  // namespace isle
