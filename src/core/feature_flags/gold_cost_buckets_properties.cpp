/*
 * Reads the five speed-up price lists from one section during construction and ties each to the
 * same multipliers. A missing or malformed list throws, so no partly filled object is left, while
 * an empty list is accepted.
 */
#include "src/core/feature_flags/gold_cost_buckets_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Pairs the parsed list, in the order of the file, with the multipliers; sorting is not done here,
// so the file has to list the minutes in ascending order.
GoldCostBuckets Read(const IPropertyDictionary& section, std::string_view key, const MultiplierProperties& multipliers) {
  return GoldCostBuckets(section.GetPropertyList<GoldCostBuckets::Bucket>(key), multipliers);
}

}  // namespace

GoldCostBucketsProperties::GoldCostBucketsProperties(const IPropertyDictionaryRoot& root,
                                                     const MultiplierProperties& multipliers)
    : _buildingConstructionBuckets(Read(root.GetPropertyDictionary(SectionKey), "buildingConstruction", multipliers)),
      _buildingDemolishBuckets(Read(root.GetPropertyDictionary(SectionKey), "buildingDemolish", multipliers)),
      _buildingUpgradeBuckets(Read(root.GetPropertyDictionary(SectionKey), "buildingUpgrade", multipliers)),
      _buildingCurrencyConversionBuckets(
          Read(root.GetPropertyDictionary(SectionKey), "buildingCurrencyConversion", multipliers)),
      _islandUnlockBuckets(Read(root.GetPropertyDictionary(SectionKey), "unlockIsland", multipliers)) {}

}  // namespace isle
