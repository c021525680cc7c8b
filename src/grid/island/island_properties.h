// The balance entry of one regular island: what unlocking it costs and needs, and the happiness it
// brings once open.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/grid/island/island_id.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

struct IslandProperties {
  static constexpr std::string_view TypeName = "island";

  isle::IslandId IslandId = isle::IslandId::None;
  std::int32_t UnlockLevel = 0;
  // The timed unlock's price in cash and the instant unlock's in gold.
  std::int64_t CashCost = 0;
  std::int64_t GoldCost = 0;
  std::int32_t UnlockTime = 0;  // seconds
  std::int32_t BaseHappiness = 0;

  Currency CashCurrency() const { return Currency(CurrencyType::Cash, CashCost); }
  Currency GoldCurrency() const { return Currency(CurrencyType::Gold, GoldCost); }

  // Every key is required; throws PropertiesException naming the one missing or malformed.
  static IslandProperties FromDictionary(const IPropertyDictionary& dictionary);
  // One entry per "island" entry, in the balance data's order.
  static std::vector<IslandProperties> CreateAll(const IPropertyDictionaryRoot& root);
};

// The balance data's islands.
class IslandPropertiesList {
 public:
  explicit IslandPropertiesList(const IPropertyDictionaryRoot& root) : _all(IslandProperties::CreateAll(root)) {}
  explicit IslandPropertiesList(std::vector<IslandProperties> all) : _all(std::move(all)) {}

  const std::vector<IslandProperties>& AllIslandProperties() const { return _all; }

 private:
  std::vector<IslandProperties> _all;
};

}  // namespace isle
