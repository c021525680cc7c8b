/*
 * Reads the smaller settings groups of an event island, each from a dictionary section of its own.
 * Every class has a constructor taking the root, which finds the section by SectionKey and
 * delegates to a second one that fills the fields from it. Fallbacks for absent keys are given
 * here, next to the key they belong to. Gold cost buckets pass through a range check first.
 */
#include "src/eventislands/properties/event_island_settings_properties.h"

#include <vector>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// The buckets come from the server: a negative step would price a speed-up below nothing.
GoldCostBuckets ReadBuckets(const IPropertyDictionary& section, std::string_view key,
                            const MultiplierProperties& multipliers) {
  // An empty list passes the loop unchecked.
  std::vector<GoldCostBuckets::Bucket> buckets = section.GetPropertyList<GoldCostBuckets::Bucket>(key);
  for (const GoldCostBuckets::Bucket& bucket : buckets) {
    // The negated >= also refuses a NaN, which compares false with everything and would slip
    // through a plain < 0.
    if (!(bucket.first >= 0) || bucket.second < 0) {
      throw PropertiesException("Invalid property key '" + section.GetFullKey(key) + "': must not be negative");
    }
  }
  return GoldCostBuckets(std::move(buckets), multipliers);
}

}  // namespace

// Delegating lets the section be looked up once and then used in the member initialisers.
EventIslandCraneManagerProperties::EventIslandCraneManagerProperties(const IPropertyDictionaryRoot& root)
    : EventIslandCraneManagerProperties(root.GetPropertyDictionary(SectionKey)) {}

// Without a configured price the cost is Currency::Invalid, so code that charges it has to test
// for that value first.
EventIslandCraneManagerProperties::EventIslandCraneManagerProperties(const IPropertyDictionary& section)
    : _extraCraneCost(section.GetOptionalProperty<Currency>("extraCraneCost", Currency::Invalid)) {}

EventIslandCutTimeInHalfProperties::EventIslandCutTimeInHalfProperties(const IPropertyDictionaryRoot& root)
    : EventIslandCutTimeInHalfProperties(root.GetPropertyDictionary(SectionKey)) {}

// The four switches are given no fallback here. Without its key, the maximum is the largest 32-bit
// integer, 2147483647, in effect no limit, and the minimum duration is 60 seconds.
EventIslandCutTimeInHalfProperties::EventIslandCutTimeInHalfProperties(const IPropertyDictionary& section)
    : _constructingEnabled(section, "constructingEnabled"),
      _constructingPopupEnabled(section, "constructingPopupEnabled"),
      _upgradingEnabled(section, "upgradingEnabled"),
      _upgradingPopupEnabled(section, "upgradingPopupEnabled"),
      _maximumTimesPerProcess(section, "maximumTimesPerProcess", std::numeric_limits<std::int32_t>::max()),
      _minimumDurationSeconds(section, "minimumDurationSeconds", 60.0) {}

EventIslandFeatureFlagsProperties::EventIslandFeatureFlagsProperties(const IPropertyDictionaryRoot& root)
    : EventIslandFeatureFlagsProperties(root.GetPropertyDictionary(SectionKey)) {}

// With an empty section only demolishing buildings is on; the other flags start off. The last key
// has no "Enabled" at its end, unlike its field, so the two must not be aligned by renaming the
// key alone.
EventIslandFeatureFlagsProperties::EventIslandFeatureFlagsProperties(const IPropertyDictionary& section)
    : _cranesOverviewEnabled(section, "cranesOverviewEnabled", false),
      _buildingDemolishEnabled(section, "buildingDemolishEnabled", true),
      _buildingDemolishCraneEnabled(section, "buildingDemolishCraneEnabled", false),
      _buildingMovableWhileConstructingEnabled(section, "buildingMovableWhileConstructingEnabled", false),
      _cacheExpansionCostWhenViewedEnabled(section, "cacheExpansionCostWhenViewed", false) {}

EventIslandGoldCostBucketsProperties::EventIslandGoldCostBucketsProperties(const IPropertyDictionaryRoot& root,
                                                                           const MultiplierProperties& multipliers)
    : EventIslandGoldCostBucketsProperties(root.GetPropertyDictionary(SectionKey), multipliers) {}

// All four lists go through ReadBuckets with the same multipliers, so one negative entry in any of
// them stops the whole group from being built.
EventIslandGoldCostBucketsProperties::EventIslandGoldCostBucketsProperties(const IPropertyDictionary& section,
                                                                           const MultiplierProperties& multipliers)
    : _buildingConstructionBuckets(ReadBuckets(section, "buildingConstruction", multipliers)),
      _buildingDemolishBuckets(ReadBuckets(section, "buildingDemolish", multipliers)),
      _buildingUpgradeBuckets(ReadBuckets(section, "buildingUpgrade", multipliers)),
      _buildingCurrencyConversionBuckets(ReadBuckets(section, "buildingCurrencyConversion", multipliers)) {}

}  // namespace isle
