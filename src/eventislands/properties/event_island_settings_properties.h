// The building settings every event island reads from its own balance lines: hired cranes, halving
// of building processes by video, feature switches, speed-up prices and the island's video ads.
// The switches are persistent properties, read each time they are used.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "src/core/ads/ad_properties.h"
#include "src/core/feature_flags/gold_cost_buckets.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

// Declarations are enough here because the header only binds references to these types, and the
// inline constructor at the bottom passes its root on without looking inside it. Calling a member
// of one of them in this header would need its full definition.
class IPropertyDictionary;
class IPropertyDictionaryRoot;
class MultiplierProperties;

// Keeps the hiring price by value, so the reference from ExtraCraneCost() stays good as long as
// this object lives. The object exists even without a price, so check the currency's validity
// before offering a crane.
class EventIslandCraneManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "craneManager";

  explicit EventIslandCraneManagerProperties(const IPropertyDictionaryRoot& root);
  explicit EventIslandCraneManagerProperties(const IPropertyDictionary& section);

  // The invalid currency when no crane can be hired.
  const Currency& ExtraCraneCost() const { return _extraCraneCost; }

 private:
  Currency _extraCraneCost;
};

class EventIslandCutTimeInHalfProperties {
 public:
  static constexpr std::string_view SectionKey = "cutTimeInHalf";

  explicit EventIslandCutTimeInHalfProperties(const IPropertyDictionaryRoot& root);
  // Takes a section already picked out, for a caller that holds just those lines; the constructor
  // above starts from the balance root.
  explicit EventIslandCutTimeInHalfProperties(const IPropertyDictionary& section);

  // A process and its popup have separate switches, and neither getter looks at the other. The
  // test catalogue in event_island_world.h turns constructing on and its popup off, so one cannot
  // be inferred from the other.
  const PersistentProperty<bool>& ConstructingEnabled() const { return _constructingEnabled; }
  const PersistentProperty<bool>& ConstructingPopupEnabled() const { return _constructingPopupEnabled; }
  const PersistentProperty<bool>& UpgradingEnabled() const { return _upgradingEnabled; }
  const PersistentProperty<bool>& UpgradingPopupEnabled() const { return _upgradingPopupEnabled; }
  // No limit unless the balance sets one.
  const PersistentProperty<std::int32_t>& MaximumTimesPerProcess() const { return _maximumTimesPerProcess; }
  const PersistentProperty<double>& MinimumDurationSeconds() const { return _minimumDurationSeconds; }

 private:
  PersistentProperty<bool> _constructingEnabled;
  PersistentProperty<bool> _constructingPopupEnabled;
  PersistentProperty<bool> _upgradingEnabled;
  PersistentProperty<bool> _upgradingPopupEnabled;
  // A whole number of times, while the duration below is in seconds and may have a fraction. The
  // test catalogue sets neither, so a balance without these two lines still loads.
  PersistentProperty<std::int32_t> _maximumTimesPerProcess;
  PersistentProperty<double> _minimumDurationSeconds;
};

// A balance need not name each flag: the test catalogue sets just buildingDemolishEnabled, and the
// object is still built from it.
class EventIslandFeatureFlagsProperties {
 public:
  static constexpr std::string_view SectionKey = "featureFlags";

  explicit EventIslandFeatureFlagsProperties(const IPropertyDictionaryRoot& root);
  explicit EventIslandFeatureFlagsProperties(const IPropertyDictionary& section);

  const PersistentProperty<bool>& CranesOverviewEnabled() const { return _cranesOverviewEnabled; }
  const PersistentProperty<bool>& BuildingDemolishEnabled() const { return _buildingDemolishEnabled; }
  // Independent of BuildingDemolishEnabled(): this class does not combine the two, so a caller
  // that depends on both reads both.
  const PersistentProperty<bool>& BuildingDemolishCraneEnabled() const { return _buildingDemolishCraneEnabled; }
  const PersistentProperty<bool>& BuildingMovableWhileConstructingEnabled() const {
    return _buildingMovableWhileConstructingEnabled;
  }
  const PersistentProperty<bool>& CacheExpansionCostWhenViewedEnabled() const {
    return _cacheExpansionCostWhenViewedEnabled;
  }

 private:
  PersistentProperty<bool> _cranesOverviewEnabled;
  PersistentProperty<bool> _buildingDemolishEnabled;
  PersistentProperty<bool> _buildingDemolishCraneEnabled;
  PersistentProperty<bool> _buildingMovableWhileConstructingEnabled;
  PersistentProperty<bool> _cacheExpansionCostWhenViewedEnabled;
};

// Holds a separate price table for each kind of process, so one can be repriced without moving the
// others. The test catalogue, for example, gives construction [1,1|5,2] and upgrades [5,2].
class EventIslandGoldCostBucketsProperties {
 public:
  static constexpr std::string_view SectionKey = "speedupGoldCost";

  // multipliers outlives the buckets.
  EventIslandGoldCostBucketsProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers);
  // The multipliers come in beside the section because they are not part of it. EventIslandWorld
  // declares its multipliers above its buckets, so they are built first and destroyed last.
  EventIslandGoldCostBucketsProperties(const IPropertyDictionary& section, const MultiplierProperties& multipliers);

  const GoldCostBuckets& BuildingConstructionBuckets() const { return _buildingConstructionBuckets; }
  const GoldCostBuckets& BuildingDemolishBuckets() const { return _buildingDemolishBuckets; }
  const GoldCostBuckets& BuildingUpgradeBuckets() const { return _buildingUpgradeBuckets; }
  const GoldCostBuckets& BuildingCurrencyConversionBuckets() const { return _buildingCurrencyConversionBuckets; }

 private:
  GoldCostBuckets _buildingConstructionBuckets;
  GoldCostBuckets _buildingDemolishBuckets;
  GoldCostBuckets _buildingUpgradeBuckets;
  GoldCostBuckets _buildingCurrencyConversionBuckets;
};

// Adds no state to VideoAdsProperties and just fixes the key handed to it. Unlike the classes
// above, it has no constructor from a section.
class EventIslandVideoAdsProperties final : public VideoAdsProperties {
 public:
  // A static constant, so it can be passed to the base constructor, which runs before this class's
  // own part is built.
  static constexpr std::string_view BaseKey = "eventIslandVideoAds";

  explicit EventIslandVideoAdsProperties(const IPropertyDictionaryRoot& root) : VideoAdsProperties(root, BaseKey) {}
};

}  // namespace isle
