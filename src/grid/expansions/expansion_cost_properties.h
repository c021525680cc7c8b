// The balance data that prices expansions in cash: a cost per expansion bought, a floor, and the
// rounding of the shown price.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currency_type.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;
class MultiplierProperties;

class ExpansionCostProperties {
 public:
  static constexpr std::string_view SectionKey = "expansionCost";

  // Each cost is passed once through the expansion cash multiplier. Throws PropertiesException for a
  // missing required key or a malformed value.
  ExpansionCostProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers);
  ExpansionCostProperties(const IPropertyDictionary& dictionary, const MultiplierProperties& multipliers);

  CurrencyType CostsCurrencyType() const { return _costsCurrencyType; }
  // The price of the first, second … expansion bought; the last serves for all later ones.
  const std::vector<std::int64_t>& Costs() const { return _costs; }
  std::int64_t MinimumPrice() const { return _minimumPrice; }
  bool ApplyPriceRounding() const { return _applyPriceRounding; }

 private:
  CurrencyType _costsCurrencyType;
  std::vector<std::int64_t> _costs;
  std::int64_t _minimumPrice;
  bool _applyPriceRounding;
};

}  // namespace isle
