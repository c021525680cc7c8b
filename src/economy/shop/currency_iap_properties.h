// The gold and cash packs of the shop, in shop order: each names the game product name of its store
// products and whether it is offered and new (balance dictionaries "goldIaps" and "cashIaps", nested
// entries of type "currencyIap").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

struct CurrencyIapProperties {
  static constexpr std::string_view TypeName = "currencyIap";

  explicit CurrencyIapProperties(const IPropertyDictionary& dictionary);
  CurrencyIapProperties(std::string identifier, bool enabled, bool isNew)
      : Identifier(std::move(identifier)), Enabled(enabled), IsNew(isNew) {}

  std::string Identifier;
  bool Enabled;
  bool IsNew;
};

class CurrencyIapsProperties {
 public:
  explicit CurrencyIapsProperties(std::vector<CurrencyIapProperties> iapProperties)
      : _iapProperties(std::move(iapProperties)) {}
  static CurrencyIapsProperties CreateCashIaps(const IPropertyDictionaryRoot& root);
  static CurrencyIapsProperties CreateGoldIaps(const IPropertyDictionaryRoot& root);

  const std::vector<CurrencyIapProperties>& IapProperties() const { return _iapProperties; }

 private:
  static CurrencyIapsProperties Create(const IPropertyDictionaryRoot& root, std::string_view key);
  std::vector<CurrencyIapProperties> _iapProperties;
};

}  // namespace isle
