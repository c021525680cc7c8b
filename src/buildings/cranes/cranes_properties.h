// The balance data of the cranes: the store product the hire-or-buy popup sells and the price of
// hiring a crane for one process.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/economy/currencies/currency.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class CranesProperties {
 public:
  static constexpr std::string_view SectionKey = "cranes";

  explicit CranesProperties(const IPropertyDictionaryRoot& root);
  explicit CranesProperties(const IPropertyDictionary& section);
  CranesProperties(std::string buyIapGameProductName, Currency hireCost)
      : _buyIapGameProductName(std::move(buyIapGameProductName)), _hireCost(std::move(hireCost)) {}

  const std::string& BuyIapGameProductName() const { return _buyIapGameProductName; }
  const Currency& HireCost() const { return _hireCost; }

 private:
  std::string _buyIapGameProductName;
  Currency _hireCost;
};

}  // namespace isle
