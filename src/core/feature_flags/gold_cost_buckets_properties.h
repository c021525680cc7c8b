// The speed-up price lists of the balance data, one per kind of timed process.
#pragma once

#include <string_view>

#include "src/core/feature_flags/gold_cost_buckets.h"

namespace isle {

class IPropertyDictionaryRoot;

// Holds the lists by value, while each of them points to the shared multipliers. Copies of this
// object point to the same multipliers and depend on them just as long.
class GoldCostBucketsProperties {
 public:
  static constexpr std::string_view SectionKey = "speedupGoldCost";

  // multipliers outlives this object.
  GoldCostBucketsProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers);

  // This and the accessors below return references into this object, valid as long as it lives.
  const GoldCostBuckets& BuildingConstructionBuckets() const { return _buildingConstructionBuckets; }
  const GoldCostBuckets& BuildingDemolishBuckets() const { return _buildingDemolishBuckets; }
  const GoldCostBuckets& BuildingUpgradeBuckets() const { return _buildingUpgradeBuckets; }
  const GoldCostBuckets& BuildingCurrencyConversionBuckets() const { return _buildingCurrencyConversionBuckets; }
  const GoldCostBuckets& IslandUnlockBuckets() const { return _islandUnlockBuckets; }

 private:
  GoldCostBuckets _buildingConstructionBuckets;
  GoldCostBuckets _buildingDemolishBuckets;
  GoldCostBuckets _buildingUpgradeBuckets;
  GoldCostBuckets _buildingCurrencyConversionBuckets;
  // Read from the key "unlockIsland", whose word order differs from the member's name.
  GoldCostBuckets _islandUnlockBuckets;
};

}  // namespace isle
