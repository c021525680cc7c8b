// Prices of expansion blocks: cash along the balance data's cost list as the player buys, gold that
// falls while the player pays cash and rises while the player pays gold, both scaled by the share of
// the block's tiles that can be built on. Keeps the three purchase counters in the save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/grid_size.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class ExpansionBlockBase;
class ExpansionCostProperties;

// What a price depends on: how many of the block's tiles can be built on, and its size.
struct ExpansionBlockExtent {
  std::size_t BuildableCount = 0;
  GridSize Size;
};

class ExpansionCostManager final : public IStorable {
 public:
  static constexpr std::string_view CurrentPositionKey = "CurrentPosition";
  static constexpr std::string_view PurchasedExpansionCostCounterKey = "PurchasedExpansionCostCounter";
  static constexpr std::string_view GoldCostCounterKey = "GoldCostCounter";
  // A gold purchase lifts the gold counter to at least this.
  static constexpr std::int32_t MinimumGoldCostCounter = -3;

  // properties and the flag outlive the manager.
  ExpansionCostManager(StorageDictionary storage, const ExpansionCostProperties& expansionCostProperties,
                       const PersistentProperty<bool>& cacheExpansionCostWhenViewedFeatureFlag);

  bool CacheExpansionCostWhenViewed() const { return _cacheExpansionCostWhenViewedFeatureFlag; }

  // 1 for a block buildable everywhere, 0 for one without buildable tiles or without tiles.
  static engine::Decimal CalculateBlockWeight(const ExpansionBlockExtent& block);
  static engine::Decimal CalculateBlockWeight(const ExpansionBlockBase& block);

  Currency CalculateCashCost(const ExpansionBlockExtent& block, std::int64_t costIndex) const;
  Currency CalculateCashCost(const ExpansionBlockBase& block, std::int64_t costIndex) const;
  // The price at the viewed counter, which a price above zero then advances.
  Currency CalculateViewedCashCost(const ExpansionBlockBase& block);
  Currency CalculateViewedCashCost(const ExpansionBlockExtent& block);
  Currency CalculateNextCashCost(const ExpansionBlockBase& block) const;
  Currency CalculateGoldCost(const ExpansionBlockExtent& block) const;
  Currency CalculateGoldCost(const ExpansionBlockBase& block) const;
  // Every opening counts, free ones included (spent invalid or zero).
  void IncrementExpansionBoughtCounter(const Currency& spent);

  std::int32_t ViewedExpansionCostCounter() const { return _viewedExpansionCostCounter; }
  std::int32_t PurchasedExpansionCostCounter() const { return _purchasedExpansionCostCounter; }
  std::int32_t GoldCostCounter() const { return _goldCostCounter; }

  StorageDictionary Serialize() const override;

  // Rounds a positive cost up to a multiple of 5 in its third significant digit; a cost of zero or
  // less is left as it is.
  static engine::Decimal RoundPrice(const engine::Decimal& cost);

 private:
  StorageDictionary _storage;
  const ExpansionCostProperties& _expansionCostProperties;
  const PersistentProperty<bool>& _cacheExpansionCostWhenViewedFeatureFlag;
  std::int32_t _viewedExpansionCostCounter;
  std::int32_t _purchasedExpansionCostCounter;
  std::int32_t _goldCostCounter;
};

}  // namespace isle
