/*
 * Prices expansion blocks and moves the counters those prices depend on. A cash price takes a base
 * cost by index, scales it by the buildable share, then applies the minimum and the optional
 * rounding; a gold price comes from the gold counter and the same share. Overloads that take a
 * block reduce it to its extent first, so both forms agree. Viewing and buying advance different
 * counters, and Serialize writes all three over a copy of the loaded storage.
 */
#include "src/grid/expansions/expansion_cost_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/grid/wrapping_int.h"

namespace isle {

namespace {

using engine::Decimal;

ExpansionBlockExtent ExtentOf(const ExpansionBlockBase& block) {
  return {block.BuildableIndices().size(), block.GridArea().Size()};
}

// Saturates at the 64-bit limits instead of failing on a tampered balance file.
std::int64_t ToAmount(const Decimal& value) {
  // Drops the fraction before the range checks, so 1562.5 becomes 1562 and ToInt64 sees just
  // values strictly inside the 64-bit range.
  const Decimal truncated = Decimal::Truncate(value);
  if (truncated >= Decimal(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
  if (truncated <= Decimal(std::numeric_limits<std::int64_t>::min())) return std::numeric_limits<std::int64_t>::min();
  return truncated.ToInt64();
}

}  // namespace

// The counters are read from _storage, not from the moved-from parameter, so _storage must stay
// declared before them. An absent key starts its counter at 0.
ExpansionCostManager::ExpansionCostManager(StorageDictionary storage,
                                           const ExpansionCostProperties& expansionCostProperties,
                                           const PersistentProperty<bool>& cacheExpansionCostWhenViewedFeatureFlag)
    : _storage(std::move(storage)),
      _expansionCostProperties(expansionCostProperties),
      _cacheExpansionCostWhenViewedFeatureFlag(cacheExpansionCostWhenViewedFeatureFlag),
      _viewedExpansionCostCounter(_storage.Get<std::int32_t>(CurrentPositionKey, 0)),
      _purchasedExpansionCostCounter(_storage.Get<std::int32_t>(PurchasedExpansionCostCounterKey, 0)),
      _goldCostCounter(_storage.Get<std::int32_t>(GoldCostCounterKey, 0)) {}

Decimal ExpansionCostManager::CalculateBlockWeight(const ExpansionBlockExtent& block) {
  const std::int64_t tiles = std::int64_t{block.Size.u} * block.Size.v;
  if (tiles <= 0) return Decimal(0);
  return Decimal(static_cast<std::int64_t>(block.BuildableCount)) / Decimal(tiles);
}

Decimal ExpansionCostManager::CalculateBlockWeight(const ExpansionBlockBase& block) {
  return CalculateBlockWeight(ExtentOf(block));
}

Decimal ExpansionCostManager::RoundPrice(const Decimal& cost) {
  // No logarithm of zero and no step of zero.
  if (cost <= Decimal(0)) return cost;
  // Finds the power of ten of the third significant digit. For 1562.5, k is 1 and the step 50, so
  // 31.25 steps become 32 and the price 1600. Below 100, k is negative and the step is divided
  // down instead: 93.75 has a step of 0.5 and becomes 94.
  const int k = static_cast<int>(std::floor(std::log10(cost.ToDouble()))) - 2;
  Decimal step(5);
  for (int i = 0; i < k; ++i) step *= Decimal(10);
  for (int i = 0; i > k; --i) step /= Decimal(10);
  return step * Decimal::Ceiling(cost / step);
}

Currency ExpansionCostManager::CalculateCashCost(const ExpansionBlockExtent& block, std::int64_t costIndex) const {
  const CurrencyType type = _expansionCostProperties.CostsCurrencyType();
  // Without this exit the minimum price would be charged for a block with nothing to build on.
  if (block.BuildableCount == 0) return Currency(type, 0);
  const std::vector<std::int64_t>& costs = _expansionCostProperties.Costs();
  // A negative index takes the first cost and one past the end takes the last. The empty list is
  // handled apart because clamp needs an upper bound that isn't below the lower one.
  const std::int64_t base =
      costs.empty() ? 0
                    : costs[static_cast<std::size_t>(std::clamp<std::int64_t>(
                          costIndex, 0, static_cast<std::int64_t>(costs.size()) - 1))];
  // The minimum is applied before the rounding, so a minimum that lies between two steps is
  // rounded up as well.
  Decimal cost = std::max(Decimal(_expansionCostProperties.MinimumPrice()), Decimal(base) * CalculateBlockWeight(block));
  if (_expansionCostProperties.ApplyPriceRounding()) cost = RoundPrice(cost);
  return Currency(type, ToAmount(cost));
}

Currency ExpansionCostManager::CalculateCashCost(const ExpansionBlockBase& block, std::int64_t costIndex) const {
  return CalculateCashCost(ExtentOf(block), costIndex);
}

Currency ExpansionCostManager::CalculateViewedCashCost(const ExpansionBlockExtent& block) {
  Currency cost = CalculateCashCost(block, _viewedExpansionCostCounter);
  // A block priced at zero doesn't use up an entry of the cost list.
  if (cost.Value() > 0) _viewedExpansionCostCounter = WrapAdd(_viewedExpansionCostCounter, 1);
  return cost;
}

Currency ExpansionCostManager::CalculateViewedCashCost(const ExpansionBlockBase& block) {
  return CalculateViewedCashCost(ExtentOf(block));
}

Currency ExpansionCostManager::CalculateNextCashCost(const ExpansionBlockBase& block) const {
  return CalculateCashCost(block, _purchasedExpansionCostCounter);
}

Currency ExpansionCostManager::CalculateGoldCost(const ExpansionBlockExtent& block) const {
  const Decimal weight = CalculateBlockWeight(block);
  if (weight <= Decimal(0)) return Currency::GoldCurrency(0);
  // The factor is 25 at counter 0, changes by 5 per count and bottoms out at 10 from −3 down.
  // Weight 0.625 at counter 0 gives 15.625, rounded up to 20.
  const Decimal x = weight * std::max(Decimal(10), Decimal(5) * Decimal(_goldCostCounter) + Decimal(25));
  return Currency::GoldCurrency(ToAmount(Decimal(5) * Decimal::Ceiling(x / Decimal(5))));
}

Currency ExpansionCostManager::CalculateGoldCost(const ExpansionBlockBase& block) const {
  return CalculateGoldCost(ExtentOf(block));
}

void ExpansionCostManager::IncrementExpansionBoughtCounter(const Currency& spent) {
  const bool paid = spent.IsValid() && spent.Value() >= 1;
  if (paid && spent.IsMatchingName(CurrencyType::Gold)) {
    // A counter at −5 goes to −3, not −4, so the next gold purchase already raises the price.
    _goldCostCounter = std::max(MinimumGoldCostCounter, WrapAdd(_goldCostCounter, 1));
  } else {
    _goldCostCounter = WrapSub(_goldCostCounter, 1);
  }
  if (paid) _purchasedExpansionCostCounter = WrapAdd(_purchasedExpansionCostCounter, 1);
}

StorageDictionary ExpansionCostManager::Serialize() const {
  // Starting from the loaded storage keeps entries other than the three counters.
  StorageDictionary storage = _storage;
  storage.Set(CurrentPositionKey, _viewedExpansionCostCounter);
  storage.Set(PurchasedExpansionCostCounterKey, _purchasedExpansionCostCounter);
  storage.Set(GoldCostCounterKey, _goldCostCounter);
  return storage;
}

}  // namespace isle
