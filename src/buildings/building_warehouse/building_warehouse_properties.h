// The balance data of the warehouse: the cash price of every slot after the first.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace isle {

class IPropertyDictionaryRoot;

class BuildingWarehouseProperties {
 public:
  static constexpr std::string_view SectionKey = "buildingWarehouse";

  explicit BuildingWarehouseProperties(const IPropertyDictionaryRoot& root);
  explicit BuildingWarehouseProperties(std::vector<std::int64_t> prices) : _prices(std::move(prices)) {}

  // Prices[i] is the price of the slot bought when i + 1 slots are unlocked.
  const std::vector<std::int64_t>& Prices() const { return _prices; }

 private:
  std::vector<std::int64_t> _prices;
};

}  // namespace isle
